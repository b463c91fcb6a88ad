#pragma once

#include "icons/svg_icon.h"

namespace event_list_view_impl {

// The kind icons of the events table; loaded once for the process.
class DisplayEventsTableIcons
{
public:
    static const DisplayEventsTableIcons& instance();

    SvgIcon info;
    SvgIcon warn;

private:
    DisplayEventsTableIcons();
};

} // namespace event_list_view_impl
