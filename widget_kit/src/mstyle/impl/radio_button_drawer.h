#pragma once

#include "mstyle/impl/indicator_button_drawer.h"

namespace mstyle_impl {

// Radio buttons: a circle in the lightest background with the border colour,
// the accent tint while hovered (enabled or not), and a dot when checked.
class RadioButtonDrawer : public IndicatorButtonDrawer
{
public:
    explicit RadioButtonDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
