/*
 * Keeps the login button's text in step with the connection: log in, cancel or log out, with a
 * countdown while a temporary failure lasts. Each change of state refreshes the text and then
 * starts or stops the timer, whose ticks refresh the text again.
 */
#include "impl/login_button.h"

#include "impl/intro_page_icons.h"

#include "core_actions.h"
#include "network.h"
#include "network_diagnostics.h"
#include "network_event.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include "mbutton/m_button_style_base.h"

#include <QAction>
#include <QDebug>
#include <QTimer>

namespace intro_page_impl {

LoginButton::LoginButton(ViewContext* context, QWidget* parent)
    : MButton(parent)
    , m_network(context->network())
{
    // Without core actions the button still shows its text but has no action attached.
    if (CoreActions* coreActions = context->coreActions())
        setAction(coreActions->loginLogoutAction(), false);
    setButtonStyle(MButtonStyleBase::defaultStyle());
    MButton::setIcon(Icons::instance().login);
    connect(m_network, &Network::networkEvent, this, &LoginButton::onNetworkEvent);
    updateText();
    updateCountdownTimer();
    // Enter or Space logs in without a click, once the page is in place.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void LoginButton::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() != NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        return;
    updateText();
    updateCountdownTimer();
}

void LoginButton::updateText()
{
    const NetworkState state = m_network->networkState();
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
        setText(ViewCommonsTexts::login());
        return;
    case NetworkState::TemporaryFailureOffline: {
        // -1 while no time-out runs.
        const int seconds =
            qMax(0, m_network->networkDiagnostics()->networkStateTimeoutRemainingSeconds());
        setText(ViewCommonsTexts::login() + QLatin1Char(' ') + QString::number(seconds));
        return;
    }
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        setText(ViewCommonsTexts::cancelLogin());
        return;
    case NetworkState::LoggedIn:
        setText(ViewCommonsTexts::logout());
        return;
    }
    // Each case above returns, so only a state without a case gets here, and the previous text
    // stays.
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
}

void LoginButton::updateCountdownTimer()
{
    if (m_network->networkState() == NetworkState::TemporaryFailureOffline) {
        // A running timer is kept, so another event in the same state does not upset its
        // one-second rhythm.
        if (!m_countdownTimer) {
            m_countdownTimer = new QTimer(this);
            m_countdownTimer->setInterval(1000);
            connect(m_countdownTimer, &QTimer::timeout, this, &LoginButton::updateText);
            m_countdownTimer->start();
        }
        return;
    }
    // Deleting null is harmless, so states without a countdown need no check. The timer's own tick
    // calls only updateText(), so it is not deleted from within its own signal.
    delete m_countdownTimer;
    m_countdownTimer = nullptr;
}

} // namespace intro_page_impl
