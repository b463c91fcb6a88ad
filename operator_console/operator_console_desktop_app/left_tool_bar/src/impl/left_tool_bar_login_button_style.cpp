#include "impl/left_tool_bar_login_button_style.h"

#include "impl/left_tool_bar_icons.h"

#include "my_display_presence_status_watcher.h"

#include "mbutton/m_button.h"

#include "palette/m_palette.h"

#include <QDebug>
#include <QTimerEvent>

namespace left_tool_bar_impl {

namespace {

// One phase for every window, so that all login buttons blink alike.
bool connectingIconPhase = false;

bool isConnecting(MyDisplayPresenceStatus status)
{
    switch (status.value()) {
    case MyDisplayPresenceStatus::ChoosingServer:
    case MyDisplayPresenceStatus::Connecting:
    case MyDisplayPresenceStatus::Reconnecting:
    case MyDisplayPresenceStatus::Authenticating:
        return true;
    default:
        return false;
    }
}

} // namespace

LeftToolBarLoginButtonStyle::LeftToolBarLoginButtonStyle(ViewContext* viewContext,
                                                         MButton* loginButton)
    : LeftToolBarButtonStyle(loginButton)
    , m_viewContext(viewContext)
    , m_loginButton(loginButton)
{
    updateIcon();
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext),
            &MyDisplayPresenceStatusWatcher::changed, this, [this] {
                updateIcon();
                // The colour is part of the button's cached pictures.
                emit changed();
            });
}

QColor LeftToolBarLoginButtonStyle::iconColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    const MyDisplayPresenceStatus status =
        MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus();
    QColor colour;
    switch (status.value()) {
    case MyDisplayPresenceStatus::Offline:
        colour = palette->red();
        break;
    case MyDisplayPresenceStatus::Online:
        colour = palette->green();
        break;
    case MyDisplayPresenceStatus::Away:
        colour = palette->yellow();
        break;
    default:
        if (!isConnecting(status))
            return QColor();
        colour = palette->teal();
        break;
    }
    if (button->testAttribute(Qt::WA_UnderMouse))
        return colour.lighter(150);
    return colour;
}

void LeftToolBarLoginButtonStyle::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        LeftToolBarButtonStyle::timerEvent(event);
        return;
    }
    if (isConnecting(
            MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus())) {
        showNextConnectingIcon();
        return;
    }
    killTimer(m_timerId);
    m_timerId = 0;
}

void LeftToolBarLoginButtonStyle::updateIcon()
{
    const Icons& icons = Icons::instance();
    const MyDisplayPresenceStatus status =
        MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus();
    switch (status.value()) {
    case MyDisplayPresenceStatus::Offline:
        m_loginButton->setIcon(icons.offline);
        break;
    case MyDisplayPresenceStatus::ChoosingServer:
    case MyDisplayPresenceStatus::Connecting:
    case MyDisplayPresenceStatus::Reconnecting:
    case MyDisplayPresenceStatus::Authenticating:
        if (m_timerId == 0) {
            showNextConnectingIcon();
            m_timerId = startTimer(400, Qt::CoarseTimer);
        }
        break;
    case MyDisplayPresenceStatus::Online:
        m_loginButton->setIcon(icons.online);
        break;
    case MyDisplayPresenceStatus::Away:
        m_loginButton->setIcon(icons.away);
        break;
    default:
        qCritical() << "MyDisplayPresenceStatus not handled!";
        break;
    }
}

void LeftToolBarLoginButtonStyle::showNextConnectingIcon()
{
    const Icons& icons = Icons::instance();
    m_loginButton->setIcon(connectingIconPhase ? icons.connecting1 : icons.connecting2);
    connectingIconPhase = !connectingIconPhase;
}

} // namespace left_tool_bar_impl
