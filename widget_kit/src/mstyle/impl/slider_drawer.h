#pragma once

#include "mstyle/impl/style_drawer.h"

class QStyleOptionSlider;

namespace mstyle_impl {

// The slider: a capsule groove, blue up to the handle centre unless tick
// marks are shown, optional tick marks across the groove, and a white handle
// with a faint outline, round or (with tick marks) a narrow pill.
class SliderDrawer : public StyleDrawer
{
public:
    explicit SliderDrawer(QStyle* style);

    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    void drawTicks(const QStyleOptionSlider& option, const QRect& groove, const QRect& drawn,
                   const QRect& handle, qreal span, const QColor& colour, QPainter* painter,
                   const QWidget* widget) const;
};

} // namespace mstyle_impl
