/*
 * Supplies one shared style object with narrow, even margins and a corner radius taken from the
 * icon width.
 */
#include "mbutton/info_button_style.h"

InfoButtonStyle::~InfoButtonStyle() = default;

InfoButtonStyle* InfoButtonStyle::defaultStyle()
{
    static InfoButtonStyle style;
    return &style;
}

QMargins InfoButtonStyle::contentsMargins() const
{
    return QMargins(2, 2, 2, 2);
}

double InfoButtonStyle::borderRadius() const
{
    return iconSize().width();
}
