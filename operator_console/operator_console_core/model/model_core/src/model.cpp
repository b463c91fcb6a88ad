/*
 * Joins the pools into one account state, passes their events on to a single signal and answers
 * questions that need several pools at once. A loading runs in order: setOperatorConsoleIdentity
 * clears and stores who the operator is, the pools are filled, and
 * onEndOperatorConsoleStateLoading then looks up the own record by the stored session id. That
 * lookup fails if the identity or the operators come later.
 */
#include "model.h"

#include "access_restrictions_pool.h"
#include "account_model_events.h"
#include "canned_response_pool.h"
#include "display_event_list.h"
#include "my_operator_permissions.h"
#include "operator_pool.h"
#include "room_pool.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include <QDebug>

Model::Model(QObject* parent)
    : QObject(parent)
    , m_roomPool(new RoomPool(this))
    , m_visitorPool(new VisitorPool(this))
    , m_operatorPool(new OperatorPool(this))
    , m_cannedResponsePool(new CannedResponsePool(this))
    , m_accessRestrictionsPool(new AccessRestrictionsPool(this))
    , m_displayEventList(new DisplayEventList(this))
    , m_visitorToRoomRelations(new VisitorToRoomRelations(this))
    , m_myOperatorPermissions(new MyOperatorPermissions(this))
{
    // The access restrictions and the permissions are not connected here because they emit on the
    // model's signal themselves; a connection would have nothing to pass on.
    connect(m_roomPool, &RoomPool::modelEvent, this, &Model::modelEvent);
    connect(m_operatorPool, &OperatorPool::modelEvent, this, &Model::modelEvent);
    connect(m_cannedResponsePool, &CannedResponsePool::modelEvent, this, &Model::modelEvent);
    connect(m_displayEventList, &DisplayEventList::modelEvent, this, &Model::modelEvent);
    clear();
}

// The pools go as children, without events.
Model::~Model() = default;

// Listeners run in the middle of this. They already see the identity, presence and loaded flag
// reset, while pools further down the list may still hold old entries.
void Model::clear()
{
    m_isOperatorConsoleStateLoaded = false;
    m_myOperatorNumber = 0;
    m_myOperatorSessionId = 0;
    m_consoleStateText1.clear();
    m_uploadPathSegment.clear();
    m_myPresenceStatus = OperatorPresenceStatus::Offline;
    m_billingMessages.clear();
    emit modelEvent(BillingMessagesChangedModelEvent());
    m_roomPool->clear();
    m_visitorPool->clear();
    // This writes an offline notice for each operator not yet offline, so it relies on the display
    // event list being left alone.
    m_operatorPool->clear();
    m_cannedResponsePool->clear();
    m_visitorToRoomRelations->clear();
    m_accessRestrictionsPool->clear();
    m_myOperatorPermissions->clear();
}

void Model::setOperatorConsoleIdentity(qint64 myOperatorNumber, qint64 myOperatorSessionId,
                                       const QString& consoleStateText1,
                                       const QString& uploadPathSegment, bool consoleStateFlag)
{
    // Must come first, since clearing would wipe the identity stored below.
    clear();
    m_myOperatorNumber = myOperatorNumber;
    m_myOperatorSessionId = myOperatorSessionId;
    m_consoleStateText1 = consoleStateText1;
    m_uploadPathSegment = uploadPathSegment;
    m_consoleStateFlag = consoleStateFlag;
}

void Model::onEndOperatorConsoleStateLoading()
{
    // A second call without a clear in between is refused, so the loaded event goes out once per
    // loading.
    if (m_isOperatorConsoleStateLoaded) {
        qCritical() << "Quillmere Console state is already loaded";
        return;
    }
    m_isOperatorConsoleStateLoaded = true;
    emit modelEvent(IsOperatorConsoleStateLoadedUpdatedModelEvent());
    const Operator* me = m_operatorPool->findOperatorBySessionId(m_myOperatorSessionId);
    // The model stays loaded in this case and keeps the presence it had.
    if (!me) {
        qCritical() << "Operator not found by m_myOperatorSessionId=" << m_myOperatorSessionId;
        return;
    }
    setMyPresenceStatus(me->presenceStatus());
}

void Model::setMyPresenceStatus(OperatorPresenceStatus status)
{
    if (status == m_myPresenceStatus)
        return;
    m_myPresenceStatus = status;
    emit modelEvent(MyOperatorPresenceStatusChangedModelEvent());
}

void Model::setBillingMessage(const BillingMessageList& billingMessages)
{
    m_billingMessages = billingMessages;
    emit modelEvent(BillingMessagesChangedModelEvent());
}

// The relation gives the room id and the room pool decides whose room it is: for a visitor related
// to room 12, InMyRoom if the pool contains 12, otherwise WithOtherOperators.
VisitorChatStatus Model::visitorChatStatus(qint64 visitorId) const
{
    if (!m_visitorPool->containsVisitor(visitorId)) {
        qCritical() << "Visitor not found by visitorId=" << visitorId;
        return VisitorChatStatus::None;
    }
    qint64 roomId = 0;
    if (!m_visitorToRoomRelations->roomIdOfVisitor(visitorId, &roomId))
        return VisitorChatStatus::None;
    return m_roomPool->containsRoomId(roomId) ? VisitorChatStatus::InMyRoom
                                              : VisitorChatStatus::WithOtherOperators;
}

// Unlike visitorChatStatus, an unknown visitor is an ordinary false here, with no log line.
bool Model::isVisitorInvitable(qint64 visitorId) const
{
    return m_visitorPool->containsVisitor(visitorId) &&
           !m_roomPool->findProactiveRoomForVisitor(visitorId) &&
           !m_visitorToRoomRelations->roomOfVisitor(visitorId);
}

namespace {

// The prefix is read as Latin-1. "Room not found by roomId=" with 42 gives "Room not found by
// roomId=42."
QString notFoundMessage(const char* prefix, qint64 id)
{
    return QLatin1String(prefix) + QString::number(id) + QLatin1Char('.');
}

} // namespace

QString ModelUtil::operatorNotFoundMessage(qint64 operatorNumber)
{
    return notFoundMessage("Operator not found by operatorNumber=", operatorNumber);
}

QString ModelUtil::roomNotFoundMessage(qint64 roomId)
{
    return notFoundMessage("Room not found by roomId=", roomId);
}

QString ModelUtil::textMessageNotFoundMessage(qint64 textMessageId)
{
    return notFoundMessage("TextMessage not found by textMessageId=", textMessageId);
}

QString ModelUtil::visitorNotFoundMessage(qint64 visitorId)
{
    return notFoundMessage("Visitor not found by visitorId=", visitorId);
}
