#pragma once

#include "icons/svg_icon.h"

namespace system_tray_icon_impl {

// The tray's five pictures, drawn in their own colours; loaded once.
class Icons
{
public:
    static const Icons& instance();

    SvgIcon connecting1;
    SvgIcon connecting2;
    SvgIcon away;
    SvgIcon offline;
    SvgIcon online;

private:
    Icons();
};

} // namespace system_tray_icon_impl
