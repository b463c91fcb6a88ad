#pragma once

#include <QString>

// The server events' texts for the operator, in the current display language.
class ChatServerEventHandlerTexts
{
public:
    // "%1" is the visitor's nick name.
    static const QString& visitorIsCalling();
    static const QString& visitorCallAcceptedByOtherOperator();
    static const QString& visitorNickname();
    // The trace in a room of a message the console could not read.
    static const QString& messageTooLarge();
};
