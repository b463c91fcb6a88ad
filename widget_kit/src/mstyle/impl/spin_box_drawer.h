#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Spin boxes: a flat field; the platform places the buttons, this drawer
// paints them with triangles and a hairline before them.
class SpinBoxDrawer : public StyleDrawer
{
public:
    explicit SpinBoxDrawer(QStyle* style);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
