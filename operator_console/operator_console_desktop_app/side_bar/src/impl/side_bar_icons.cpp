#include "side_bar_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initSideBarResources()
{
    Q_INIT_RESOURCE(side_bar);
}

namespace side_bar_impl {

namespace {

SvgIcon sideBarIconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/side_bar_impl/") + QString::fromLatin1(fileName));
}

} // namespace

const SideBarIcons& SideBarIcons::instance()
{
    static const SideBarIcons icons;
    return icons;
}

SideBarIcons::SideBarIcons()
{
    // A static library's resources are not registered before main.
    initSideBarResources();
    user = sideBarIconFile("user-icon.svg");
    question = sideBarIconFile("question-icon.svg");
    location = sideBarIconFile("location-icon.svg");
    ip = sideBarIconFile("ip-icon.svg");
    os = sideBarIconFile("os-icon.svg");
    browser = sideBarIconFile("browser-icon.svg");
    currentPage = sideBarIconFile("current-page-icon.svg");
    calledFromPage = sideBarIconFile("called-from-page-icon.svg");
    localTime = sideBarIconFile("local-time-icon.svg");
    referrer = sideBarIconFile("referrer-icon.svg");
    host = sideBarIconFile("host-icon.svg");
    userAgentString = sideBarIconFile("user-agent-string-icon.svg");
}

} // namespace side_bar_impl
