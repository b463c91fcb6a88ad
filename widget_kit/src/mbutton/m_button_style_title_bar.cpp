/*
 * Enlarges the light look's icon to 24 by 24 and squares its corners; the inherited minimum size
 * follows the icon.
 */
#include "mbutton/m_button_style_title_bar.h"

MButtonStyleTitleBar::~MButtonStyleTitleBar() = default;

MButtonStyleTitleBar* MButtonStyleTitleBar::defaultStyle()
{
    static MButtonStyleTitleBar style;
    return &style;
}

QSize MButtonStyleTitleBar::iconSize() const
{
    return QSize(24, 24);
}

QMargins MButtonStyleTitleBar::contentsMargins() const
{
    return QMargins(4, 4, 4, 4);
}

double MButtonStyleTitleBar::borderRadius() const
{
    return 0;
}
