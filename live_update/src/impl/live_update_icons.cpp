/*
 * Loads the two dialog pictures once, when instance() is first called, and keeps them for the rest
 * of the process.
 */
#include "impl/live_update_icons.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initLiveUpdateResources()
{
    Q_INIT_RESOURCE(live_update);
}

namespace live_update_impl {

namespace {

bool created = false;

} // namespace

LiveUpdateIcons& LiveUpdateIcons::instance()
{
    static LiveUpdateIcons icons;
    return icons;
}

bool LiveUpdateIcons::isCreatedForTesting()
{
    return created;
}

LiveUpdateIcons::LiveUpdateIcons()
{
    // Set only here, so that isCreatedForTesting() can answer without creating the object itself.
    created = true;
    // Must come before the loads: the ":/" paths are found only once the resources are registered.
    initLiveUpdateResources();
    liveUpdateDialogIcon.load(QStringLiteral(":/live_update_impl/live-update-dialog-icon.png"));
    updateIsReadyToInstallDialogIcon.load(
        QStringLiteral(":/live_update_impl/update-is-ready-to-install-dialog-icon.png"));
}

} // namespace live_update_impl
