#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Item views: the check mark alone (no box) for checked items, and the
// accent for hovered and selected rows of list widgets; other views keep the
// platform's selection look.
class ViewItemDrawer : public StyleDrawer
{
public:
    explicit ViewItemDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;

private:
    void drawCheck(const QStyleOption* option, QPainter* painter) const;
    void drawPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace mstyle_impl
