#pragma once

#include "mstyle/impl/style_drawer.h"

class QStyleOptionMenuItem;

namespace mstyle_impl {

// Qt's menus: a window-coloured panel with a hairline, items on the accent
// while current, the check mark or dot in place of the icon for checkable
// items, shortcuts right-aligned and a small triangle for submenus.
class MenuDrawer : public StyleDrawer
{
public:
    explicit MenuDrawer(QStyle* style);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;

private:
    void drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter,
                       const QWidget* widget) const;
    void drawItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
};

} // namespace mstyle_impl
