#include "impl/options_dialog_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace; registering twice is
// harmless.
static void initOptionsDialogResources()
{
    Q_INIT_RESOURCE(options_dialog);
}

namespace options_dialog_impl {

namespace {

SvgIcon loadIcon(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/options_dialog_impl/") + QLatin1String(fileName));
}

} // namespace

const OptionsDialogIcons& OptionsDialogIcons::instance()
{
    static const OptionsDialogIcons icons;
    return icons;
}

OptionsDialogIcons::OptionsDialogIcons()
{
    // The static library's resources are registered by their first user.
    initOptionsDialogResources();
    events = loadIcon("events-icon.svg");
    general = loadIcon("general-icon.svg");
    view = loadIcon("view-icon.svg");
    rooms = loadIcon("rooms-icon.svg");
    login = loadIcon("login-icon.svg");
    diagnostics = loadIcon("diagnostics-icon.svg");
    networkProxy = loadIcon("network-proxy-icon.svg");
    regional = loadIcon("regional-icon.svg");
    textMessagePane = loadIcon("text-message-pane-icon.svg");
    messageInputArea = loadIcon("message-input-area-icon.svg");
}

} // namespace options_dialog_impl
