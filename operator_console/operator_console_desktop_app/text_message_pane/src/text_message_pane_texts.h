#pragma once

#include <QList>
#include <QString>

#include <functional>

// The message pane's texts, in the current display language. "%1" is the
// typing nick names as the chat server sent them, or the path of an image
// that could not be saved.
class TextMessagePaneTexts
{
public:
    static const QString& isTyping();
    static const QString& areTyping();
    static const QString& copyMessageText();
    static const QString& copySelection();
    static const QString& saveThisMessageAsCannedResponse();
    static const QString& copyImage();
    static const QString& saveImageAs();
    static const QString& copyLinkAddress();
    static const QString& openLink();
    static const QString& copyChatText();
    static const QString& editMessage();
    static const QString& deleteThisMessage();
    static const QString& messageDeletionConfirmation();
    static const QString& messageWillBePermanentlyDeleted();
    static const QString& proceed();
    static const QString& yes();
    static const QString& no();
    static const QString& cannotSaveImage();
    // "%1" is the number of the room's texts the chat server has not taken yet.
    static const QString& waitingForTheServer();

    // Every text above, for tests that walk them all.
    static QList<std::function<const QString&()>> all();
};
