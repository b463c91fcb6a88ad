#pragma once

#include "icons/svg_icon.h"

namespace side_bar_impl {

// The side bar's pictures, in their own colours (grey, the location pin
// blue), loaded once.
class SideBarIcons
{
public:
    static const SideBarIcons& instance();

    SvgIcon user;
    SvgIcon question;
    SvgIcon location;
    SvgIcon ip;
    SvgIcon os;
    SvgIcon browser;
    SvgIcon currentPage;
    SvgIcon calledFromPage;
    SvgIcon localTime;
    SvgIcon referrer;
    SvgIcon host;
    SvgIcon userAgentString;

private:
    SideBarIcons();
};

} // namespace side_bar_impl
