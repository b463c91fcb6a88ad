/*
 * Builds a two-button question about leaving a room and acts on the answer. Yes leaves the room
 * through the controller if the model still has it, and either button then disposes of the box.
 * The box keeps the room's id and not a pointer, as the room can vanish while the question is
 * open.
 */
#include "leave_room_confirmation_message_box.h"

#include "controller.h"
#include "main_window.h"
#include "model.h"
#include "room_actions_texts.h"
#include "room_pool.h"
#include "view_context.h"

#include "html_util/html_util.h"
#include "mbutton/m_button.h"

#include <QTimer>

namespace room_actions_impl {

LeaveRoomConfirmationMessageBox::LeaveRoomConfirmationMessageBox(qint64 roomId,
                                                                 ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    const QString& question = RoomActionsTexts::areYouSureYouWantToCloseThisRoom();
    setWindowTitle(question);
    // Only the body is escaped; a window title takes plain text.
    setText(HtmlUtil::escape(question));
    m_yesButton = new MButton(RoomActionsTexts::yes(), this);
    m_noButton = new MButton(RoomActionsTexts::no(), this);
    setButtons({m_yesButton, m_noButton});
    connect(m_yesButton, &QPushButton::clicked, this, [this] {
        if (m_viewContext->model()->roomPool()->containsRoomId(m_roomId))
            m_viewContext->controller()->leaveRoom(m_roomId);
        // Deferred, because the button whose signal is running here was given this box as its
        // parent.
        deleteLater();
    });
    connect(m_noButton, &QPushButton::clicked, this, &QObject::deleteLater);
    // The host takes the focus when it shows the box: take it on the next turn.
    QTimer::singleShot(0, m_yesButton, [this] { m_yesButton->setFocus(Qt::OtherFocusReason); });
}

} // namespace room_actions_impl
