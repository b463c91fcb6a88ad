/*
 * Checks operator actions against the model, packs the arguments of a permitted one in a fixed
 * order into Args, and passes the command to the network through send(). Rooms are looked up by id
 * on each call, because a pointer may not outlive a send: its listeners can remove the room. The
 * constructor wires up the helpers that work from the same needs object, some of which later calls
 * delegate to. Translation changes also keep a record of the last request per room, which model
 * events clear again. Web-API calls take a separate path, through a request factory into a job
 * object.
 */
#include "controller_impl.h"

#include "args.h"
#include "controller_async_job.h"
#include "controller_needs.h"
#include "controller_texts.h"
#include "display_event_list.h"
#include "model.h"
#include "model_event.h"
#include "network.h"
#include "operator_authentication_watcher.h"
#include "operator_pool.h"
#include "operator_presence_manager.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "sync_manager.h"
#include "text_message_pool.h"
#include "typing_manager.h"
#include "undelivered_command_reporter.h"
#include "visitor_monitoring_on_off_manager.h"
#include "web_api_request_factory.h"
#include "web_api_response_job.h"

#include "time/clock.h"

#include <QDebug>

namespace controller_impl {

namespace {

// The first units of a long text, never ending on the high half of a pair.
QString cutTextMessage(const QString& text)
{
    // size() counts UTF-16 units, not visible characters, so an emoji outside the basic plane uses
    // up two of the allowed length.
    if (text.size() <= ControllerImpl::maxTextMessageLength)
        return text;
    qsizetype length = ControllerImpl::maxTextMessageLength;
    // If the last unit kept is the first half of a pair, its second half falls outside the cut, so
    // the first half is dropped too. With a limit of 10 and an emoji at indexes 9 and 10, nine
    // units remain.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

// Seams lets the caller supply its own web-API factory and idle sources; when no factory is given,
// a WebApiRequestFactory is made.
ControllerImpl::ControllerImpl(ControllerNeeds* needs, QObject* parent, Seams seams)
    : Controller(parent)
    , m_needs(needs)
    , m_webApi(seams.webApi ? std::move(seams.webApi) : std::make_unique<WebApiRequestFactory>())
{
    // As a child, the needs object is deleted by the QObject destructor, which runs after the
    // members are destroyed. The reporter, a member that was given this object, is therefore gone
    // first.
    m_needs->setParent(this);
    // The watcher asks the presence manager for the login status: make that first.
    m_operatorPresenceManager = new OperatorPresenceManager(m_needs, this, seams.idleSources);
    m_operatorAuthenticationWatcher =
        new OperatorAuthenticationWatcher(m_needs, m_operatorPresenceManager, this);
    m_syncManager = new SyncManager(m_needs, this);
    // No pointer is kept, because nothing in this class calls the manager after making it.
    new VisitorMonitoringOnOffManager(m_needs, this);
    m_undeliveredCommandReporter = std::make_unique<UndeliveredCommandReporter>(m_needs);
    // Kept so that the destructor detaches the handler from the same network it was set on.
    m_reportingNetwork = m_needs->network();
    if (m_reportingNetwork)
        m_reportingNetwork->setUndeliveredCommandHandler(m_undeliveredCommandReporter.get());
    connect(m_needs->model(), &Model::modelEvent, this, &ControllerImpl::onModelEvent);
}

// This body runs before the members are destroyed, so the network lets go of the reporter while it
// still exists and is not left with a dangling handler.
ControllerImpl::~ControllerImpl()
{
    if (m_reportingNetwork)
        m_reportingNetwork->setUndeliveredCommandHandler(nullptr);
}

const QString& ControllerImpl::testAccountCompanyLogin()
{
    static const QString login = QStringLiteral("quillmere_test");
    return login;
}

void ControllerImpl::changeMyPresenceStatus(bool away)
{
    m_operatorPresenceManager->setAway(away);
}

void ControllerImpl::onSyncEvent(const QList<qint64>& roomIds)
{
    m_syncManager->onSyncEvent(roomIds);
}

// An unknown room id is ignored without a log line, unlike in the operations that send commands.
void ControllerImpl::notifyTyping(qint64 roomId)
{
    if (Room* room = m_needs->model()->roomPool()->findRoomById(roomId))
        TypingManager::getOrCreateInstance(m_needs, room)->onTyping();
}

void ControllerImpl::acceptVisitorCall(qint64 roomId)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
        return;
    }
    Args args;
    args.addInt64(roomId);
    // Status is tested before relation type: a calling or missed room gets ACCEPTVISCALL whatever
    // its relation. Otherwise a monitored room is joined with JOIN_CHAT, while a Talker room or an
    // unhandled relation sends nothing and is not marked as accepted.
    if (room->status() == RoomStatus::VisitorCalling ||
        room->status() == RoomStatus::VisitorMissed) {
        send(QStringLiteral("ACCEPTVISCALL"), args);
    } else if (room->relationType() == RoomRelationType::Monitor) {
        send(QStringLiteral("JOIN_CHAT"), args);
    } else if (room->relationType() == RoomRelationType::Talker) {
        qCritical() << "Room" << roomId << "is already answered";
        return;
    } else {
        qCritical().nospace() << "Unhandled RoomRelationType: "
                              << qUtf8Printable(room->relationType().name());
        return;
    }
    room->setAcceptVisitorCallCommandSent();
}

void ControllerImpl::leaveRoom(qint64 roomId)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
        return;
    }
    // Only a room that is still calling counts as an ignored call; leaving a room in another
    // status adds no warning.
    if (room->status() == RoomStatus::VisitorCalling) {
        const RoomTalker visitor = room->onlineVisitorTalker();
        // Without an online visitor there is no nick name to show, so the warning is skipped, but
        // the room is still left.
        if (!visitor.isNull())
            m_needs->model()->displayEventList()->addWarningDisplayEvent(
                ControllerTexts::visitorCallIgnored().arg(visitor.nickName()));
    }
    // For a proactive room no LEAVEROOM is sent; it is only dropped from the local pool.
    if (!room->isProactive()) {
        Args args;
        args.addInt64(roomId);
        send(QStringLiteral("LEAVEROOM"), args);
    }
    // Done last because the steps above still read the room. It goes at once, without waiting for
    // the server to confirm.
    m_needs->model()->roomPool()->removeRoom(roomId);
}

