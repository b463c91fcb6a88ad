#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// The hairline frame of every framed widget: the border colour, the
// translucent accent while the widget has the keyboard focus for editing.
class FrameDrawer : public StyleDrawer
{
public:
    explicit FrameDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
