/*
 * Builds the confirmation box with the address and a comment field, and carries out the block once
 * confirmed. Confirming leaves the room, starts the request and hands its job to a progress widget
 * laid over the window, after which the box deletes itself. Cancelling only deletes the box. While
 * it is open, the box follows the operator's permission.
 */
#include "block_visitor_by_ip_confirmation_message_box.h"

#include "block_visitor_by_ip_process_widget.h"
#include "controller.h"
#include "main_window.h"
#include "model.h"
#include "model_event.h"
#include "model_event_type.h"
#include "my_operator_permissions.h"
#include "room_actions_texts.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "overlay/overlay_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace room_actions_impl {

// Delegates with the context's own controller, so both ways of construction share one setup.
BlockVisitorByIPConfirmationMessageBox::BlockVisitorByIPConfirmationMessageBox(
    ViewContext* viewContext, qint64 roomId, const QString& ipAddress)
    : BlockVisitorByIPConfirmationMessageBox(viewContext, roomId, ipAddress,
                                             viewContext->controller())
{}

BlockVisitorByIPConfirmationMessageBox::BlockVisitorByIPConfirmationMessageBox(
    ViewContext* viewContext, qint64 roomId, const QString& ipAddress, Controller* controller)
    : MMessageBox(viewContext->mainWindow())
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_ipAddress(ipAddress)
    , m_controller(controller)
{
    setWindowTitle(RoomActionsTexts::blockThisVisitorsIpAddress());
    const DpiInfo dpi(this);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(16));

    auto* addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->setAlignment(Qt::AlignLeft);
    addressRow->addWidget(new QLabel(RoomActionsTexts::ipAddress()), 0);
    // The address came from the server: show it as it is.
    m_addressLabel = new QLabel(m_ipAddress);
    m_addressLabel->setTextFormat(Qt::PlainText);
    addressRow->addWidget(m_addressLabel, 0);
    layout->addLayout(addressRow);

    auto* commentRow = new QHBoxLayout;
    commentRow->setContentsMargins(0, 0, 0, 0);
    commentRow->setAlignment(Qt::AlignLeft);
    commentRow->addWidget(new QLabel(RoomActionsTexts::comment()), 0);
    m_commentEdit = new QLineEdit;
    m_commentEdit->setMinimumWidth(dpi.scaled(250));
    commentRow->addWidget(m_commentEdit, 0);
    layout->addLayout(commentRow);
    // Both rows sit in one widget, so the box treats them as a single piece of content with its
    // own spacing.
    setContentWidgets({content});

    m_blockButton = new MButton(RoomActionsTexts::block());
    m_cancelButton = new MButton(RoomActionsTexts::cancel());
    for (MButton* button : {m_blockButton, m_cancelButton})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setButtons({m_blockButton, m_cancelButton});
    connect(m_blockButton, &QPushButton::clicked, this,
            &BlockVisitorByIPConfirmationMessageBox::block);
    connect(m_cancelButton, &QPushButton::clicked, this, &QObject::deleteLater);

    // Sets the state for the permission as it is now; the connection below covers later changes
    // only. With the box as its context object, that connection ends when the box is destroyed.
    updateEnabled();
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
            updateEnabled();
    });
}

void BlockVisitorByIPConfirmationMessageBox::block()
{
    // The guarded pointer is null if the controller was destroyed while the box was open. Nothing
    // is sent then and the box stays.
    if (!m_controller)
        return;
    // The operator leaves the visitor's room whatever becomes of the request.
    m_controller->leaveRoom(m_roomId);
    // The comment is read here, while the edit field still exists. The address is the copy taken
    // at construction, so it does not depend on the room that was just left.
    ControllerAsyncJob* job = m_controller->blockIpAddress(m_ipAddress, m_commentEdit->text());
    QWidget* hostWindow = window();
    OverlayWidget::showWidget(new BlockVisitorByIPProcessWidget(job, hostWindow), hostWindow);
    deleteLater();
}

void BlockVisitorByIPConfirmationMessageBox::updateEnabled()
{
    // Acts on the box as a whole, so its children, the comment field and both buttons, are
    // disabled and enabled with it.
    setEnabled(m_viewContext->model()->myOperatorPermissions()->blockVisitors());
}

} // namespace room_actions_impl
