/*
 * Gives buttons a flat look with no outline and no fill until they are pressed or checked. The
 * order of the tests ranks the states: for the text, disabled beats checked and checked beats
 * hover; for the fill, pressed beats checked.
 */
#include "mbutton/m_button_style_light.h"

#include "mbutton/m_button.h"

#include "fonts/typography.h"
#include "palette/m_palette.h"

MButtonStyleLight::~MButtonStyleLight() = default;

MButtonStyleLight* MButtonStyleLight::defaultStyle()
{
    static MButtonStyleLight style;
    return &style;
}

QFont MButtonStyleLight::font(const MButton*) const
{
    return Typography::instance().buttonFont();
}

QColor MButtonStyleLight::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    if (button->testAttribute(Qt::WA_Disabled))
        return palette->text(5);
    if (button->isChecked())
        return QColor(Qt::white);
    if (button->testAttribute(Qt::WA_UnderMouse))
        return palette->text(0);
    return palette->text(1);
}

QColor MButtonStyleLight::backgroundColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    // A disabled button skips only the pressed fill; if checked it still gets the accent below.
    if (!button->testAttribute(Qt::WA_Disabled) && button->isDown())
        return palette->text(5);
    if (!button->isChecked())
        return QColor(0, 0, 0, 0);
    if (button->testAttribute(Qt::WA_UnderMouse))
        return palette->accent().lighter(110);
    return palette->accent();
}

QSize MButtonStyleLight::minimumSize() const
{
    // Goes through the virtual iconSize, so a subclass that overrides only the icon size changes
    // this minimum as well.
    return iconSize();
}

QMargins MButtonStyleLight::contentsMargins() const
{
    return QMargins(4, 4, 4, 4);
}

double MButtonStyleLight::frameWidth() const
{
    return 0;
}

double MButtonStyleLight::borderRadius() const
{
    return MButtonStyleBase::borderRadius();
}
