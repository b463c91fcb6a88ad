#pragma once

#include "popup_box/popup_box_section.h"

#include <QColor>

class MPalette;
class QPainter;
class QRect;

namespace mmenu_impl {

// One rounded card of a menu: a column of rows with hairlines between them.
class MMenuSection : public PopupBoxSection
{
    Q_OBJECT

public:
    explicit MMenuSection(QWidget* parent = nullptr);
    ~MMenuSection() override;

    // Appended below the rows already there.
    void addWidget(QWidget* row);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The colour of the hairlines and separator bands of menus.
QColor menuLineColor(const MPalette& palette);
// One device pixel high along the top of the rectangle, inside it.
void paintTopHairline(QPainter& painter, const QRect& rect, const QColor& colour);
// One device pixel wide along the right of the rectangle, inside it.
void paintRightHairline(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace mmenu_impl
