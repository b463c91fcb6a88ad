#pragma once

#include "icons/svg_icon.h"

namespace intro_page_impl {

// The intro page's pictures, loaded once.
class Icons
{
public:
    static const Icons& instance();

    // Its dark parts are drawn in "#202020".
    SvgIcon hero;
    SvgIcon awayBadge;
    // Grey state pictures, tinted when painted.
    SvgIcon choosingServer;
    SvgIcon connecting;
    SvgIcon authenticating;
    SvgIcon login;

private:
    Icons();
};

} // namespace intro_page_impl
