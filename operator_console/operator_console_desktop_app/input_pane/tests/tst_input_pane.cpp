/*
 * Drives a room's input pane with simulated keys and clicks, then checks the commands recorded by
 * a fake network, the editor's text and the state of the buttons. Each test builds its own
 * fixture, adds rooms or an invitation to it, and makes panes after that. Recorded commands are
 * cleared just before the action under test, so that earlier traffic doesn't count. The message
 * being edited is kept in the view context that the panes share, so an edit is started there and
 * the panes follow by switching between normal and edit mode.
 */
#include "input_pane_test_fixture.h"

#include "impl/input_pane_icons.h"
#include "input_pane.h"
#include "input_pane_texts.h"

#include "controller.h"
#include "room_actions.h"

#include "icons/glyphs.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace input_pane_impl;
using namespace input_pane_test;

namespace pane_test {

// Key events have to go to the text field inside the editor, because that is the widget that
// handles them. The result is null if the editor has no such child, and the typing helpers don't
// check for it.
QTextEdit* textFieldOf(InputPaneImpl* pane)
{
    return pane->textMessageEditor()->findChild<QTextEdit*>();
}

void typeInto(InputPaneImpl* pane, const QString& text)
{
    QTest::keyClicks(textFieldOf(pane), text);
}

void pressEnter(InputPaneImpl* pane)
{
    QTest::keyClick(textFieldOf(pane), Qt::Key_Return);
}

// The commands that went out, without the typing notices.
QStringList sentCommands(FakeNetwork* network)
{
    // Typing notices are a side effect of the keystrokes. Leaving them in would make the exact
    // comparisons of command lists depend on when they go out.
    QStringList names;
    for (const FakeNetwork::Command& command : network->commands())
        if (command.name != QLatin1String("TYPING"))
            names << command.name;
    return names;
}

} // namespace pane_test

class InputPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void enterSends_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("regular") << "regular" << QStringList{"MESSAGE"};
        // Writing to a visitor whose call is waiting or was missed accepts the call first. The
        // lists are compared in order, so the acceptance has to precede the message.
        QTest::newRow("calling") << "visitor-calling" << QStringList{"ACCEPTVISCALL", "MESSAGE"};
        QTest::newRow("missed") << "visitor-missed" << QStringList{"ACCEPTVISCALL", "MESSAGE"};
    }
    void enterSends()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, commands);
        PaneFixture f;
        f.addRoom(roomA, status);
        InputPaneImpl* pane = f.makePane(roomA, true);
        pane_test::typeInto(pane, QStringLiteral("Hello there"));
        f.network()->clearCommands();
        // The editor is empty before the message goes out.
        QStringList sentWhenCleared{QStringLiteral("none")};
        // The starting value "none" is a marker: if the editor never reports an empty text, the
        // list stays {"none"} and the comparison below fails. Otherwise it holds the messages sent
        // up to the moment of clearing.
        connect(pane->textMessageEditor(), &TextMessageEditor::textChanged, pane, [&] {
            if (editorText(pane).isEmpty())
                sentWhenCleared = f.network()->sent(QStringLiteral("MESSAGE"));
        });
        pane_test::pressEnter(pane);
        QCOMPARE(pane_test::sentCommands(f.network()), commands);
        // Counted apart from the list above, to make indexing the first message valid in the
        // checks that follow.
        QCOMPARE(f.network()->sent(QStringLiteral("MESSAGE")).size(), 1);
        QVERIFY(f.network()->sent(QStringLiteral("MESSAGE"))[0].contains(
            QStringLiteral("Hello there")));
        // The space after the room id matters: without it a message to room 1000 would match as
        // well.
        QVERIFY(f.network()->sent(QStringLiteral("MESSAGE"))[0].startsWith(
            QStringLiteral("MESSAGE 100 ")));
        // An empty list shows that the editor was cleared before any message had been recorded.
        QCOMPARE(sentWhenCleared, QStringList());
        QCOMPARE(editorText(pane), QString());
    }

    // The button and the Enter key follow different rules. The button needs at least one character
    // that isn't a space, while Enter sends even three spaces as a message.
    void spacesAloneDisableTheButtonButEnterSends()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        SendTextMessageButton* button = pane->sendTextMessageButton();
        QVERIFY(!button->isEnabled());
        pane_test::typeInto(pane, QStringLiteral("   "));
        QVERIFY(!button->isEnabled());
        f.network()->clearCommands();
        pane_test::pressEnter(pane);
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList{"MESSAGE"});

        // Enter has emptied the editor by now, so this text stands alone. Its surrounding spaces
        // don't keep the button off, since "hi" is between them.
        pane_test::typeInto(pane, QStringLiteral(" hi "));
        QVERIFY(button->isEnabled());
        f.network()->clearCommands();
        button->click();
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList{"MESSAGE"});
        QCOMPARE(editorText(pane), QString());
    }

    void emptyTextSendsNothing()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        f.network()->clearCommands();
        // The signal is emitted directly, which tests the pane's own handling of an empty text
        // whatever the editor does with Enter on an empty field.
        emit pane->textMessageEditor()->sendOrUpdateMessage(QString());
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList());
    }

    // Follows one edit from start to end: the draft is set aside, the message's text takes its
    // place, the changed text goes out as an edit command, and the draft returns.
    void editRoundTrip()
    {
        PaneFixture f;
        f.addRoom(roomA);
        f.addOwnMessage(roomA, 1, QStringLiteral("Helo"));
        InputPaneImpl* pane = f.makePane(roomA, true);
        pane_test::typeInto(pane, QStringLiteral("draft"));
        QVERIFY(pane->sendTextMessageButton()->icon() == Icons::send());

        // Nothing is called on the pane itself. It learns of the edit from the view context, so
        // its mode, text and buttons have to be updated by the time this call returns.
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 1));
        QCOMPARE(pane->mode(), InputPaneImpl::Edit);
        QCOMPARE(editorText(pane), QStringLiteral("Helo"));
        QVERIFY(pane->sendTextMessageButton()->icon() == Glyphs::circleCheckMark());
        QVERIFY(pane->exitEditModeButton()->isVisible());

        // The expected "Helo!" also shows that the cursor is put after the loaded text. With the
        // cursor at the start the result would be "!Helo".
        pane_test::typeInto(pane, QStringLiteral("!"));
        f.network()->clearCommands();
        pane_test::pressEnter(pane);
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList{"EDIT_MESSAGE"});
        QVERIFY(
            f.network()->sent(QStringLiteral("EDIT_MESSAGE"))[0].contains(QStringLiteral("Helo!")));
        QCOMPARE(pane->mode(), InputPaneImpl::Normal);
        // Sending has to end the edit in the context too, not just in the pane, or the context
        // would still name a message that is no longer being edited.
        QVERIFY(f.context()->currentTextMessageEdit().isNull());
        QVERIFY(!pane->exitEditModeButton()->isVisible());
        QVERIFY(pane->sendTextMessageButton()->icon() == Icons::send());
        // The draft typed before the edit is back.
        QCOMPARE(editorText(pane), QStringLiteral("draft"));
    }

    // The room's page is let go during the edit and made again.
    void aPaneMadeAgainGoesOnWithTheEdit_data()
    {
        QTest::addColumn<QString>("typedIntoTheEdit");
        QTest::newRow("nothing typed yet") << "";
        QTest::newRow("a change typed") << "!";
    }
    void aPaneMadeAgainGoesOnWithTheEdit()
    {
        // Neither the draft nor the half-finished edit may live in the pane alone, since the pane
        // is destroyed between the two steps. With "!" typed, the new pane shows "Helo!" and sends
        // "Helo!?"; with nothing typed it shows "Helo" and sends "Helo?".
        QFETCH(QString, typedIntoTheEdit);
        PaneFixture f;
        f.addRoom(roomA);
        f.addOwnMessage(roomA, 1, QStringLiteral("Helo"));
        InputPaneImpl* pane = f.makePane(roomA, true);
        pane_test::typeInto(pane, QStringLiteral("draft"));
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 1));
        pane_test::typeInto(pane, typedIntoTheEdit);
        // Deleting the pane directly also detaches it from its parent widget, so the fixture isn't
        // left with a dangling child. The edit in the context is not ended by this.
        delete pane;

        pane = f.makePane(roomA, true);
        QCOMPARE(pane->mode(), InputPaneImpl::Edit);
        QCOMPARE(editorText(pane), QStringLiteral("Helo") + typedIntoTheEdit);
        QVERIFY(pane->exitEditModeButton()->isVisible());
        f.network()->clearCommands();
        pane_test::typeInto(pane, QStringLiteral("?"));
        pane_test::pressEnter(pane);
        const QStringList edits = f.network()->sent(QStringLiteral("EDIT_MESSAGE"));
        QCOMPARE(edits.size(), 1);
        QVERIFY2(edits[0].contains(QStringLiteral("Helo") + typedIntoTheEdit + QStringLiteral("?")),
                 qPrintable(edits[0]));
        QCOMPARE(pane->mode(), InputPaneImpl::Normal);
        // This draft was typed into the first pane and comes back in the second, so it has
        // outlived the pane it was written in.
        QCOMPARE(editorText(pane), QStringLiteral("draft"));
    }

    // Esc ends an edit only when it is pressed in the editor, whereas the cancel button works
    // wherever the focus is. The "how" column selects the branch taken in the test.
    void cancelling_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("Esc in the editor") << "editor Esc" << true;
        QTest::newRow("Esc elsewhere") << "other Esc" << false;
        QTest::newRow("cancel button, focus elsewhere") << "button" << true;
    }
    void cancelling()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancels);
        PaneFixture f;
        f.addRoom(roomA);
        f.addOwnMessage(roomA, 1, QStringLiteral("Helo"));
        InputPaneImpl* pane = f.makePane(roomA, true);
        // A child added to a window that is already visible stays hidden until it is shown, and a
        // hidden widget can't really take the focus.
        auto* elsewhere = new QLineEdit(&f.window);
        elsewhere->show();
        pane_test::typeInto(pane, QStringLiteral("draft"));
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 1));
        // The spy is created after the edit has begun, so it counts just the change that ends it:
        // one when the edit is cancelled, none when it goes on.
        QSignalSpy changes(f.context(), &ViewContext::currentTextMessageEditChanged);
        f.network()->clearCommands();

        if (how == QLatin1String("editor Esc")) {
            QTest::keyClick(pane_test::textFieldOf(pane), Qt::Key_Escape);
        } else {
            elsewhere->setFocus();
            if (how == QLatin1String("other Esc"))
                QTest::keyClick(elsewhere, Qt::Key_Escape);
            else
                pane->exitEditModeButton()->click();
        }
        QCOMPARE(changes.size(), cancels ? 1 : 0);
        QCOMPARE(pane->mode(), cancels ? InputPaneImpl::Normal : InputPaneImpl::Edit);
        // Cancelling throws away the loaded text and restores the draft. An Esc pressed elsewhere
        // leaves "Helo" in place.
        QCOMPARE(editorText(pane), cancels ? QStringLiteral("draft") : QStringLiteral("Helo"));
        // Leaving an edit is a local matter, so no command may go out in any of the rows.
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList());
    }

    // The context holds one current edit at a time, so starting one in room B ends the one in room
    // A. Pane A has to return to normal although nothing was done in it.
    void editInAnotherRoomLeavesThisOneNormal()
    {
        PaneFixture f;
        f.addRoom(roomA);
        f.addRoom(roomB);
        f.addOwnMessage(roomA, 1, QStringLiteral("in A"));
        f.addOwnMessage(roomB, 2, QStringLiteral("in B"));
        InputPaneImpl* paneA = f.makePane(roomA, true);
        InputPaneImpl* paneB = f.makePane(roomB, true);
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 1));
        QCOMPARE(paneA->mode(), InputPaneImpl::Edit);

        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomB, 2));
        QCOMPARE(paneA->mode(), InputPaneImpl::Normal);
        // No draft was typed in room A before its edit, so there is nothing to restore and the
        // editor is empty.
        QCOMPARE(editorText(paneA), QString());
        QVERIFY(!paneA->exitEditModeButton()->isVisible());
        QCOMPARE(paneB->mode(), InputPaneImpl::Edit);
        QCOMPARE(editorText(paneB), QStringLiteral("in B"));

        // Esc in A's editor leaves B's edit alone.
        QTest::keyClick(pane_test::textFieldOf(paneA), Qt::Key_Escape);
        QCOMPARE(paneB->mode(), InputPaneImpl::Edit);

        // Pane A has to write an ordinary message to its own room while the edit in room B is
        // still open. Sending from A must not end that edit.
        pane_test::typeInto(paneA, QStringLiteral("new"));
        f.network()->clearCommands();
        pane_test::pressEnter(paneA);
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList{"MESSAGE"});
        QVERIFY(f.network()->sent(QStringLiteral("MESSAGE"))[0].startsWith(
            QStringLiteral("MESSAGE 100")));
        QCOMPARE(paneB->mode(), InputPaneImpl::Edit);
    }

    // Each row gives a kind of room, the text put into the editor and the expected state of the
    // controls. A monitored room turns off the editor and both buttons but keeps the tool bar. A
    // pending invitation turns off the tool bar and keeps the cancel button. For a room that
    // doesn't exist all of them are off.
    void buttonStates_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sendEnabled");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("editorEnabled");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<bool>("toolBarEnabled");
        QTest::addColumn<QString>("log");
        // The expected texts come from the same source as the pane's own, so the rows don't depend
        // on the wording.
        const QString sendTheMessage = InputPaneTexts::sendTheMessage();
        QTest::newRow("talker, empty")
            << "talker"
            << "" << false << sendTheMessage << true << true << true << "";
        QTest::newRow("talker, text")
            << "talker"
            << "Hi" << true << sendTheMessage << true << true << true << "";
        QTest::newRow("monitor") << "monitor"
                                 << "" << false << InputPaneTexts::send() << false << false << true
                                 << "";
        QTest::newRow("proactive")
            << "proactive"
            << "Hi" << true << InputPaneTexts::invite() << true << true << true << "";
        QTest::newRow("proactive, pending")
            << "pending"
            << "" << false << InputPaneTexts::waitingForServer() << false << true << false << "";
        QTest::newRow("missing room") << "missing"
                                      << "" << false << InputPaneTexts::send() << false << false
                                      << false << "Room not found by roomId=100.";
    }
    void buttonStates()
    {
        QFETCH(QString, room);
        QFETCH(QString, text);
        QFETCH(bool, sendEnabled);
        QFETCH(QString, toolTip);
        QFETCH(bool, editorEnabled);
        QFETCH(bool, cancelEnabled);
        QFETCH(bool, toolBarEnabled);
        QFETCH(QString, log);
        PaneFixture f;
        qint64 roomId = roomA;
        if (room == QLatin1String("talker") || room == QLatin1String("monitor")) {
            f.addRoom(roomA, QStringLiteral("regular"), room);
        } else if (room != QLatin1String("missing")) {
            // The flag decides between an invitation that can still be written and one that
            // already waits for the server. Both use the proactive room id instead of roomA.
            f.views.openInvitation(7, room == QLatin1String("pending"));
            roomId = Room::proactiveRoomId;
        }
        // Each ignoreMessage() call covers a single message and has to come before it is logged.
        // An expected message that never arrives fails the test, so the count is checked as well.
        if (!log.isEmpty()) {
            // The state watcher, the tool bar and its preview button, both buttons.
            for (int i = 0; i < 5; ++i)
                QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        }
        InputPaneImpl* pane = f.makePane(roomId, true);
        if (!text.isEmpty()) {
            if (!log.isEmpty())
                QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
            pane->insertText(text);
        }
        QCOMPARE(pane->sendTextMessageButton()->isEnabled(), sendEnabled);
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), toolTip);
        QCOMPARE(pane->textMessageEditor()->isEnabled(), editorEnabled);
        QCOMPARE(pane->exitEditModeButton()->isEnabled(), cancelEnabled);
        // The cancel button's tool tip is the same in all rows, even where the button is disabled.
        QCOMPARE(pane->exitEditModeButton()->toolTip(), InputPaneTexts::cancelEdit());
        QCOMPARE(pane->toolBar()->isEnabled(), toolBarEnabled);
    }

    // Sending from a proactive room issues an invitation command instead of an ordinary message
    // and makes the room pending. The same pane has to follow that change, without being made
    // again.
    void invitationGoesPendingWhileShown()
    {
        PaneFixture f;
        f.views.openInvitation(7, false);
        InputPaneImpl* pane = f.makePane(Room::proactiveRoomId, true);
        pane_test::typeInto(pane, QStringLiteral("May I help you?"));
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), InputPaneTexts::invite());
        QVERIFY(pane->toolBar()->isEnabled());
        f.network()->clearCommands();
        pane_test::pressEnter(pane);
        QCOMPARE(pane_test::sentCommands(f.network()), QStringList{"POPUP"});
        // The state of the room is checked before that of the controls, which tells a room that
        // didn't change from a pane that didn't notice.
        QVERIFY(f.room(Room::proactiveRoomId)->isProactivePending());
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), InputPaneTexts::waitingForServer());
        QVERIFY(!pane->sendTextMessageButton()->isEnabled());
        QVERIFY(!pane->textMessageEditor()->isEnabled());
        QVERIFY(!pane->toolBar()->isEnabled());
    }

    // A change of the relation has to reach a pane that already exists: the editor and the cancel
    // button come on, and the tool tip changes to that of a room one can write to.
    void monitorBecomesTalker()
    {
        PaneFixture f;
        f.addRoom(roomA, QStringLiteral("regular"), QStringLiteral("monitor"));
        InputPaneImpl* pane = f.makePane(roomA, true);
        QVERIFY(!pane->textMessageEditor()->isEnabled());
        QVERIFY(!pane->exitEditModeButton()->isEnabled());
        f.room(roomA)->setRelationType(RoomRelationType::Talker);
        QVERIFY(pane->textMessageEditor()->isEnabled());
        QVERIFY(pane->exitEditModeButton()->isEnabled());
        QCOMPARE(pane->sendTextMessageButton()->toolTip(), InputPaneTexts::sendTheMessage());
    }

    void acceptedCallFocusesOnlyTheShownRoom()
    {
        PaneFixture f;
        f.addRoom(roomA, QStringLiteral("visitor-calling"));
        f.addRoom(roomB, QStringLiteral("visitor-calling"));
        InputPaneImpl* paneA = f.makePane(roomA, true);
        InputPaneImpl* paneB = f.makePane(roomB, true);
        auto* elsewhere = new QLineEdit(&f.window);
        elsewhere->show();
        // Both rooms have a waiting call and a pane, so the current room is what tells them apart.
        f.context()->setCurrentRoomId(roomA);

        elsewhere->setFocus();
        // Room B goes first because the focus must still be elsewhere at that point. Accepting A
        // first would move it, and the check for B would prove nothing.
        f.context()->controller()->acceptVisitorCall(roomB);
        QCOMPARE(f.window.focusWidget(), elsewhere);
        f.context()->controller()->acceptVisitorCall(roomA);
        // The focus lands on a widget inside the pane, hence the ancestor test. The window is
        // asked for its focus widget because it can name one even when the window isn't active.
        QVERIFY(paneA->isAncestorOf(f.window.focusWidget()));
        QVERIFY(!paneB->isAncestorOf(f.window.focusWidget()));
    }

    // After "Hello !" the cursor is moved one step left, between the space and the exclamation
    // mark, so "Ann" gives "Hello Ann!". Comparing the whole text also catches a second insertion.
    void insertTextGoesToTheCursorOnce()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        pane_test::typeInto(pane, QStringLiteral("Hello !"));
        QTest::keyClick(pane_test::textFieldOf(pane), Qt::Key_Left);
        // The call goes through the base class, which is how code that knows just the interface
        // inserts text.
        InputPane* face = pane;
        face->insertText(QStringLiteral("Ann"));
        QCOMPARE(editorText(pane), QStringLiteral("Hello Ann!"));
    }

    // The editor's requests carry no room. The pane has to add its room id when passing them on to
    // the view context, so the first argument of each recorded signal is checked.
    void filesAndImagesGoToTheViewContext()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA);
        QSignalSpy files(f.context(), &ViewContext::sendFilesToRoomRequested);
        QSignalSpy images(f.context(), &ViewContext::sendImageToRoomRequested);
        emit pane->textMessageEditor()->sendFiles({QStringLiteral("/tmp/a.txt")});
        QImage image(4, 4, QImage::Format_ARGB32);
        emit pane->textMessageEditor()->sendImage(image);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0][0].toLongLong(), roomA);
        QCOMPARE(files[0][1].toStringList(), QStringList{"/tmp/a.txt"});
        // For the image, the number of requests and the room id are compared, not the pixels,
        // which are never set here.
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0][0].toLongLong(), roomA);
    }
};

QTEST_MAIN(InputPaneTest)
#include "tst_input_pane.moc"
