#include "mstyle/impl/check_mark_icon.h"

#include "icons/svg_icon.h"

#include <QString>

#include <mutex>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initWidgetKitResources()
{
    Q_INIT_RESOURCE(widget_kit);
}

namespace {

void registerResources()
{
    static std::once_flag registered;
    std::call_once(registered, initWidgetKitResources);
}

// A static library's resources are registered only when something calls the
// initialiser: at start-up, so ":/mstyle_impl/" is there for direct readers.
[[maybe_unused]] const bool resourcesRegisteredAtStart = [] {
    registerResources();
    return true;
}();

} // namespace

namespace mstyle_impl {

const SvgIcon& checkMarkIcon()
{
    static const SvgIcon icon = [] {
        registerResources();
        return SvgIcon::fromFile(QStringLiteral(":/mstyle_impl/check-mark.svg"));
    }();
    return icon;
}

} // namespace mstyle_impl
