#pragma once

#include "mbutton/m_button.h"

class Network;
class NetworkEvent;
class QTimer;
class ViewContext;

namespace intro_page_impl {

// The profile's login and logout action as a button. After a failed
// connection it counts down, once a second, to the automatic reconnection.
class LoginButton : public MButton
{
public:
    LoginButton(ViewContext* context, QWidget* parent);

    // Exists only in the temporary failure state.
    QTimer* countdownTimer() const { return m_countdownTimer; }
    // The countdown's tick.
    void updateText();

private:
    void onNetworkEvent(const NetworkEvent& event);
    void updateCountdownTimer();

    Network* m_network;
    QTimer* m_countdownTimer = nullptr;
};

} // namespace intro_page_impl
