/*
 * Turns the number of a model event type into the name of its event class, mainly for printed
 * events. A single switch maps each enumerator to a literal, and a number without a case drops out
 * of the switch to a fallback that logs it and returns the number as text. The toString() methods
 * of the visitor pool events put this name in front of their payload, and the tests compare the
 * strings exactly, so changing a literal changes printed output as well.
 */
#include "model_event_type.h"

#include <QDebug>

// Each literal is the enumerator plus "ModelEvent", written out by hand: RoomCreated (4) gives
// "RoomCreatedModelEvent". A new enumerator therefore needs its own case here, or it is reported
// as unexpected.
QString ModelEventType::name() const
{
    // There is no default label. Every case returns, so only values without a case get past the
    // switch.
    switch (m_value) {
    case OperatorPoolUpdated:
        return QStringLiteral("OperatorPoolUpdatedModelEvent");
    case BillingMessagesChanged:
        return QStringLiteral("BillingMessagesChangedModelEvent");
    case MyOperatorPresenceStatusChanged:
        return QStringLiteral("MyOperatorPresenceStatusChangedModelEvent");
    case RoomDeleted:
        return QStringLiteral("RoomDeletedModelEvent");
    case RoomCreated:
        return QStringLiteral("RoomCreatedModelEvent");
    case RoomLoaded:
        return QStringLiteral("RoomLoadedModelEvent");
    case RoomDisplayNameChanged:
        return QStringLiteral("RoomDisplayNameChangedModelEvent");
    case RoomRelationTypeChanged:
        return QStringLiteral("RoomRelationTypeChangedModelEvent");
    case RoomStatusChanged:
        return QStringLiteral("RoomStatusChangedModelEvent");
    case RoomProactivePendingChanged:
        return QStringLiteral("RoomProactivePendingChangedModelEvent");
    case VisitorPoolUpdated:
        return QStringLiteral("VisitorPoolUpdatedModelEvent");
    case VisitorPoolLoadingStarted:
        return QStringLiteral("VisitorPoolLoadingStartedModelEvent");
    case VisitorPoolLoadingFinished:
        return QStringLiteral("VisitorPoolLoadingFinishedModelEvent");
    case VisitorMonitoringChanged:
        return QStringLiteral("VisitorMonitoringChangedModelEvent");
    case CannedResponsePoolUpdated:
        return QStringLiteral("CannedResponsePoolUpdatedModelEvent");
    case DisplayEventListUpdated:
        return QStringLiteral("DisplayEventListUpdatedModelEvent");
    case TextMessageCreated:
        return QStringLiteral("TextMessageCreatedModelEvent");
    case TypingNickNamesUpdated:
        return QStringLiteral("TypingNickNamesUpdatedModelEvent");
    case TalkersUpdated:
        return QStringLiteral("TalkersUpdatedModelEvent");
    case AcceptVisitorCallCommandSent:
        return QStringLiteral("AcceptVisitorCallCommandSentModelEvent");
    case CurrentCoBrowserVisitorIdChanged:
        return QStringLiteral("CurrentCoBrowserVisitorIdChangedModelEvent");
    case CoBrowserStateChanged:
        return QStringLiteral("CoBrowserStateChangedModelEvent");
    case VisitorToRoomRelationUpdated:
        return QStringLiteral("VisitorToRoomRelationUpdatedModelEvent");
    case IsOperatorConsoleStateLoadedUpdated:
        return QStringLiteral("IsOperatorConsoleStateLoadedUpdatedModelEvent");
    case AppealToUser:
        return QStringLiteral("AppealToUserModelEvent");
    case VisitorPoolCleared:
        return QStringLiteral("VisitorPoolClearedModelEvent");
    case AccessRestrictionsPoolUpdated:
        return QStringLiteral("AccessRestrictionsPoolUpdatedModelEvent");
    case MyOperatorPermissionsChanged:
        return QStringLiteral("MyOperatorPermissionsChangedModelEvent");
    case TextMessageDeleted:
        return QStringLiteral("TextMessageDeletedModelEvent");
    case TextMessageUpdated:
        return QStringLiteral("TextMessageUpdatedModelEvent");
    case RoomTranslationSettingsChanged:
        return QStringLiteral("RoomTranslationSettingsChangedModelEvent");
    }
    // Reached by numbers that the explicit int constructor lets in, such as 31, which logs
    // "Unexpected m_value: 31". The test expects exactly this text.
    qCritical() << "Unexpected m_value:" << m_value;
    // The caller still gets a non-empty string that tells which number it was.
    return QString::number(m_value);
}
