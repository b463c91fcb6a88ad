/*
 * Keeps one chat room's status, talkers and flags and derives its display name from them. Setters
 * store first and emit afterwards, so listeners read the new state. Changes go out on the room's
 * own signal, except a new display name, which goes out on the model's. Visitors and operators are
 * told apart by looking up session ids in the model's operator pool, so the display name and the
 * call notices depend on what that pool holds.
 */
#include "room.h"

#include "display_event_list.h"
#include "model.h"
#include "model_core_texts.h"
#include "operator_pool.h"
#include "room_model_events.h"
#include "text_message_pool.h"

#include <QDebug>
#include <QSet>

Room::Room(qint64 roomId, RoomRelationType relationType, const QString& name,
           const QString& extraText1, RoomStatus status, const QString& uploadPathSegment,
           qint64 proactiveVisitorId, bool isRoomStateLoaded, Model* model)
    : m_roomId(roomId)
    , m_relationType(relationType)
    , m_name(name)
    , m_displayName(name)
    , m_extraText1(extraText1)
    , m_textMessagePool(new TextMessagePool(model, this))
    , m_status(status)
    , m_uploadPathSegment(uploadPathSegment)
    , m_proactiveVisitorId(proactiveVisitorId)
    , m_isRoomStateLoaded(isRoomStateLoaded)
    , m_model(model)
{
    connect(m_textMessagePool, &TextMessagePool::modelEvent, this, &Room::modelEvent);
}

Room::~Room() = default;

// The flag alone is not enough: set on a room that is not proactive, it is logged and answered
// with false.
bool Room::isProactivePending() const
{
    if (!m_isProactivePending)
        return false;
    if (isProactive())
        return true;
    qCritical() << "Only proactive room can be also proactive pending";
    return false;
}

void Room::setProactivePending()
{
    if (m_isProactivePending)
        return;
    m_isProactivePending = true;
    emitViaRoom(RoomProactivePendingChangedModelEvent(m_roomId));
}

void Room::setDisplayData(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    updateDisplayName();
}

void Room::setRelationType(RoomRelationType relationType)
{
    if (relationType == m_relationType)
        return;
    const RoomRelationType oldRelationType = m_relationType;
    m_relationType = relationType;
    emitViaRoom(RoomRelationTypeChangedModelEvent(m_roomId, relationType, oldRelationType));
}

// Any change to VisitorMissed writes a warning, and VisitorCalling to Regular an info notice.
// VisitorMissed to Regular writes none, though the status event still follows.
void Room::setStatus(RoomStatus status)
{
    if (status == m_status)
        return;
    const RoomStatus oldStatus = m_status;
    m_status = status;
    // Gives "Visitor call missed. Nickname: Ann." or just the sentence when no visitor is online.
    // The return type is spelled out because Qt's string builder, if enabled, gives the
    // concatenation another type than text.
    const auto withNickname = [this](const QString& text) -> QString {
        const RoomTalker visitor = onlineVisitorTalker();
        if (visitor.isNull())
            return text;
        return text + QLatin1Char(' ') + ModelCoreTexts::nickname() + QLatin1Char(' ') +
               visitor.nickName() + QLatin1Char('.');
    };
    if (status == RoomStatus::VisitorMissed) {
        m_model->displayEventList()->addWarningDisplayEvent(
            withNickname(ModelCoreTexts::visitorCallMissed()));
    } else if (oldStatus == RoomStatus::VisitorCalling && status == RoomStatus::Regular) {
        m_model->displayEventList()->addInfoDisplayEvent(
            withNickname(ModelCoreTexts::visitorCallAccepted()));
    }
    emitViaRoom(RoomStatusChangedModelEvent(m_roomId, status, oldStatus));
}

void Room::setOnlineTalkers(const RoomTalkerList& onlineTalkers)
{
    // One line per update: a line per departed talker grew with the day.
    qsizetype offline = 0;
    for (const RoomTalker& talker : std::as_const(m_talkers)) {
        if (!talker.isOnline())
            ++offline;
    }
    if (offline > 0)
        qCritical().noquote() << "Offline talkers:" << offline;
    QSet<qint64> onlineSessionIds;
    onlineSessionIds.reserve(onlineTalkers.size());
    for (const RoomTalker& talker : onlineTalkers)
        onlineSessionIds.insert(talker.sessionId());
    // The newly departed come first among the offline (the online led the old
    // list), so the kept ones are the latest to leave.
    RoomTalkerList talkers = onlineTalkers;
    qsizetype departed = 0;
    // With old talkers A online, B online, C offline and only B in the new list, the result is B
    // online, A offline, C offline. If one departed talker were the limit, C would be dropped.
    for (const RoomTalker& talker : std::as_const(m_talkers)) {
        if (departed == maxDepartedTalkers)
            break;
        if (onlineSessionIds.contains(talker.sessionId()))
            continue;
        // Built anew with the online flag false, since the old record may still say online.
        talkers.append(
            RoomTalker(talker.sessionId(), talker.nickName(), talker.talkerDetails(), false));
        ++departed;
    }
    m_talkers = talkers;
    emitViaRoom(TalkersUpdatedModelEvent(m_roomId));
    // Comes after the talkers are stored, as the name is computed from them. A listener of the
    // talkers event still reads the old display name.
    updateDisplayName();
}

