/*
 * Turns the operator's presence into the login button's icon and colour. The status is read from
 * the watcher whenever it is needed, and each change runs updateIcon(). While connecting, the
 * style follows the shared blink timer, whose phase picks one of two icons; in the other states it
 * drops that connection and sets a fixed icon.
 */
#include "impl/left_tool_bar_login_button_style.h"

#include "impl/left_tool_bar_icons.h"
#include "impl/login_button_blink_timer.h"

#include "my_display_presence_status_watcher.h"

#include "mbutton/m_button.h"

#include "palette/m_palette.h"

#include <QDebug>

namespace left_tool_bar_impl {

namespace {

// Both the colour and the blinking ask this, so the four stages of connecting look the same in
// both.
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
    // LoginButton creates this style in its initializer list, where its MButton base is already
    // complete, so setting the icon works.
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
        // A status unknown to this style yields an invalid colour and skips the hover step.
        if (!isConnecting(status))
            return QColor();
        colour = palette->teal();
        break;
    }
    // 150 means one and a half times as bright: a value of 100 becomes 150.
    if (button->testAttribute(Qt::WA_UnderMouse))
        return colour.lighter(150);
    return colour;
}

void LeftToolBarLoginButtonStyle::updateIcon()
{
    const Icons& icons = Icons::instance();
    const MyDisplayPresenceStatus status =
        MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus();
    if (isConnecting(status)) {
        // Going from Connecting to Authenticating keeps the connection; a second one would call
        // the slot twice per flip.
        if (!m_blinkConnection)
            m_blinkConnection =
                connect(LoginButtonBlinkTimer::instance(), &LoginButtonBlinkTimer::flipped, this,
                        &LeftToolBarLoginButtonStyle::showConnectingIcon);
        // Shown at once instead of at the next flip, up to 400 ms later.
        showConnectingIcon();
        return;
    }
    // Without the disconnect, the next flip would replace the fixed icon, and the timer would keep
    // running for this button.
    if (m_blinkConnection) {
        disconnect(m_blinkConnection);
        // isBlinking() and the tests above read the empty handle as not blinking.
        m_blinkConnection = {};
    }
    switch (status.value()) {
    case MyDisplayPresenceStatus::Offline:
        m_loginButton->setIcon(icons.offline);
        break;
    case MyDisplayPresenceStatus::Online:
        m_loginButton->setIcon(icons.online);
        break;
    case MyDisplayPresenceStatus::Away:
        m_loginButton->setIcon(icons.away);
        break;
    default:
        // The icon shown before stays in place.
        qCritical() << "MyDisplayPresenceStatus not handled!";
        break;
    }
}

void LeftToolBarLoginButtonStyle::showConnectingIcon()
{
    const Icons& icons = Icons::instance();
    // Depends on the phase alone, so a call between flips repeats the current picture and does not
    // advance it.
    m_loginButton->setIcon(LoginButtonBlinkTimer::instance()->phase() ? icons.connecting1
                                                                      : icons.connecting2);
}

} // namespace left_tool_bar_impl
