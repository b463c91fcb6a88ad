#include "view_context.h"

#include "chat_server_event_handler.h"
#include "controller.h"
#include "core_actions.h"
#include "global_actions.h"
#include "impl/controller_needs_impl.h"
#include "impl/network_needs_impl.h"
#include "main_window_actions.h"
#include "model.h"
#include "model_event_router.h"
#include "my_operator_permissions.h"
#include "network.h"
#include "network_event.h"
#include "room.h"
#include "room_actions.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "room_to_image_preview_relations.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context_texts.h"
#include "waiting_texts.h"

#include "prime/log_text.h"

#include <QDebug>
#include <QImage>
#include <QTimer>

using namespace view_context_impl;

ViewContext::ViewContext(Profile* profile, QObject* parent)
    : ViewContext(profile, parent, &Network::create)
{}

// Each part needs the ones made before it.
ViewContext::ViewContext(Profile* profile, QObject* parent, const NetworkFactory& createNetwork)
    : QObject(parent)
    , m_profile(profile)
    , m_model(new Model(this))
    , m_network(createNetwork(new NetworkNeedsImpl(profile, this), this))
    , m_controller(
          Controller::create(new ControllerNeedsImpl(profile, m_model, m_network, this), this))
    , m_chatServerEventHandler(new ChatServerEventHandler(m_model, m_controller, m_network, this))
    // Connects to the model before the context does, so it has taken in each
    // model event by the time the context and its listeners see it.
    , m_roomToImagePreviewRelations(new RoomToImagePreviewRelations(this, this))
    , m_waitingTexts(new WaitingTexts(m_model, this))
    , m_modelEventRouter(new ModelEventRouter(m_model, this))
{
    connect(m_model, &Model::modelEvent, this, &ViewContext::onModelEvent);
    // Offline for good: the connection drops what it kept and reports it.
    connect(m_network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent &&
            m_network->networkState() == NetworkState::SteadyOffline)
            m_waitingTexts->forgetAll();
    });
}

