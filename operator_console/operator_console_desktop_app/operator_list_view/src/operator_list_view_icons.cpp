#include "operator_list_view_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initOperatorListViewResources()
{
    Q_INIT_RESOURCE(operator_list_view);
}

namespace {

SvgIcon iconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/operator_list_view/") +
                             QString::fromLatin1(fileName));
}

} // namespace

const OperatorListViewIcons& OperatorListViewIcons::instance()
{
    static const OperatorListViewIcons icons;
    return icons;
}

OperatorListViewIcons::OperatorListViewIcons()
{
    // A static library's resources are not registered before main.
    initOperatorListViewResources();
    presenceOnline = iconFile("presence-icon-online.svg");
    presenceAway = iconFile("presence-icon-away.svg");
    presenceOffline = iconFile("presence-icon-offline.svg");
    call = iconFile("call-icon.svg");
    invite = iconFile("invite-icon.svg");
    mailTo = iconFile("mail-to-icon.svg");
    options = iconFile("options-icon.svg");
    switchToRoom = iconFile("switch-to-room-icon.svg");
    optionsPage = iconFile("options-page-icon.svg");
}
