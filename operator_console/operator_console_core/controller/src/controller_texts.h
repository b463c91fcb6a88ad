#pragma once

#include <QString>

// The controller's texts for the operator, in the current display language;
// "%1" is filled in with QString::arg.
class ControllerTexts
{
public:
    static const QString& chatInvitationIsBlocked();
    // "%1" is the company login.
    static const QString& chatInvitationFeatureIsBlockedForAccount();
    // "%1" is the visitor's nick name.
    static const QString& visitorCallIgnored();
    // Heads the texts that never reached the server, one per line below.
    static const QString& messagesNotDelivered();
    static const QString& messagesNotDeliveredTitle();
    static const QString& messagesNotDeliveredRoomGone();
};
