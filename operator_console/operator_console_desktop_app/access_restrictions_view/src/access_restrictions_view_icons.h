#pragma once

#include "icons/svg_icon.h"

// The blocked IP addresses module's pictures from
// ":/access_restrictions_view_impl/". Made on first use on the GUI thread.
class AccessRestrictionsViewIcons
{
public:
    static const AccessRestrictionsViewIcons& instance();

    // A waste bin in dark grey: buttons draw it in their text colour.
    SvgIcon remove;
    // White: tinted where the palette is light.
    SvgIcon search;

private:
    AccessRestrictionsViewIcons();
};
