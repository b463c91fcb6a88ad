#pragma once

#include "mstyle/impl/indicator_button_drawer.h"

namespace mstyle_impl {

// Check boxes: a flat box in the base colour with the hairline frame, the
// accent tint while hovered, and the check mark when checked.
class CheckBoxDrawer : public IndicatorButtonDrawer
{
public:
    explicit CheckBoxDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
