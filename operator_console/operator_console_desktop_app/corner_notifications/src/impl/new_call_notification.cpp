/*
 * Shows a pop-up for a call in one room and keeps it in step with that room. The constructor
 * settles whether a visitor or an operator calls, adds the matching buttons and writes the text;
 * after that, model events either hide the pop-up or add the visitor's message through
 * updateText(). The room is looked up by its id at each use instead of being kept as a pointer,
 * because it may be deleted while the pop-up is open.
 */
#include "new_call_notification.h"

#include "controller.h"
#include "corner_notification_icons.h"
#include "corner_notifications_texts.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "new_message_notification.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <QDebug>

namespace corner_notifications_impl {

NewCallNotification::NewCallNotification(ViewContext* viewContext, qint64 roomId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
{
    // Without a room there is nothing to show: abandon() keeps the window from being placed, and
    // the early return leaves it without buttons and event connection.
    const Room* room = viewContext->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
        abandon();
        return;
    }
    connect(viewContext->model(), &Model::modelEvent, this,
            [this](const ModelEvent& event) { onModelEvent(event); });
    setWindowTitle(CornerNotificationsTexts::incomingCall());
    // Settled once for the buttons and the text, while the room's own status moves on.
    m_isVisitorCall = room->status() == RoomStatus::VisitorCalling;
    const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
    if (m_isVisitorCall) {
        setIcon(icons.visitor);
        connect(addButton(CornerNotificationsTexts::accept()), &MButton::clicked, this,
                [this] { onAcceptButtonClicked(); });
        connect(addButton(CornerNotificationsTexts::deny()), &MButton::clicked, this,
                [this] { onDenyButtonClicked(); });
    } else {
        setIcon(icons.operatorCall);
        connect(addButton(CornerNotificationsTexts::room()), &MButton::clicked, this,
                [this] { onRoomButtonClicked(); });
    }
    updateText();
}

// Called after construction, so the room may have gone meanwhile; the status is read afresh rather
// than taken from m_isVisitorCall.
EventsConfig::EventConfig NewCallNotification::eventConfig() const
{
    const Room* room = viewContext()->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return missingSubjectEventConfig();
    }
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    return room->status() == RoomStatus::VisitorCalling ? events.m_visitorCall
                                                        : events.m_opToOpCall;
}

void NewCallNotification::onAcceptButtonClicked()
{
    viewContext()->controller()->acceptVisitorCall(m_roomId);
    viewContext()->setCurrentRoomId(m_roomId);
    bringMainWindowToFront();
    hideNotification();
}

void NewCallNotification::onDenyButtonClicked()
{
    // Refusing means leaving the room; the main window stays where it is.
    viewContext()->controller()->leaveRoom(m_roomId);
    hideNotification();
}

void NewCallNotification::onRoomButtonClicked()
{
    viewContext()->setCurrentRoomId(m_roomId);
    bringMainWindowToFront();
    hideNotification();
}

void NewCallNotification::onModelEvent(const ModelEvent& event)
{
    // Events of other rooms arrive here too, so each case compares the room id.
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
        if (static_cast<const RoomDeletedModelEvent&>(event).roomId() == m_roomId)
            hideNotification();
        break;
    case ModelEventType::RoomStatusChanged: {
        const auto& changed = static_cast<const RoomStatusChangedModelEvent&>(event);
        if (changed.roomId() == m_roomId && changed.newStatus() == RoomStatus::Regular)
            hideNotification();
        break;
    }
    case ModelEventType::TextMessageCreated: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        // Three reasons to ignore a message: it belongs to another room, an operator is calling,
        // or the first visitor message is already shown. With the id at 57 instead of -1, the next
        // message changes nothing.
        if (created.roomId() != m_roomId || !m_isVisitorCall || m_visitorTextMessageId != -1)
            break;
        const Room* room = viewContext()->model()->roomPool()->findRoomById(m_roomId);
        if (!room) {
            qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
            break;
        }
        const TextMessage message =
            room->textMessagePool()->findTextMessageById(created.textMessageId());
        // Messages of another type leave the id at -1, so the pop-up goes on waiting for a
        // visitor's.
        if (message.type() == TextMessageType::Visitor && !message.isNull()) {
            m_visitorTextMessageId = message.textMessageId();
            updateText();
        }
        break;
    }
    default:
        break;
    }
}

void NewCallNotification::updateText()
{
    const Room* room = viewContext()->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    // The name goes into HTML, so it is escaped before the bold tags are put around it.
    const QString roomName = HtmlUtil::escape(room->displayName());
    if (!m_isVisitorCall) {
        setText(CornerNotificationsTexts::operatorCallFromRoom().arg(
            QStringLiteral("<b>") + roomName + QStringLiteral("</b>")));
        return;
    }
    QString text = CornerNotificationsTexts::visitorIsCalling().arg(
        QStringLiteral(" <b>") + roomName + QStringLiteral("</b> "));
    // Appended after arg() has run, so a "%1" inside the visitor's message is not taken for a
    // placeholder.
    if (m_visitorTextMessageId != -1) {
        const TextMessage message =
            room->textMessagePool()->findTextMessageById(m_visitorTextMessageId);
        text += QStringLiteral("<p>") + NewMessageNotification::linkifiedHtml(message.text()) +
                QStringLiteral("</p>");
    }
    setText(text);
}

} // namespace corner_notifications_impl