void ControllerImpl::sendTextMessageToChatServer(const QString& text, qint64 roomId)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().nospace() << "Room not found by roomId=" << roomId;
        return;
    }
    sendTextMessageToRoom(text, room);
    // A listener of the send may have removed the room; ask the pool again.
    if (Room* stillThere = m_needs->model()->roomPool()->findRoomById(roomId))
        TypingManager::getOrCreateInstance(m_needs, stillThere)->onMessageSent();
}

// An ordinary room gets MESSAGE, addressed by room id. A proactive room gets POPUP, addressed by
// the visitor's id instead; both carry the send time and the cut text after that.
void ControllerImpl::sendTextMessageToRoom(const QString& text, Room* room)
{
    // The POPUP path below sets this state, so a second text to the same proactive room is refused
    // for as long as the state lasts.
    if (room->isProactivePending()) {
        qCritical() << "Sending a message to the proactive pending room is prohibited.";
        return;
    }
    if (text.isEmpty())
        return;
    const QString cut = cutTextMessage(text);
    const qint64 sendTime = Clock::currentMSecsSinceEpoch();
    Args args;
    if (!room->isProactive()) {
        args.addInt64(room->roomId());
        args.addInt64(sendTime);
        args.add(cut);
        send(QStringLiteral("MESSAGE"), args);
        return;
    }
    const QString companyLogin = m_needs->companyLogin();
    // Reached only for proactive rooms, so the test account can still write in ordinary ones. The
    // return comes before the room is marked pending, which leaves its state unchanged.
    if (companyLogin == testAccountCompanyLogin()) {
        m_needs->informUser(
            ControllerTexts::chatInvitationIsBlocked(),
            ControllerTexts::chatInvitationFeatureIsBlockedForAccount().arg(companyLogin));
        return;
    }
    // Marked before the send, so that a listener running during the send already sees the state,
    // and so that the room is not touched afterwards, when it may be gone.
    room->setProactivePending();
    args.addInt64(room->proactiveVisitorId());
    args.addInt64(sendTime);
    args.add(cut);
    send(QStringLiteral("POPUP"), args);
}

void ControllerImpl::sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId,
                                                            qint64 textMessageId)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().nospace() << "Room not found by roomId=" << roomId;
        return;
    }
    const TextMessage message = room->textMessagePool()->findTextMessageById(textMessageId);
    // The message pool returns a value, not a pointer, and a null value stands for "not found".
    if (message.isNull()) {
        qCritical().nospace() << "TextMessage not found by textMessageId=" << textMessageId;
        return;
    }
    // Ownership is decided by operator number: a message from the visitor or from another operator
    // is refused.
    if (message.senderOperatorNumber() != m_needs->model()->myOperatorNumber()) {
        qCritical().nospace() << "Can't edit TextMessage that belongs to other user, textMessageId="
                              << textMessageId;
        return;
    }
    Args args;
    args.addInt64(roomId);
    args.addInt64(textMessageId);
    args.add(text);
    send(QStringLiteral("EDIT_MESSAGE"), args);
    // An edit counts as a sent message for the typing manager. The room is looked up again for the
    // same reason as after a new text.
    if (Room* stillThere = m_needs->model()->roomPool()->findRoomById(roomId))
        TypingManager::getOrCreateInstance(m_needs, stillThere)->onMessageSent();
}

void ControllerImpl::sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().nospace() << "Room not found by roomId: " << roomId;
        return;
    }
    if (room->textMessagePool()->findTextMessageById(textMessageId).isNull()) {
        qCritical().nospace() << "TextMessage not found by textMessageId: " << textMessageId;
        return;
    }
    Args args;
    args.addInt64(roomId);
    args.addInt64(textMessageId);
    send(QStringLiteral("DELETE_MESSAGE"), args);
}

