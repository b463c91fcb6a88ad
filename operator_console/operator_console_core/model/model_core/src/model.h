#pragma once

#include "billing_message.h"
#include "model_event.h"
#include "operator_presence_status.h"

#include <QList>
#include <QObject>
#include <QString>

class AccessRestrictionsPool;
class CannedResponsePool;
class DisplayEventList;
class MyOperatorPermissions;
class OperatorPool;
class RoomPool;
class VisitorPool;
class VisitorToRoomRelations;

// Where a visitor chats: nowhere, in a room of this console, or in a room of
// other operators.
class VisitorChatStatus : public ModelEnumeration<VisitorChatStatus>
{
public:
    enum Value : int
    {
        None = 0,
        InMyRoom = 1,
        WithOtherOperators = 2,
    };

    constexpr VisitorChatStatus(Value value = None)
        : ModelEnumeration(value)
    {}
};

// What one profile's operator sees of the account: identity and presence,
// billing notices and the pools of rooms, visitors, canned responses, blocked
// addresses, display events, visitor-to-room relations and permissions. Every
// change of any of them is one model event on modelEvent, delivered before the
// changing call returns. GUI thread only; connect directly.
class Model : public QObject
{
    Q_OBJECT

public:
    explicit Model(QObject* parent = nullptr);
    ~Model() override;

    qint64 myOperatorNumber() const { return m_myOperatorNumber; }
    qint64 myOperatorSessionId() const { return m_myOperatorSessionId; }
    // The operator's nick name as the console state gave it; uploads carry it.
    const QString& myNickName() const { return m_consoleStateText1; }
    const QString& uploadPathSegment() const { return m_uploadPathSegment; }
    OperatorPresenceStatus myPresenceStatus() const { return m_myPresenceStatus; }
    bool isOperatorConsoleStateLoaded() const { return m_isOperatorConsoleStateLoaded; }
    const BillingMessageList& billingMessages() const { return m_billingMessages; }

    // Never null; owned by the model.
    RoomPool* roomPool() const { return m_roomPool; }
    VisitorPool* visitorPool() const { return m_visitorPool; }
    OperatorPool* operatorPool() const { return m_operatorPool; }
    CannedResponsePool* cannedResponsePool() const { return m_cannedResponsePool; }
    AccessRestrictionsPool* accessRestrictionsPool() const { return m_accessRestrictionsPool; }
    DisplayEventList* displayEventList() const { return m_displayEventList; }
    VisitorToRoomRelations* visitorToRoomRelations() const { return m_visitorToRoomRelations; }
    MyOperatorPermissions* myOperatorPermissions() const { return m_myOperatorPermissions; }

    // Back to the state before login; the display events stay.
    void clear();
    // At the start of the console state's loading: clears, then keeps who
    // this operator is.
    void setOperatorConsoleIdentity(qint64 myOperatorNumber, qint64 myOperatorSessionId,
                                    const QString& consoleStateText1,
                                    const QString& uploadPathSegment, bool consoleStateFlag);
    // At its end: loaded, and the own presence taken from the own operator record.
    void onEndOperatorConsoleStateLoading();

    // Announced only when it changes.
    void setMyPresenceStatus(OperatorPresenceStatus status);
    // Announced always.
    void setBillingMessage(const BillingMessageList& billingMessages);

    // Unknown visitors are logged and give None.
    VisitorChatStatus visitorChatStatus(qint64 visitorId) const;
    // A known visitor with neither a pending invitation nor a room.
    bool isVisitorInvitable(qint64 visitorId) const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    qint64 m_myOperatorNumber = 0;
    qint64 m_myOperatorSessionId = 0;
    QString m_consoleStateText1;
    QString m_uploadPathSegment;
    OperatorPresenceStatus m_myPresenceStatus = OperatorPresenceStatus::Offline;
    RoomPool* m_roomPool;
    VisitorPool* m_visitorPool;
    OperatorPool* m_operatorPool;
    CannedResponsePool* m_cannedResponsePool;
    AccessRestrictionsPool* m_accessRestrictionsPool;
    DisplayEventList* m_displayEventList;
    VisitorToRoomRelations* m_visitorToRoomRelations;
    MyOperatorPermissions* m_myOperatorPermissions;
    bool m_isOperatorConsoleStateLoaded = false;
    BillingMessageList m_billingMessages;
    bool m_consoleStateFlag = false;
};

// The "not found" texts of log lines about lookups by id.
namespace ModelUtil {

QString operatorNotFoundMessage(qint64 operatorNumber);
QString roomNotFoundMessage(qint64 roomId);
QString textMessageNotFoundMessage(qint64 textMessageId);
QString visitorNotFoundMessage(qint64 visitorId);

} // namespace ModelUtil
