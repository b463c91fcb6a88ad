#pragma once

#include "mbutton/m_button_style_light.h"

// Small frameless buttons, such as the leave button of a room tab.
class MButtonStyleLightSmall : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;
    ~MButtonStyleLightSmall() override;

    static MButtonStyleLightSmall* defaultStyle();

    QFont font(const MButton* button) const override;
    QSize iconSize() const override;
    QMargins contentsMargins() const override;
};
