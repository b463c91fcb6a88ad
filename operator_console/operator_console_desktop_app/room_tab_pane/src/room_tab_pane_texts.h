#pragma once

#include <QList>
#include <QString>

#include <functional>

// The room tab pane's texts, in the current display language.
class RoomTabPaneTexts
{
public:
    static const QString& myChats();
    static const QString& monitoredChats();
    static const QString& acceptCall();
    static const QString& acceptThisCall();
    static const QString& joinChat();
    static const QString& joinThisChat();
    // Before the operator's own last message on a room tab; %1 is the message.
    static const QString& youPrefixedMessage();

    // Every text above, for tests that walk them all.
    static QList<std::function<const QString&()>> all();
};
