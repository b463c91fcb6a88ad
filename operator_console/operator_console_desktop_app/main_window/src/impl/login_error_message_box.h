#pragma once

#include "message_box/m_message_box.h"

#include <QPointer>

class QAction;
class ViewContext;

namespace main_window_impl {

// A box that says why a login ended and, once the operator closes it, goes
// back into the login through the window's login/logout action. A box that
// dies with its window starts nothing. 320 px wide (at 96 DPI) in every language.
class LoginErrorMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    enum class Retry
    {
        // On the next turn of the event loop.
        Queued,
        // While the box closes.
        Direct,
    };

    LoginErrorMessageBox(ViewContext* context, Retry retry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QAction> m_loginLogoutAction;
    Retry m_retry;
    bool m_retried = false;
};

} // namespace main_window_impl
