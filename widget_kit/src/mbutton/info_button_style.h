#pragma once

#include "mbutton/m_button_style_light.h"

// The round information button.
class InfoButtonStyle : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;
    ~InfoButtonStyle() override;

    static InfoButtonStyle* defaultStyle();

    QMargins contentsMargins() const override;
    // The icon width, which the button clamps to half its shorter side.
    double borderRadius() const override;
};
