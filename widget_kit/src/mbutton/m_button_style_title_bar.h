/*
 * Declares a light style variant that overrides metrics only, so its colours, font and frame width
 * stay the light ones.
 */
#pragma once

#include "mbutton/m_button_style_light.h"

// The square buttons of title bars.
class MButtonStyleTitleBar : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;
    ~MButtonStyleTitleBar() override;

    static MButtonStyleTitleBar* defaultStyle();

    QSize iconSize() const override;
    QMargins contentsMargins() const override;
    double borderRadius() const override;
};
