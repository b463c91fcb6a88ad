#pragma once

#include "model_enumeration.h"

#include <QString>

// The kind of a model event; receivers compare ModelEvent::type() with these.
// 20 and 21 are names only: no event of either kind is ever made.
class ModelEventType : public ModelEnumeration<ModelEventType>
{
public:
    enum Value : int
    {
        OperatorPoolUpdated = 0,
        BillingMessagesChanged = 1,
        MyOperatorPresenceStatusChanged = 2,
        RoomDeleted = 3,
        RoomCreated = 4,
        RoomLoaded = 5,
        RoomDisplayNameChanged = 6,
        RoomRelationTypeChanged = 7,
        RoomStatusChanged = 8,
        RoomProactivePendingChanged = 9,
        VisitorPoolUpdated = 10,
        VisitorPoolLoadingStarted = 11,
        VisitorPoolLoadingFinished = 12,
        VisitorMonitoringChanged = 13,
        CannedResponsePoolUpdated = 14,
        DisplayEventListUpdated = 15,
        TextMessageCreated = 16,
        TypingNickNamesUpdated = 17,
        TalkersUpdated = 18,
        AcceptVisitorCallCommandSent = 19,
        CurrentCoBrowserVisitorIdChanged = 20,
        CoBrowserStateChanged = 21,
        VisitorToRoomRelationUpdated = 22,
        IsOperatorConsoleStateLoadedUpdated = 23,
        AppealToUser = 24,
        VisitorPoolCleared = 25,
        AccessRestrictionsPoolUpdated = 26,
        MyOperatorPermissionsChanged = 27,
        TextMessageDeleted = 28,
        TextMessageUpdated = 29,
        RoomTranslationSettingsChanged = 30,
    };

    constexpr ModelEventType(Value value)
        : ModelEnumeration(value)
    {}
    constexpr explicit ModelEventType(int value)
        : ModelEnumeration(value)
    {}

    // The name of the event class ("RoomCreatedModelEvent"); values outside the
    // table are logged and named by their number.
    QString name() const;
};
