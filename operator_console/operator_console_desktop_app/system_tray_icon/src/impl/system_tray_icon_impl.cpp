/*
 * Keeps one tray icon's picture and tool tip in step with the profile, network and model of its
 * view context. Their signals lead to update, which reads the current state afresh and takes
 * nothing from the event itself. While the network is connecting, ticks of the shared TwinkTimer
 * call update as well, and followBlinking makes and cuts that link. Clicks go the other way, to
 * the window's show/hide action.
 */
#include "impl/system_tray_icon_impl.h"

#include "impl/context_menu.h"
#include "impl/tray_icon_painter.h"
#include "impl/twink_timer.h"
#include "system_tray_icon_texts.h"

#include "config.h"
#include "general_config.h"
#include "login_config.h"
#include "main_window_actions.h"
#include "model.h"
#include "model_event.h"
#include "my_display_presence_status_watcher.h"
#include "network.h"
#include "network_event.h"
#include "profile.h"
#include "view_context.h"
#include "visitor_pool.h"

#include <QAction>
#include <QIcon>
#include <QStringList>

namespace system_tray_icon_impl {

// The menu gets the parent only to look up its palette; the unique_ptr owns it.
SystemTrayIconImpl::SystemTrayIconImpl(ViewContext* viewContext, QObject* parent)
    : SystemTrayIcon(parent)
    , m_viewContext(viewContext)
    , m_contextMenu(std::make_unique<ContextMenu>(viewContext, parent))
{
    setContextMenu(m_contextMenu.get());
    connect(this, &QSystemTrayIcon::activated, this, &SystemTrayIconImpl::onActivated);
    connect(viewContext->network(), &Network::networkEvent, this,
            &SystemTrayIconImpl::onNetworkEvent);
    connect(viewContext->model(), &Model::modelEvent, this, &SystemTrayIconImpl::onModelEvent);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &SystemTrayIconImpl::update);
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext),
            &MyDisplayPresenceStatusWatcher::changed, this, &SystemTrayIconImpl::update);
    // A window made while its profile connects blinks at once.
    followBlinking();
    // The picture is set before show, as Qt warns about a tray icon shown without one.
    update();
    show();
}

SystemTrayIconImpl::~SystemTrayIconImpl()
{
    // Out of the tray before the menu it shows goes.
    hide();
    // Members are destroyed before the base class, so the base must drop its pointer to the menu
    // here.
    setContextMenu(nullptr);
}

void SystemTrayIconImpl::update()
{
    setIcon(TrayIconPainter(m_viewContext).icon());
    setToolTip(toolTipText());
}

QString SystemTrayIconImpl::toolTipText() const
{
    const LoginConfig login = LoginConfig::getFrom(m_viewContext->profile());
    QString status = SystemTrayIconTexts::status() + QLatin1Char(' ') +
                     MyDisplayPresenceStatusWatcher::instance(m_viewContext)
                         ->displayPresenceStatus()
                         .displayName();
    if (m_viewContext->network()->isSslSecured())
        status += QLatin1Char(' ') + SystemTrayIconTexts::sslSecured();
    // Four lines: version, account, operator, status. In English, with a presence named X, the
    // last reads "Status: X (SSL Secured)" on a secured connection and "Status: X" otherwise.
    return QStringList{
        QStringLiteral("Quillmere Console ") +
            Config::instance()->applicationVersion().toShortString(),
        SystemTrayIconTexts::accountName() + QLatin1Char(' ') + login.m_szCompanyLogin,
        SystemTrayIconTexts::operatorLogin() + QLatin1Char(' ') + login.m_szOperatorLogin,
        status,
    }
        .join(QStringLiteral("\r\n"));
}

void SystemTrayIconImpl::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The menu opens by itself.
    if (reason == QSystemTrayIcon::Context)
        return;
    // Gone while the window closes.
    if (MainWindowActions* actions = m_viewContext->mainWindowActions())
        actions->showHideMainWindowAction()->trigger();
}

void SystemTrayIconImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::VisitorPoolUpdated) {
        const qsizetype count = m_viewContext->model()->visitorPool()->visitors().size();
        // With 5 visitors known, an update that still finds 5 ends here, and one that finds 6 goes
        // on.
        if (count == m_visitorCount)
            return;
        // Stored even when the profile does not show the count, so the comparison above stays
        // right once the option is turned on.
        m_visitorCount = count;
        if (GeneralConfig::getFrom(m_viewContext->profile()).m_showNumberOfVisitorsInSystemTrayIcon)
            update();
    } else if (event.type() == ModelEventType::MyOperatorPresenceStatusChanged ||
               event.type() == ModelEventType::VisitorMonitoringChanged) {
        update();
    }
}

void SystemTrayIconImpl::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        followBlinking();
    // The HTTP channel state reaches the picture through the diagnostics label; blinking goes by
    // the network state alone.
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent ||
        event.type() == NetworkEvent::TypeHttpChannelStateChangedNetworkEvent)
        update();
}

void SystemTrayIconImpl::followBlinking()
{
    const NetworkState state = m_viewContext->network()->networkState();
    // These must be the same states for which TrayIconPainter::stateImage chooses by the timer's
    // phase, or the icon would stand still there or be redrawn for nothing. Reconnecting is in
    // neither list.
    const bool connecting = state == NetworkState::GettingChatWebConfig ||
                            state == NetworkState::Connecting ||
                            state == NetworkState::Authenticating;
    // The connection handle doubles as the flag. Going from GettingChatWebConfig to Connecting
    // finds it set and adds no second link, which would run update twice a tick.
    if (connecting && !m_twinkConnection) {
        m_twinkConnection = connect(TwinkTimer::instance(), &TwinkTimer::timeout, this,
                                    &SystemTrayIconImpl::update);
    } else if (!connecting && m_twinkConnection) {
        disconnect(m_twinkConnection);
        m_twinkConnection = {};
    }
}

} // namespace system_tray_icon_impl
