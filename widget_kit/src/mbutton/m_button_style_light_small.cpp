/*
 * Shrinks the light look's font, icon and margins, and inherits its colours and missing outline.
 */
#include "mbutton/m_button_style_light_small.h"

#include "fonts/typography.h"

MButtonStyleLightSmall::~MButtonStyleLightSmall() = default;

MButtonStyleLightSmall* MButtonStyleLightSmall::defaultStyle()
{
    static MButtonStyleLightSmall style;
    return &style;
}

QFont MButtonStyleLightSmall::font(const MButton*) const
{
    // Scaling works on this local copy, so the font held by Typography keeps its size.
    QFont font = Typography::instance().buttonFont();
    Typography::scaleFont(0.66, font);
    return font;
}

QSize MButtonStyleLightSmall::iconSize() const
{
    return QSize(10, 10);
}

QMargins MButtonStyleLightSmall::contentsMargins() const
{
    return QMargins(3, 3, 3, 3);
}
