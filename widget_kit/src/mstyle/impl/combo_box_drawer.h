#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Combo boxes: a flat field with a small filled triangle, tinted on hover.
class ComboBoxDrawer : public StyleDrawer
{
public:
    explicit ComboBoxDrawer(QStyle* style);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
