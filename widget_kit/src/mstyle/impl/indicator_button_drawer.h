#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// The layout shared by check boxes and radio buttons: a 14 px indicator at the
// left edge, vertically centred, and the label 4 px to its right in the
// palette's window-text colour. The option's direction is not consulted.
class IndicatorButtonDrawer : public StyleDrawer
{
public:
    // Registers the button element and its indicator.
    IndicatorButtonDrawer(QStyle* style, QStyle::ControlElement button,
                          QStyle::PrimitiveElement indicator, QStyle::ControlElement label);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

protected:
    // Menus draw only the mark or the dot of their checkable items.
    static bool isMenu(const QWidget* widget);

private:
    QStyle::PrimitiveElement m_indicator;
    QStyle::ControlElement m_label;
};

} // namespace mstyle_impl
