#pragma once

#include "mbutton/m_button_style_light.h"

namespace left_tool_bar_impl {

// White icons on the dark bar, a faint white square behind the checked view.
class LeftToolBarButtonStyle : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;

    // Shared by the bar's buttons in every window.
    static LeftToolBarButtonStyle* defaultStyle();

    bool isTextUnderIcon() const override;
    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;
    QSize iconSize() const override;
    QMargins contentsMargins() const override;
    double frameWidth() const override;
    double borderRadius() const override;
};

} // namespace left_tool_bar_impl
