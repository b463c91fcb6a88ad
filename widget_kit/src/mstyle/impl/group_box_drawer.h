#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Group boxes: the platform layout with the palette text colour and the
// common hairline frame.
class GroupBoxDrawer : public StyleDrawer
{
public:
    explicit GroupBoxDrawer(QStyle* style);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
