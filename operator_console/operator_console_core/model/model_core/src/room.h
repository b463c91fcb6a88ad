#pragma once

#include "room_relation_type.h"
#include "room_status.h"
#include "room_talker.h"
#include "room_translation_settings.h"

#include <QObject>
#include <QString>

class Model;
class ModelEvent;
class TextMessagePool;

// One chat room of the account as the console sees it: a chat with a visitor,
// among operators, one the operator only monitors, or the pending proactive
// room of an invitation. Holds the room's status, talkers, typing names,
// translation settings and messages, and works out the name it is shown under.
// Made, owned and removed by the RoomPool only.
class Room : public QObject
{
    Q_OBJECT

public:
    // The largest 64-bit id marks the proactive room.
    static constexpr qint64 proactiveRoomId = 9223372036854775807;
    static constexpr qsizetype maxDepartedTalkers = 100;

    Room(qint64 roomId, RoomRelationType relationType, const QString& name,
         const QString& extraText1, RoomStatus status, const QString& uploadPathSegment,
         qint64 proactiveVisitorId, bool isRoomStateLoaded, Model* model);
    ~Room() override;

    qint64 roomId() const { return m_roomId; }
    RoomRelationType relationType() const { return m_relationType; }
    const QString& name() const { return m_name; }
    const QString& displayName() const { return m_displayName; }
    const QString& extraText1() const { return m_extraText1; }
    TextMessagePool* textMessagePool() const { return m_textMessagePool; }
    RoomStatus status() const { return m_status; }
    const QString& uploadPathSegment() const { return m_uploadPathSegment; }
    qint64 proactiveVisitorId() const { return m_proactiveVisitorId; }
    const QString& typingNickNames() const { return m_typingNickNames; }
    qint64 newIncomingMessagesCount() const { return m_newIncomingMessagesCount; }
    bool isAcceptVisitorCallCommandSent() const { return m_isAcceptVisitorCallCommandSent; }
    bool isRoomStateLoaded() const { return m_isRoomStateLoaded; }
    const RoomTranslationSettings& translationSettings() const { return m_translationSettings; }
    const RoomTalkerList& talkers() const { return m_talkers; }

    bool isProactive() const { return m_roomId == proactiveRoomId; }
    // Only the proactive room can be pending; a pending flag elsewhere is logged.
    bool isProactivePending() const;
    // Once set, the flag stays.
    void setProactivePending();

    void setDisplayData(const QString& name);
    void setExtraText1(const QString& extraText1) { m_extraText1 = extraText1; }
    void setUploadPathSegment(const QString& segment) { m_uploadPathSegment = segment; }
    void setRelationType(RoomRelationType relationType);
    // A missed call, and an accepted one (calling to regular), also go to the display events.
    void setStatus(RoomStatus status);
    // Talkers who left stay, offline, after the online ones: the latest
    // maxDepartedTalkers of them.
    void setOnlineTalkers(const RoomTalkerList& onlineTalkers);
    void setTypingNickNames(const QString& typingNickNames);
    void setTranslationSettings(const RoomTranslationSettings& settings);
    void setRoomStateLoaded();
    void setAcceptVisitorCallCommandSent();

    // Neither announces anything: the count only marks the room as unread.
    void incrementNewIncomingMessagesCount() { ++m_newIncomingMessagesCount; }
    void resetNewIncomingMessagesCount() { m_newIncomingMessagesCount = 0; }

    // The accept command was not sent yet and a visitor is calling or was missed.
    bool canAcceptVisitorCall() const;
    // The first (online) talker who is no operator; null when none.
    RoomTalker visitorTalker() const;
    RoomTalker onlineVisitorTalker() const;
    void updateDisplayName();

    // Set by the pool when the room leaves it: the room then announces nothing
    // more while it waits for its deletion.
    void markRemoved();

    // Grows with each room the pool takes in: rooms compare in pool order by
    // it without a walk over the pool.
    qint64 poolSequence() const { return m_poolSequence; }
    void setPoolSequence(qint64 sequence) { m_poolSequence = sequence; }

signals:
    void modelEvent(const ModelEvent& event);

private:
    QString computeDisplayName() const;
    bool isOperatorSession(qint64 sessionId) const;
    void emitViaRoom(const ModelEvent& event);
    void emitViaModel(const ModelEvent& event);

    qint64 m_roomId;
    RoomRelationType m_relationType;
    bool m_isProactivePending = false;
    QString m_name;
    QString m_displayName;
    QString m_extraText1;
    TextMessagePool* m_textMessagePool;
    RoomStatus m_status;
    QString m_uploadPathSegment;
    qint64 m_proactiveVisitorId;
    QString m_typingNickNames;
    qint64 m_newIncomingMessagesCount = 0;
    qint64 m_poolSequence = 0;
    bool m_isAcceptVisitorCallCommandSent = false;
    bool m_isRoomStateLoaded;
    RoomTranslationSettings m_translationSettings;
    Model* m_model;
    RoomTalkerList m_talkers;
    bool m_isRemoved = false;
};
