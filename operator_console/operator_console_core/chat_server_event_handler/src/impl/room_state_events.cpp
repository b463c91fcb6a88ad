/*
 * Applies the server's news about chat rooms: it creates and removes them and updates their
 * talkers, typing, status and translation. Apart from the two events that load rooms, each event
 * finds its room through findServerRoom, and when that gives null it logs or just returns, leaving
 * the model alone. Arguments are read before anything is changed, so an event that does not fit
 * has no partial effect. Texts meant for the operator go to the display event list.
 */
#include "room_state_events.h"

#include "args_iterator.h"
#include "chat_server_event_handler_texts.h"
#include "display_event_list.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "room_relation_type.h"
#include "room_status.h"
#include "room_talker.h"
#include "room_translation_language_code_registry.h"
#include "room_translation_settings.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void StartRoomStateLoadingEvent::execute()
{
    qint64 roomId = 0;
    QString name;
    QString extraText1;
    QString statusName;
    QString uploadPathSegment;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &name) ||
        !m_args.getString(2, &extraText1) || !m_args.getString(3, &statusName) ||
        !m_args.getString(4, &uploadPathSegment)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    // That id marks the pending proactive room: a server room with it would be
    // taken for the invitation, and the operator's messages sent as one.
    if (roomId == Room::proactiveRoomId) {
        qCritical() << "Room refused, its id is reserved for the proactive room: roomId=" << roomId;
        return;
    }
    RoomRelationType relationType = RoomRelationType::Talker;
    // Only the six-argument form names the relation.
    if (m_args.size() == 6) {
        QString relationTypeName;
        // With six arguments index 5 exists, so the result is not tested; the name alone decides
        // what follows.
        m_args.getString(5, &relationTypeName);
        relationType = RoomRelationType::fromName(relationTypeName);
        // A relation name that is not known here creates no room, and nothing is logged.
        if (relationType == RoomRelationType::Unknown)
            return;
    }
    m_pModel->roomPool()->createOrUpdateRoom(roomId, relationType, name, extraText1,
                                             RoomStatus::fromName(statusName), uploadPathSegment,
                                             false);
}

void EndRoomStateLoadingEvent::execute()
{
    m_pModel->roomPool()->setAllRoomsStateLoaded();
}

void NumberOfTalkersChangedEvent::execute()
{
    // A cursor rather than fixed indexes, because the talkers are a list of varying length. The
    // room id has to be read first, since that moves the cursor on to them.
    ArgsIterator iterator(m_args, 0);
    qint64 roomId = 0;
    if (!iterator.nextInt64(&roomId)) {
        // The cursor has already logged the failed read, so this adds a second record that shows
        // the event's whole argument list.
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qWarning().noquote() << "CpsRoom not found by roomId=" << roomId
                             << ". Probably this room has been already accepted by other "
                                "operator and removed from room pool.";
        return;
    }
    // The cursor appends talkers even when a later one fails, so they are gathered in a local list
    // and reach the room only when complete.
    RoomTalkerList talkers;
    if (!iterator.next(&talkers)) {
        logInvalidArgs();
        return;
    }
    // Has to come before the check for a call below, which counts the room's talkers and asks for
    // the online visitor.
    room->setOnlineTalkers(talkers);
    // Whoever was typing is not any more after a change of talkers.
    room->setTypingNickNames(QString());
    // A call made while the console state loads is no news.
    if (m_pModel->isOperatorConsoleStateLoaded() && room->status() == RoomStatus::VisitorCalling &&
        room->talkers().size() == 1) {
        // The only talker of a calling room need not be an online visitor; without one there is no
        // nick name to show and no text is added.
        const RoomTalker visitor = room->onlineVisitorTalker();
        if (!visitor.isNull()) {
            m_pModel->displayEventList()->addInfoDisplayEvent(
                ChatServerEventHandlerTexts::visitorIsCalling().arg(visitor.nickName()));
        }
    }
}

void TypingStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString typingNickNames;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &typingNickNames)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qDebug() << "Room not fond by roomId=" << roomId;
        return;
    }
    // An empty text stands for nobody typing, the same value that NumberOfTalkersChangedEvent
    // sets.
    room->setTypingNickNames(typingNickNames);
}

void RoomLeftEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    // The room may have gone already.
    const Room* room = findServerRoom(roomId);
    if (!room)
        return;
    // Only a room in which the operator is a talker is closed this way. A monitored room stays,
    // and is closed by MonitoredChatClosedEvent or by the loss of the permission to monitor.
    if (!(room->relationType() == RoomRelationType::Talker)) {
        qWarning() << "Room is not RoomRelationType::Talker, but RoomLeftEvent is with this roomId="
                   << roomId;
        return;
    }
    m_pModel->roomPool()->removeRoom(roomId);
}

void RoomStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString statusName;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &statusName)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qDebug() << "Room not found by roomId=" << roomId;
        return;
    }
    room->setStatus(RoomStatus::fromName(statusName));
}

void VisitorCallAcceptedByOtherOperatorEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    const Room* room = findServerRoom(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId=" << roomId;
        return;
    }
    // A copy, because the nick name may be appended. With a visitor Ann the English text becomes
    // "Visitor call accepted by other operator. Visitor nickname: Ann."; without an online visitor
    // the first sentence stands alone and the operator is still told.
    QString text = ChatServerEventHandlerTexts::visitorCallAcceptedByOtherOperator();
    const RoomTalker visitor = room->onlineVisitorTalker();
    if (!visitor.isNull()) {
        text += QLatin1Char(' ') + ChatServerEventHandlerTexts::visitorNickname() +
                QLatin1Char(' ') + visitor.nickName() + QLatin1Char('.');
    } else {
        qWarning().noquote() << "Talkers not set for room with roomId=" << roomId
                             << ". Probably NumberOfTalkersChangedEvent has been not received "
                                "yet from chat server.";
    }
    m_pModel->displayEventList()->addInfoDisplayEvent(text);
    // Removed last, because the text above takes the nick name from the room; room must not be
    // used after this call.
    m_pModel->roomPool()->removeRoom(roomId);
}

// Updates a room that is already held and never creates one. The relation type and the upload path
// segment, which StartRoomStateLoadingEvent also brings, are not part of this event and are not
// touched here.
void RoomStateChangedEvent::execute()
{
    qint64 roomId = 0;
    QString name;
    QString extraText1;
    QString statusName;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &name) ||
        !m_args.getString(2, &extraText1) || !m_args.getString(3, &statusName)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qDebug() << "Room not found by roomId=" << roomId;
        return;
    }
    room->setDisplayData(name);
    room->setExtraText1(extraText1);
    room->setStatus(RoomStatus::fromName(statusName));
}

void MonitoredChatClosedEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        logInvalidArgs();
        return;
    }
    const Room* room = findServerRoom(roomId);
    if (!room) {
        qWarning() << "Room not found by roomId=" << roomId;
        return;
    }
    // The counterpart of the check in RoomLeftEvent: a room in which the operator is a talker is
    // not removed because monitoring ended.
    if (!(room->relationType() == RoomRelationType::Monitor)) {
        qWarning() << "Room is not RoomRelationType::Monitor, but MonitoredChatClosedEvent is "
                      "with this roomId="
                   << roomId;
        return;
    }
    m_pModel->roomPool()->removeRoom(roomId);
}

void RoomTranslationStateChangedEvent::execute()
{
    qint64 roomId = 0;
    bool isAvailable = false;
    QString languageCode;
    bool isEnabled = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isAvailable) ||
        !m_args.getString(2, &languageCode) || !m_args.getBool(3, &isEnabled)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qWarning() << "Room not found by roomId=" << roomId;
        return;
    }
    // The registry is shared and not the room's own, so a code first met here is entered for the
    // other rooms too. It is added before the room gets its settings, so that whatever reacts to
    // the new settings can already find it.
    RoomTranslationLanguageCodeRegistry& registry = RoomTranslationLanguageCodeRegistry::instance();
    if (!registry.containsLanguageCode(languageCode))
        registry.addLanguageCode(languageCode);
    // The event sends the language code between the two flags, while the settings take both flags
    // first. Both are bool, so swapping available and enabled would still compile.
    room->setTranslationSettings(RoomTranslationSettings(isAvailable, isEnabled, languageCode));
}

} // namespace chat_server_event_handler_impl
