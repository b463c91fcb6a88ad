#pragma once

#include "graphics/image_resource.h"

namespace live_update_impl {

// The two pictures of the live-update dialogs, from ":/live_update_impl/".
class LiveUpdateIcons
{
public:
    // Created on first use; registers the module's resources.
    static LiveUpdateIcons& instance();
    static bool isCreatedForTesting();

    // A globe inside two circling arrows, 153 × 129 at 96 DPI.
    ImageResource liveUpdateDialogIcon;
    // A cardboard box with a disc, 157 × 158 at 96 DPI.
    ImageResource updateIsReadyToInstallDialogIcon;

private:
    LiveUpdateIcons();
};

} // namespace live_update_impl
