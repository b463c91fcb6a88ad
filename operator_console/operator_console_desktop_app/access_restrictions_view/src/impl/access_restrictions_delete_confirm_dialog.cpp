/*
 * Asks for confirmation before an address is unblocked and, on consent, starts the request and
 * hands its job to the progress box. The constructor builds the text and both buttons, then takes
 * the enabled state from the operator's permission, which later model events refresh. Either
 * button ends the dialog through deleteLater, so the dialog still exists until control is back in
 * the event loop.
 */
#include "impl/access_restrictions_delete_confirm_dialog.h"

#include "access_restrictions_view_texts.h"
#include "controller.h"
#include "html_util/html_util.h"
#include "impl/access_restrictions_delete_process_widget.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "model_event.h"
#include "my_operator_permissions.h"
#include "view_context.h"

namespace access_restrictions_view_impl {

AccessRestrictionsDeleteConfirmDialog::AccessRestrictionsDeleteConfirmDialog(
    ViewContext* viewContext, const QString& ipAddress, QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_ipAddress(ipAddress)
    , m_hostWindow(parent ? parent->window() : nullptr)
{
    setWindowTitle(AccessRestrictionsViewTexts::unblockThisIpAddress());
    // The address came from the server.
    setText(HtmlUtil::escape(AccessRestrictionsViewTexts::ipAddress()) +
            QStringLiteral(" <b>%1</b>").arg(HtmlUtil::escape(ipAddress)));
    auto* unblockButton = new MButton(AccessRestrictionsViewTexts::unblock(), this);
    auto* cancelButton = new MButton(AccessRestrictionsViewTexts::cancel(), this);
    connect(unblockButton, &QAbstractButton::clicked, this,
            &AccessRestrictionsDeleteConfirmDialog::onUnblockClicked);
    connect(cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({unblockButton, cancelButton});

    connect(viewContext->model(), &Model::modelEvent, this,
            &AccessRestrictionsDeleteConfirmDialog::onModelEvent);
    // Model events tell of later changes, so the permission at opening has to be read here.
    updateEnabled();
}

void AccessRestrictionsDeleteConfirmDialog::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
        updateEnabled();
}

void AccessRestrictionsDeleteConfirmDialog::onUnblockClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller()->unblockIpAddress(m_ipAddress);
    // The pointer is null when there was no parent or the window has been destroyed since; the
    // dialog's present window then hosts the progress box.
    QWidget* host = m_hostWindow ? m_hostWindow.data() : window();
    AccessRestrictionsDeleteProcessWidget::showOver(job, host);
    deleteLater();
}

void AccessRestrictionsDeleteConfirmDialog::updateEnabled()
{
    setEnabled(m_viewContext->model()->myOperatorPermissions()->blockVisitors());
}

} // namespace access_restrictions_view_impl
