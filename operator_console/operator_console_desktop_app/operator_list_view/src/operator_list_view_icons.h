#pragma once

#include "icons/svg_icon.h"

// The operator list's pictures, from ":/operator_list_view/". Made on first
// use on the GUI thread.
class OperatorListViewIcons
{
public:
    static const OperatorListViewIcons& instance();

    SvgIcon presenceOnline;
    SvgIcon presenceAway;
    SvgIcon presenceOffline;
    SvgIcon call;
    SvgIcon invite;
    SvgIcon mailTo;
    SvgIcon options;
    SvgIcon switchToRoom;
    SvgIcon optionsPage;

private:
    OperatorListViewIcons();
};
