#pragma once

#include <QList>
#include <QString>

#include <functional>

// The message pane's texts, in the current display language. "%1" is the
// typing nick names as the chat server sent them.
class TextMessagePaneTexts
{
public:
    static const QString& isTyping();
    static const QString& areTyping();

    // Every text above, for tests that walk them all.
    static QList<std::function<const QString&()>> all();
};
