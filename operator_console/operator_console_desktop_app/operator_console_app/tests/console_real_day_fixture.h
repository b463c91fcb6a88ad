#pragma once

#include "console_road_fixture.h"

#include "impl/accept_call_button.h"
#include "impl/text_message_content_widget.h"
#include "network.h"
#include "profile.h"
#include "view_context.h"

#include <QSet>

// What an operator meets beyond the quiet main road: several accounts open at
// once, a chat server that breaks off. The same service and application as
// the main road; these helpers find one window among several and read its chat.
namespace console_road {

// The open main window of the profile named `profileName`, or null.
inline MainWindow* mainWindowOf(const QString& profileName)
{
    for (MainWindow* window : mainWindows())
        if (window->viewContext()->profile()->profileName() == profileName)
            return window;
    return nullptr;
}

// The Accept Call button of a calling room in `window`.
inline QWidget* acceptCallButton(QWidget* window)
{
    return visibleWidgets<room_tab_pane_impl::AcceptCallButton>(
               window,
               [](room_tab_pane_impl::AcceptCallButton* button) {
                   return button->text() == QLatin1String("Accept Call");
               })
        .value(0);
}

// The texts of the messages of the room on screen, top to bottom.
inline QStringList shownMessagePlainTexts(QWidget* window)
{
    QStringList texts;
    for (text_message_pane_impl::TextMessageWidget* message : shownMessages(window))
        texts.append(message->contentWidget()->plainText());
    return texts;
}

// Types `text` into the room on screen and sends it with Return.
inline bool typeMessage(QWidget* window, const QString& text)
{
    QTextEdit* editor = messageEditor(window);
    if (!editor)
        return false;
    QTest::mouseClick(editor->viewport(), Qt::LeftButton);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// The texts of the messages the service received, in order: from the first
// account's profile, or with `account` from a further one's.
inline QStringList receivedMessageTexts(const SimulatedServiceProcess& service,
                                        const QString& account = QString())
{
    const QString name = QStringLiteral("MESSAGE");
    QStringList texts;
    for (const ReceivedCommand& command : account.isEmpty()
                                              ? service.receivedCommands(name)
                                              : service.receivedCommandsOf(account, name)) {
        QString text;
        command.args.getString(2, &text);
        texts.append(text);
    }
    return texts;
}

// The frames of the first account's messages with this text that the service
// received, by id: a frame sent again after a reconnect is still one message.
inline QSet<qint64> receivedMessageFrameIds(const SimulatedServiceProcess& service,
                                            const QString& text)
{
    QSet<qint64> ids;
    QRegularExpressionMatchIterator it =
        SimulatedServiceProcess::frameLine(QString()).globalMatch(service.log());
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).startsWith(QLatin1String("MESSAGE ")) &&
            match.captured(2).endsWith(text))
            ids.insert(match.captured(1).toLongLong());
    }
    return ids;
}

} // namespace console_road
