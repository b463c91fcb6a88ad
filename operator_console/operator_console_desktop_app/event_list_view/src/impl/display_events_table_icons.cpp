#include "impl/display_events_table_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initEventListViewResources()
{
    Q_INIT_RESOURCE(event_list_view);
}

namespace event_list_view_impl {

const DisplayEventsTableIcons& DisplayEventsTableIcons::instance()
{
    static const DisplayEventsTableIcons icons;
    return icons;
}

DisplayEventsTableIcons::DisplayEventsTableIcons()
{
    // A static library's resources are not registered before main.
    initEventListViewResources();
    const QString folder = QStringLiteral(":/event_list_view/display-events-table/");
    info = SvgIcon::fromFile(folder + QStringLiteral("info.svg"));
    warn = SvgIcon::fromFile(folder + QStringLiteral("warn.svg"));
}

} // namespace event_list_view_impl