void ControllerImpl::sendInvitation(qint64 operatorSessionId, qint64 roomId)
{
    if (!m_needs->model()->operatorPool()->findOperatorBySessionId(operatorSessionId)) {
        qCritical().nospace() << "Operator for invitation not found by sessionId: "
                              << operatorSessionId;
        return;
    }
    if (!m_needs->model()->roomPool()->findRoomById(roomId)) {
        qCritical().nospace() << "Room for invitation not found by roomId: " << roomId;
        return;
    }
    Args args;
    // INVOP takes the session id before the room id. Both are plain 64-bit numbers, so swapping
    // them would compile without complaint.
    args.addInt64(operatorSessionId);
    args.addInt64(roomId);
    send(QStringLiteral("INVOP"), args);
}

void ControllerImpl::sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                                   const QString& languageCode)
{
    Room* room = m_needs->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().nospace() << "Room not found by roomId: " << roomId;
        return;
    }
    // These are the settings the model holds now, while "requested" is the last change sent for
    // this room. With no change on record the two are equal.
    const RoomTranslationSettings& settings = room->translationSettings();
    const RoomTranslationSettings requested =
        m_requestedTranslationSettings.value(roomId, settings);
    if (!settings.isAvailable()) {
        qCritical().nospace() << "Room Translations is not enabled, roomId: " << roomId;
        return;
    }
    if (languageCode.isEmpty()) {
        qCritical().nospace() << "Invalid Language Code: " << roomId;
        return;
    }
    // Compared with the last request and not with the model, which lags until the server answers.
    // Say the model has translation off: switching it on sends a command, and the same choice
    // again is dropped. Switching back off before the answer still sends, although it equals the
    // model, because it differs from the request.
    if (enabled == requested.isEnabled() && languageCode == requested.languageCode())
        return;
    Args args;
    args.addInt64(roomId);
    args.add(languageCode);
    args.addInt64(enabled ? 1 : 0);
    send(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), args);
    m_requestedTranslationSettings.insert(roomId,
                                          RoomTranslationSettings(true, enabled, languageCode));
}

// Once the model reports new settings for a room, or the room is deleted, the recorded request is
// dropped and the next comparison starts from the model again. Removing an id that has no record
// does nothing.
void ControllerImpl::onModelEvent(const ModelEvent& event)
{
    // The cast below is unchecked, so an event type may be added to this condition only if its
    // events derive from RoomIdModelEvent.
    if (event.type() == ModelEventType::RoomTranslationSettingsChanged ||
        event.type() == ModelEventType::RoomDeleted)
        m_requestedTranslationSettings.remove(static_cast<const RoomIdModelEvent&>(event).roomId());
}

ControllerAsyncJob* ControllerImpl::createCannedResponse(const QString& title, const QString& text)
{
    return startWebApiJob(m_webApi->addCannedResponse(webApiLogin(), title, text));
}

ControllerAsyncJob* ControllerImpl::deleteCannedResponse(const QString& cannedResponseIdHash)
{
    return startWebApiJob(m_webApi->deleteCannedResponse(webApiLogin(), cannedResponseIdHash));
}

ControllerAsyncJob* ControllerImpl::updateCannedResponse(const QString& cannedResponseIdHash,
                                                         const QString& title, const QString& text)
{
    return startWebApiJob(
        m_webApi->updateCannedResponse(webApiLogin(), cannedResponseIdHash, title, text));
}

ControllerAsyncJob* ControllerImpl::blockIpAddress(const QString& ipAddress,
                                                   const QString& description)
{
    return startWebApiJob(m_webApi->addIpAddress(webApiLogin(), ipAddress, description));
}

ControllerAsyncJob* ControllerImpl::unblockIpAddress(const QString& ipAddress)
{
    return startWebApiJob(m_webApi->deleteIpAddress(webApiLogin(), ipAddress));
}

ControllerAsyncJob* ControllerImpl::startWebApiJob(const WebApiRequest& request)
{
    // The client goes once the request is over or its job is gone, whichever comes first.
    connect(request.job, &WebApiResponseJob::finished, request.client, &QObject::deleteLater);
    // Both connections can fire for one request; a repeated deleteLater on an object that already
    // awaits deletion has no further effect.
    connect(request.job, &QObject::destroyed, request.client, &QObject::deleteLater);
    // The new object becomes the parent of the request's job. Deleting it early therefore destroys
    // the job too, and the connection above then disposes of the client.
    return new ControllerAsyncJob(request.job, this);
}

// Read from the needs object for each request, so a changed login applies from the next request on
// without listening for loginOptionsChanged here.
WebApiLogin ControllerImpl::webApiLogin() const
{
    return {m_needs->companyLogin(), m_needs->operatorLogin(), m_needs->operatorPassword()};
}

void ControllerImpl::send(const QString& command, const Args& args)
{
    m_needs->network()->sendCommandToServer(command, args);
}

} // namespace controller_impl
