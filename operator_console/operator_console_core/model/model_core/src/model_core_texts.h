#pragma once

#include <QString>

// The model's texts for the operator, in the current display language.
class ModelCoreTexts
{
public:
    // Display events of a room's visitor call.
    static const QString& visitorCallAccepted();
    static const QString& visitorCallMissed();
    static const QString& nickname();

    // Appeals when a proactive chat cannot start.
    static const QString& cannotInitiateProactiveChatTitle();
    static const QString& cannotInitiateProactiveChat();
    static const QString& proactiveChatNotPossibleWhenAway();
    static const QString& pleaseChangeConsoleStatusToOnlineFirst();
    static const QString& visitorAlreadyChattingWithOtherOperators();

    // "%1" is the operator's nick name; the presence follows after a blank.
    static const QString& operatorIsNow();
};
