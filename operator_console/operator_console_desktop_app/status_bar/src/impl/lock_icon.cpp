/*
 * Registers the compiled-in resources and then loads the icon from them, both on the first call;
 * later calls return the same object.
 */
#include "impl/lock_icon.h"

#include "icons/svg_icon.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initStatusBarResources()
{
    Q_INIT_RESOURCE(status_bar);
}

namespace status_bar_impl {

const SvgIcon& lockIcon()
{
    static const SvgIcon icon = [] {
        initStatusBarResources();
        return SvgIcon::fromFile(QStringLiteral(":/status_bar/lock-icon.svg"));
    }();
    return icon;
}

} // namespace status_bar_impl
