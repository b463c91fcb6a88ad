#pragma once

#include "icons/svg_icon.h"

// The canned responses module's pictures, white shapes from
// ":/canned_responses_view_impl/", tinted where they are drawn. Made on first
// use on the GUI thread.
class CannedResponsesViewIcons
{
public:
    static const CannedResponsesViewIcons& instance();

    SvgIcon search;
    SvgIcon treeExpand;
    SvgIcon treeExpanded;
    SvgIcon treeElement;
    SvgIcon triangleUp;
    SvgIcon triangleDown;

private:
    CannedResponsesViewIcons();
};
