#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// The pane of a tab widget: window colour inside a faint hairline.
class TabWidgetDrawer : public StyleDrawer
{
public:
    explicit TabWidgetDrawer(QStyle* style);

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
};

} // namespace mstyle_impl
