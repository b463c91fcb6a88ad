/*
 * Styles the side bar's two tab buttons by overriding parts of the light button style. The
 * button's state picks its underline and text colour, while the background, side margins and
 * corners stay the same in every state. The style keeps no data of its own, so one object can
 * serve all the buttons.
 */
#include "impl/top_widget_button_style.h"

#include "mbutton/m_button.h"
#include "palette/m_palette.h"

namespace side_bar_impl {

TopWidgetButtonStyle* TopWidgetButtonStyle::instance()
{
    static TopWidgetButtonStyle style;
    return &style;
}

QFont TopWidgetButtonStyle::font(const MButton* button) const
{
    QFont font = MButtonStyleLight::font(button);
    font.setPointSizeF(10.5);
    font.setUnderline(!button->testAttribute(Qt::WA_Disabled) && !button->isChecked());
    return font;
}

QColor TopWidgetButtonStyle::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    // Tested before the checked state: a disabled tab can still be checked, and must then look
    // disabled.
    if (button->testAttribute(Qt::WA_Disabled))
        return palette->text(5);
    if (button->isChecked())
        return palette->text(0);
    return palette->accent();
}

QColor TopWidgetButtonStyle::backgroundColor(const MButton*) const
{
    return QColor(Qt::transparent);
}

QMargins TopWidgetButtonStyle::contentsMargins() const
{
    // Only the sides are replaced; height follows the light style.
    const QMargins light = MButtonStyleLight::contentsMargins();
    return QMargins(8, light.top(), 8, light.bottom());
}

double TopWidgetButtonStyle::borderRadius() const
{
    return 0;
}

} // namespace side_bar_impl