ViewContext::~ViewContext()
{
    m_roomActionsByRoomId.clear();
    // Whatever was attached later (actions, watchers) may use the core in its
    // destructor, and the handler and the controller point at the connection
    // and the model.
    disconnect(m_model, nullptr, this, nullptr);
    QList<QPointer<QObject>> children;
    for (QObject* child : this->children())
        children.append(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        delete it->data();
}

void ViewContext::setGlobalActions(GlobalActions* globalActions)
{
    m_globalActions = globalActions;
}

void ViewContext::setCoreActions(CoreActions* coreActions)
{
    m_coreActions = coreActions;
}

void ViewContext::setMainWindowActions(MainWindowActions* mainWindowActions)
{
    m_mainWindowActions = mainWindowActions;
}

GlobalActions* ViewContext::globalActions() const
{
    return m_globalActions;
}

CoreActions* ViewContext::coreActions() const
{
    return m_coreActions;
}

MainWindowActions* ViewContext::mainWindowActions() const
{
    return m_mainWindowActions;
}

Room* ViewContext::currentRoom() const
{
    return m_model->roomPool()->findRoomById(m_currentRoomId);
}

bool ViewContext::isCurrentRoom(const Room* room) const
{
    return room && room->roomId() == m_currentRoomId;
}

void ViewContext::setDraft(qint64 roomId, const QString& text)
{
    if (text.isEmpty())
        m_draftsByRoomId.remove(roomId);
    else
        m_draftsByRoomId.insert(roomId, text);
}

void ViewContext::setCurrentRoomId(qint64 roomId)
{
    // The operator's own choice outranks a room waiting to come back.
    m_roomIdToRestore = -1;
    storeCurrentRoomId(roomId);
}

void ViewContext::storeCurrentRoomId(qint64 roomId)
{
    if (roomId == m_currentRoomId)
        return;
    const qint64 oldRoomId = m_currentRoomId;
    m_currentRoomId = roomId;
    emit currentRoomChanged(roomId, oldRoomId);
    // After the window's own receivers: a tab's tag sees the count they reset.
    m_modelEventRouter->onCurrentRoomChanged(roomId, oldRoomId);
}

void ViewContext::setCurrentViewIndex(CurrentViewIndex index)
{
    if (index == m_currentViewIndex)
        return;
    m_currentViewIndex = index;
    emit currentViewChanged(m_currentViewIndex);
}

CanEditTextMessageResult ViewContext::canEditTextMessage(qint64 roomId, qint64 textMessageId) const
{
    if (m_network->networkState() != NetworkState::LoggedIn ||
        !m_model->isOperatorConsoleStateLoaded())
        return {false, ViewContextTexts::youMustBeLoggedIn()};
    if (!m_model->myOperatorPermissions()->editMessages())
        return {false, ViewContextTexts::optionDisabledForYou()};
    const Room* room = m_model->roomPool()->findRoomById(roomId);
    if (!room) {
        const QString reason = ModelUtil::roomNotFoundMessage(roomId);
        qCritical().noquote() << reason;
        return {false, reason};
    }
    if (room->relationType() != RoomRelationType::Talker || room->isProactivePending())
        return {false, QString()};
    const qint64 mySessionId = m_model->myOperatorSessionId();
    TextMessageList mine;
    for (const TextMessage& message : room->textMessagePool()->textMessages()) {
        if (message.senderSessionId() == mySessionId && message.type() == TextMessageType::Operator)
            mine.append(message);
    }
    const qsizetype index = mine.indexOfTextMessageId(textMessageId);
    if (index == -1 || mine.size() - index > 3)
        return {false, ViewContextTexts::youCanEditThreeLatestTextMessages()};
    return {true, QString()};
}

void ViewContext::setCurrentTextMessageEdit(const CurrentTextMessageEdit& edit)
{
    if (edit == m_currentTextMessageEdit)
        return;
    if (!edit.isNull() && !canEditTextMessage(edit.roomId(), edit.textMessageId()).allowed)
        return;
    const CurrentTextMessageEdit oldEdit = m_currentTextMessageEdit;
    m_currentTextMessageEdit = edit;
    m_currentTextMessageEditText.clear();
    emit currentTextMessageEditChanged(m_currentTextMessageEdit, oldEdit);
}

RoomActions* ViewContext::roomActions(qint64 roomId)
{
    if (RoomActions* cached = m_roomActionsByRoomId.value(roomId))
        return cached;
    RoomActions* created = nullptr;
    emit createRoomActionsRequested(roomId, &created);
    if (!created)
        return nullptr;
    created->setParent(this);
    m_roomActionsByRoomId.insert(roomId, created);
    return created;
}

void ViewContext::leaveAllRooms()
{
    // Only ids: leaving may change the pool under the loop.
    QList<qint64> roomIds;
    for (const Room* room : m_model->roomPool()->roomsByRelationType(RoomRelationType::Talker))
        roomIds.append(room->roomId());
    for (const qint64 roomId : std::as_const(roomIds))
        m_controller->leaveRoom(roomId);
}

void ViewContext::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted: {
        const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).roomId();
        // Its own handler may be on the stack (a leave, a modal file dialog):
        // out of the cache now, deleted once the stack has unwound.
        if (RoomActions* actions = m_roomActionsByRoomId.take(roomId))
            actions->deleteLater();
        // A room cleared by a reset comes back with the next state.
        if (m_model->isOperatorConsoleStateLoaded())
            dropWhatIsKeptForRoom(roomId);
        repickCurrentRoom();
        revalidateCurrentTextMessageEdit();
        break;
    }
    case ModelEventType::RoomCreated:
        onRoomCreated(static_cast<const RoomCreatedModelEvent&>(event).roomId());
        break;
    case ModelEventType::TextMessageDeleted:
        revalidateCurrentTextMessageEdit();
        break;
    case ModelEventType::IsOperatorConsoleStateLoadedUpdated:
        // The login's state is complete: a room not in it does not come back.
        if (m_model->isOperatorConsoleStateLoaded()) {
            m_roomIdToRestore = -1;
            QList<qint64> roomIds = m_draftsByRoomId.keys();
            for (const qint64 roomId : m_waitingTexts->roomIds()) {
                if (!roomIds.contains(roomId))
                    roomIds.append(roomId);
            }
            for (const qint64 roomId : std::as_const(roomIds)) {
                if (!m_model->roomPool()->containsRoomId(roomId))
                    dropWhatIsKeptForRoom(roomId);
            }
        }
        break;
    default:
        break;
    }
}

