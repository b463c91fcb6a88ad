#include "access_restrictions_view_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member.
static void initAccessRestrictionsViewResources()
{
    Q_INIT_RESOURCE(access_restrictions_view);
}

const AccessRestrictionsViewIcons& AccessRestrictionsViewIcons::instance()
{
    static const AccessRestrictionsViewIcons icons;
    return icons;
}

AccessRestrictionsViewIcons::AccessRestrictionsViewIcons()
{
    // A static library's resources are not registered before main.
    initAccessRestrictionsViewResources();
    remove = SvgIcon::fromFile(QStringLiteral(":/access_restrictions_view_impl/remove-icon.svg"));
    search = SvgIcon::fromFile(QStringLiteral(":/access_restrictions_view_impl/search-icon.svg"));
}
