#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Line edits: a flat base-coloured field in the common frame.
class LineEditDrawer : public StyleDrawer
{
public:
    explicit LineEditDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
