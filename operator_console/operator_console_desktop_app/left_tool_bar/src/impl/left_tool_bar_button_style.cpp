/*
 * Gives the bar's buttons a flat look: text under a fixed-size icon, no frame, square corners, and
 * colours picked from the button's state at each call. It keeps no data about a button, so one
 * instance can serve many.
 */
#include "impl/left_tool_bar_button_style.h"

#include "mbutton/m_button.h"

#include "fonts/typography.h"
#include "palette/m_palette.h"

namespace left_tool_bar_impl {

LeftToolBarButtonStyle* LeftToolBarButtonStyle::defaultStyle()
{
    // Made on first use and kept until the process ends; callers must not delete it.
    static LeftToolBarButtonStyle style;
    return &style;
}

bool LeftToolBarButtonStyle::isTextUnderIcon() const
{
    return true;
}

QFont LeftToolBarButtonStyle::font(const MButton*) const
{
    QFont font = Typography::instance().buttonFont();
    Typography::scaleFont(0.8, font);
    return font;
}

QColor LeftToolBarButtonStyle::textColor(const MButton* button) const
{
    // Tested before the pointer, so a disabled button does not light up under it.
    if (button->testAttribute(Qt::WA_Disabled))
        return MPalette::forObject(button)->text(5);
    if (button->testAttribute(Qt::WA_UnderMouse))
        return QColor(Qt::white);
    // 0xC0 is 192 of 255, white at about 75 percent.
    return QColor(255, 255, 255, 0xC0);
}

QColor LeftToolBarButtonStyle::backgroundColor(const MButton* button) const
{
    if (button->isChecked())
        return QColor(255, 255, 255, 0x20);
    return QColor(0, 0, 0, 0);
}

QSize LeftToolBarButtonStyle::iconSize() const
{
    return QSize(24, 24);
}

QMargins LeftToolBarButtonStyle::contentsMargins() const
{
    return QMargins(8, 8, 8, 8);
}

double LeftToolBarButtonStyle::frameWidth() const
{
    return 0;
}

double LeftToolBarButtonStyle::borderRadius() const
{
    return 0;
}

} // namespace left_tool_bar_impl