void ViewContext::repickCurrentRoom()
{
    const RoomPool* pool = m_model->roomPool();
    if (pool->isEmpty()) {
        // A reset (an outage, a login at another chat server) clears the
        // state before the next login brings the rooms back: the room the
        // operator had open is shown again when it returns, not the first
        // one, which may be a call that the next line would accept.
        if (!m_model->isOperatorConsoleStateLoaded()) {
            // A reload cut short by another keeps the room the operator had
            // open, not one picked while waiting for it.
            if (m_currentRoomId != -1 && m_roomIdToRestore == -1)
                m_roomIdToRestore = m_currentRoomId;
        } else {
            m_roomIdToRestore = -1;
        }
        storeCurrentRoomId(-1);
        return;
    }
    if (m_currentRoomId != -1 && pool->containsRoomId(m_currentRoomId))
        return;
    if (pool->containsRoomId(m_roomIdToRestore)) {
        selectCreatedRoom(m_roomIdToRestore);
        return;
    }
    storeCurrentRoomId(pool->rooms().constFirst()->roomId());
}

void ViewContext::onRoomCreated(qint64 roomId)
{
    RoomPool* pool = m_model->roomPool();
    const Room* createdRoom = pool->findRoomById(roomId);
    if (!createdRoom) {
        qCritical() << "createdRoom == nullptr";
        return;
    }
    // The step runs after every other receiver of this event.
    const auto schedule = [this](auto step) {
        QTimer::singleShot(0, Qt::PreciseTimer, this, step);
    };
    const Room* proactiveRoom = pool->findRoomById(Room::proactiveRoomId);
    if (proactiveRoom && proactiveRoom->isProactivePending()) {
        // Whichever room comes while an invitation is pending is its answer.
        pool->removeRoom(Room::proactiveRoomId);
        schedule([this, roomId] { selectCreatedRoom(roomId); });
    } else if (createdRoom->isProactive() || roomId == m_roomIdToRestore) {
        schedule([this, roomId] { selectCreatedRoom(roomId); });
    } else {
        schedule([this] { repickCurrentRoom(); });
    }
}

void ViewContext::selectCreatedRoom(qint64 roomId)
{
    // Gone again within the turn (a clear on going offline): a current id of
    // a room that no longer exists would stay until the next room event.
    if (!m_model->roomPool()->containsRoomId(roomId)) {
        repickCurrentRoom();
        return;
    }
    if (roomId == m_roomIdToRestore)
        m_roomIdToRestore = -1;
    storeCurrentRoomId(roomId);
}

void ViewContext::dropWhatIsKeptForRoom(qint64 roomId)
{
    // The controller reports the room's undelivered texts; a draft has no
    // other place to be seen.
    m_waitingTexts->forget(roomId);
    const QString draft = m_draftsByRoomId.take(roomId);
    if (!draft.isEmpty())
        qWarning().noquote() << QStringLiteral("Draft of room %1 dropped, the room is gone: %2")
                                    .arg(QString::number(roomId), LogText::cut(draft));
}

void ViewContext::revalidateCurrentTextMessageEdit()
{
    const Room* room = m_model->roomPool()->findRoomById(m_currentTextMessageEdit.roomId());
    if (!room || room->textMessagePool()
                     ->findTextMessageById(m_currentTextMessageEdit.textMessageId())
                     .isNull())
        setCurrentTextMessageEdit(CurrentTextMessageEdit());
}

#include "moc_view_context.cpp"