// Emits even for an unchanged text, as setTranslationSettings does for unchanged settings.
void Room::setTypingNickNames(const QString& typingNickNames)
{
    m_typingNickNames = typingNickNames;
    emitViaRoom(TypingNickNamesUpdatedModelEvent(m_roomId));
}

void Room::setTranslationSettings(const RoomTranslationSettings& settings)
{
    m_translationSettings = settings;
    emitViaRoom(RoomTranslationSettingsChangedModelEvent(m_roomId));
}

// No event goes out. A room constructed as loaded also takes the logged branch.
void Room::setRoomStateLoaded()
{
    if (m_isRoomStateLoaded) {
        qCritical() << "m_isRoomStateLoaded already is true.";
        return;
    }
    m_isRoomStateLoaded = true;
}

// Only records that the command was sent, which makes canAcceptVisitorCall false from then on.
void Room::setAcceptVisitorCallCommandSent()
{
    m_isAcceptVisitorCallCommandSent = true;
    emitViaRoom(AcceptVisitorCallCommandSentModelEvent(m_roomId));
}

// A missed call can still be accepted, since only Regular rules it out.
bool Room::canAcceptVisitorCall() const
{
    return !m_isAcceptVisitorCallCommandSent && m_status != RoomStatus::Regular;
}

// Departed visitors count too, but setOnlineTalkers puts the online ones first, so a visitor still
// present is preferred.
RoomTalker Room::visitorTalker() const
{
    for (const RoomTalker& talker : m_talkers) {
        if (!isOperatorSession(talker.sessionId()))
            return talker;
    }
    return RoomTalker();
}

RoomTalker Room::onlineVisitorTalker() const
{
    for (const RoomTalker& talker : m_talkers) {
        if (talker.isOnline() && !isOperatorSession(talker.sessionId()))
            return talker;
    }
    return RoomTalker();
}

// Compares the computed names, so a changed room name stays silent while the operators' names are
// shown instead.
void Room::updateDisplayName()
{
    const QString displayName = computeDisplayName();
    if (displayName == m_displayName)
        return;
    m_displayName = displayName;
    emitViaModel(RoomDisplayNameChangedModelEvent(m_roomId));
}

// Mutes emitViaRoom and emitViaModel; the setters go on storing values.
void Room::markRemoved()
{
    m_isRemoved = true;
}

QString Room::computeDisplayName() const
{
    if (m_status == RoomStatus::VisitorCalling || m_status == RoomStatus::VisitorMissed)
        return m_name;
    if (!visitorTalker().isNull())
        return m_name;
    // Recognizes a visitor's room by its messages even when the visitor is no longer among the
    // talkers.
    for (const TextMessage& message : m_textMessagePool->textMessages()) {
        if (message.type() == TextMessageType::Visitor)
            return m_name;
    }
    // A room among operators is shown under the others' names.
    QStringList nickNames;
    // With the own session 5 and operators 5, 6 "Ann" and 7 "Bob" online, the name is "Ann, Bob".
    // Alone in the room, the operator sees the room's name.
    for (const RoomTalker& talker : m_talkers) {
        if (talker.isOnline() && talker.sessionId() != m_model->myOperatorSessionId())
            nickNames.append(talker.nickName());
    }
    const QString joined = nickNames.join(QLatin1String(", "));
    return joined.isEmpty() ? m_name : joined;
}

// A session the pool does not know counts as a visitor's, so operators have to be in the pool
// before talkers are judged.
bool Room::isOperatorSession(qint64 sessionId) const
{
    return m_model->operatorPool()->findOperatorBySessionId(sessionId) != nullptr;
}

void Room::emitViaRoom(const ModelEvent& event)
{
    if (!m_isRemoved)
        emit modelEvent(event);
}

void Room::emitViaModel(const ModelEvent& event)
{
    if (!m_isRemoved)
        emit m_model->modelEvent(event);
}
