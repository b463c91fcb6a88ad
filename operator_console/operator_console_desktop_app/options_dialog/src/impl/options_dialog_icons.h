#pragma once

#include "icons/svg_icon.h"

namespace options_dialog_impl {

// The tab icons of the options pages, monochrome drawings the palette
// recolours. An icon whose file cannot be read stays null.
class OptionsDialogIcons
{
public:
    // Built on first use, on the GUI thread.
    static const OptionsDialogIcons& instance();

    SvgIcon events;
    SvgIcon general;
    SvgIcon view;
    SvgIcon rooms;
    SvgIcon login;
    SvgIcon diagnostics;
    SvgIcon networkProxy;
    SvgIcon regional;
    SvgIcon textMessagePane;
    SvgIcon messageInputArea;

private:
    OptionsDialogIcons();
};

} // namespace options_dialog_impl
