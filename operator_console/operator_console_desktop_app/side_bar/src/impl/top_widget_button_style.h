#pragma once

#include "mbutton/m_button_style_light.h"

namespace side_bar_impl {

// The side bar's tabs: an unselected tab reads as an underlined link in the
// accent colour, the selected one as plain text.
class TopWidgetButtonStyle : public MButtonStyleLight
{
public:
    // Shared by every side bar; lives until the process ends.
    static TopWidgetButtonStyle* instance();

    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;
    QMargins contentsMargins() const override;
    double borderRadius() const override;
};

} // namespace side_bar_impl
