/*
 * Loads the page's SVG pictures from the compiled-in resources on first use and keeps them for the
 * life of the program.
 */
#include "impl/intro_page_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initIntroPageResources()
{
    Q_INIT_RESOURCE(intro_page);
}

namespace intro_page_impl {

namespace {

SvgIcon introPageIcon(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/intro_page/") + QLatin1String(fileName));
}

} // namespace

const Icons& Icons::instance()
{
    static const Icons icons;
    return icons;
}

Icons::Icons()
{
    // The resources must be registered before the first load, because the ":/intro_page/" paths
    // cannot be found until then.
    initIntroPageResources();
    hero = introPageIcon("hero.svg");
    awayBadge = introPageIcon("bg-away.svg");
    choosingServer = introPageIcon("choosing-server-icon.svg");
    connecting = introPageIcon("connecting-icon.svg");
    authenticating = introPageIcon("authenticating-icon.svg");
    login = introPageIcon("login-button-icon.svg");
}

} // namespace intro_page_impl
