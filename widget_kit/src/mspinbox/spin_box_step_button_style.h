#pragma once

#include "mbutton/m_button_style_light.h"

// The square step buttons of a spin box.
class SpinBoxStepButtonStyle : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;
    ~SpinBoxStepButtonStyle() override;

    static SpinBoxStepButtonStyle* instance();

    QSize iconSize() const override;
    QMargins contentsMargins() const override;
    double borderRadius() const override;
};
