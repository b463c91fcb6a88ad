#pragma once

#include "mbutton/m_button_style_light.h"

// A grey translucent circle with a white glyph, both more opaque under the
// mouse and again while pressed.
class OverlayWidgetFloatingButtonStyle : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;

    static OverlayWidgetFloatingButtonStyle* defaultStyle();

    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;
    QSize iconSize() const override;
    double borderRadius() const override;
};
