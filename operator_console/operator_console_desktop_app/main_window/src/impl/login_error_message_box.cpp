#include "impl/login_error_message_box.h"

#include "core_actions.h"
#include "main_window.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

namespace main_window_impl {

LoginErrorMessageBox::LoginErrorMessageBox(ViewContext* context, Retry retry)
    : MMessageBox(context->mainWindow())
    , m_retry(retry)
{
    if (CoreActions* coreActions = context->coreActions())
        m_loginLogoutAction = coreActions->loginLogoutAction();
    // The tool widget's title bar elides the title to the box's width: room
    // for it, whatever the text below holds.
    setFixedWidth(DpiInfo(this).scaled(320));
}

void LoginErrorMessageBox::closeEvent(QCloseEvent* event)
{
    MMessageBox::closeEvent(event);
    if (!event->isAccepted() || m_retried || !m_loginLogoutAction)
        return;
    m_retried = true;
    if (m_retry == Retry::Queued)
        QTimer::singleShot(0, m_loginLogoutAction.data(), &QAction::trigger);
    else
        m_loginLogoutAction->trigger();
}

} // namespace main_window_impl
