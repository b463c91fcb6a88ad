#pragma once

#include "mstyle/impl/style_drawer.h"

class QStyleOptionTab;

namespace mstyle_impl {

// Tab bars: flat tabs in the base colour, the current one on the highlight,
// faint lines at their right and bottom and along the bottom of the bar.
class TabBarDrawer : public StyleDrawer
{
public:
    explicit TabBarDrawer(QStyle* style);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;

    void drawTab(const QStyleOptionTab& tab, QPainter* painter, const QWidget* widget) const;
};

} // namespace mstyle_impl
