#pragma once

#include "mstyle/impl/style_drawer.h"

class QStyleOptionHeader;

namespace mstyle_impl {

// Horizontal item-view headers: sections in the base colour with separator
// lines at their right and bottom, the accent tint while hovered or pressed,
// and a two-pixel chevron for the sort order. Vertical headers keep the
// platform look.
class HeaderDrawer : public StyleDrawer
{
public:
    explicit HeaderDrawer(QStyle* style);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;

private:
    void drawHeader(const QStyleOptionHeader& header, QPainter* painter,
                    const QWidget* widget) const;
    void drawSection(const QStyleOptionHeader& header, QPainter* painter,
                     const QWidget* widget) const;
    void drawSortArrow(const QStyleOptionHeader& header, QPainter* painter,
                       const QWidget* widget) const;
};

} // namespace mstyle_impl
