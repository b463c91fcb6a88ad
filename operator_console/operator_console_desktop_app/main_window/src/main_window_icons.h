#pragma once

#include "icons/svg_icon.h"

namespace main_window_impl {

// The main window module's pictures, loaded once per process. The first
// instance() also installs Qt's own translations for the display language,
// so Qt's dialogs follow a new language only after a restart.
class MainWindowIcons
{
public:
    static const MainWindowIcons& instance();

    // The header picture of the About box.
    SvgIcon aboutDialogHeader;
    // White rounded square, speech bubble and dots in "#FFFFFF" and "#010101":
    // the palette watcher recolours those two for dark mode.
    SvgIcon mainWindowIcon;

private:
    MainWindowIcons();
};

} // namespace main_window_impl
