#pragma once

#include "mbutton/m_button_style_light.h"

namespace canned_responses_view_impl {

// The content rows' buttons look like links: link colour, underlined under
// the mouse or with focus, no background or margins.
class ContentTreeItemWidgetButtonStyle : public MButtonStyleLight
{
public:
    using MButtonStyleLight::MButtonStyleLight;

    // Shared by every content button.
    static ContentTreeItemWidgetButtonStyle* instance();

    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;
    QMargins contentsMargins() const override;
    double borderRadius() const override;
};

} // namespace canned_responses_view_impl
