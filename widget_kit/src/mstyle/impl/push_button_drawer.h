#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Plain push buttons keep the platform look, drawn with antialiasing.
class PushButtonDrawer : public StyleDrawer
{
public:
    explicit PushButtonDrawer(QStyle* style);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
