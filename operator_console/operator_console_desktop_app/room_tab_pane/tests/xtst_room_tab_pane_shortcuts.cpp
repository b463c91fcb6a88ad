/*
 * Drives the room tab pane by key presses in a real, active window and checks what follows: the
 * commands recorded by the fake network, the rooms left in the pool, the tabs on screen and the
 * confirmation boxes. The tests build their own fixture, so no rooms or sent commands carry over
 * between them. The usual order is to create the rooms, show and activate the window, set the
 * current room, and only then press the key. The last test adds the menus and the tool bar to the
 * same window and looks for key sequences that are bound twice.
 */
#include "console_room_actions.h"
#include "generous_wait.h"

#include "impl/leave_all_rooms_confirmation_message_box.h"
#include "impl/room_tab.h"
#include "impl/room_tab_list_widget.h"
#include "impl/room_tab_pane_actions.h"
#include "impl/room_tab_pane_impl.h"
#include "impl/room_tabs_section_widget.h"
#include "impl/room_tabs_splitter.h"
#include "room_tab_pane.h"

#include "core_actions.h"
#include "fake_network.h"
#include "left_tool_bar.h"
#include "main_menu_bar.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "test_action_sets.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mbutton/m_button.h"
#include "message_box/m_message_box.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <utility>

namespace {

constexpr qint64 shortcutSessionId = 10;

// A shown, active main window with the pane as its central widget, the
// console's own room actions, and the operator allowed to monitor chats.
struct ShortcutFixture
{
    // The room actions, the login, the permission and the config are in place before the pane is
    // created, so the pane starts from a complete context. The asking flag is written even when
    // false, which keeps the tests independent of the config's own default.
    explicit ShortcutFixture(bool askBeforeClosingRoom = false)
    {
        ViewContext* context = views.context();
        useConsoleRoomActions(context, views.window());
        views.logIn(shortcutSessionId);
        context->model()->myOperatorPermissions()->setMonitorChats(true);
        setConfig([askBeforeClosingRoom](RoomTabPaneConfig& config) {
            config.m_askBeforeClosingRoom = askBeforeClosingRoom;
        });
        // The cast gives the tests access to the implementation's shortcutActions() and content(),
        // so it relies on create() returning a RoomTabPaneImpl.
        pane = static_cast<room_tab_pane_impl::RoomTabPaneImpl*>(
            RoomTabPane::create(context, views.window()));
        views.window()->setCentralWidget(pane);
    }

    // Reads the stored config, changes it and saves it back, so fields that the callback does not
    // touch keep their values. The events are processed before returning, so that work queued by
    // the save is done by the time the test goes on. It runs before the pane exists, from the
    // constructor, and after it, from switchToNextRoom().
    void setConfig(const std::function<void(RoomTabPaneConfig&)>& change) const
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(views.profile());
        change(config);
        config.saveTo(views.profile());
        QCoreApplication::processEvents();
    }

    // Needed before press(): the actions have the window shortcut context, which Qt matches only
    // in the active window. Returns false when the window is not active in time, so callers wrap
    // it in QVERIFY.
    bool showActive() const
    {
        QWidget* window = views.window();
        window->resize(400, 600);
        window->show();
        window->activateWindow();
        // A loaded machine may take more than the default 5 s to activate it.
        return QTest::qWaitForWindowActive(window, generousWaitMs);
    }

    // The key goes to the window, not to the pane, so the action is reached through Qt's shortcut
    // handling, as with a user's key press.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
    {
        QTest::keyClick(views.window(), key, modifiers);
    }

    Model* model() const { return views.context()->model(); }
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }
    // The defaults give an ordinary chat of the operator's own; talker = false makes it a
    // monitored one.
    void createRoom(qint64 roomId, bool talker = true,
                    RoomStatus status = RoomStatus::Regular) const
    {
        model()->roomPool()->createOrUpdateRoom(
            roomId, talker ? RoomRelationType::Talker : RoomRelationType::Monitor,
            QStringLiteral("Room %1").arg(roomId), QString(), status, QString(), true);
    }
    // The room must already exist, as its message pool is used directly. The time is a fixed base
    // in milliseconds plus the minutes, so minute 2 is 60000 ms later than minute 1 and the order
    // of messages does not depend on the clock.
    void addVisitorMessage(qint64 roomId, int minute)
    {
        room(roomId)->textMessagePool()->addTextMessage(
            TextMessage(++m_lastTextMessageId, roomId, 0, Q_INT64_C(1797424440000) + minute * 60000,
                        0, 99, QStringLiteral("Greta"), 0, QStringLiteral("hello"), QString(),
                        TextMessageType::Visitor, 1));
    }
    // The entries are whole commands with their arguments, such as "LEAVEROOM 100", in a list that
    // can be compared in one step.
    QStringList sent(const QString& command) const { return views.network()->sent(command); }
    QList<qint64> roomIds() const { return model()->roomPool()->roomIds(); }
    // The one box of that kind over the window; null when none. By
    // dynamic_cast: the kit's box base has no meta-object of its own.
    template <typename Box>
    Box* box() const
    {
        QList<Box*> boxes;
        for (QWidget* widget : views.window()->findChildren<QWidget*>()) {
            if (auto* box = dynamic_cast<Box*>(widget))
                boxes.append(box);
        }
        // Two or more boxes also give null, so a result that is not null proves there is exactly
        // one.
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }
    // The tabs on screen of the list that shows the room.
    QList<qint64> screenOrderOf(qint64 roomId) const
    {
        auto* splitter = qobject_cast<room_tab_pane_impl::RoomTabsSplitter*>(pane->content());
        // The two sections keep separate lists. The ids are gathered per section, and the whole
        // list is returned from the one that holds the room, in tab order.
        for (auto* section : {splitter->talkerSection(), splitter->monitorSection()}) {
            QList<qint64> ids;
            for (const room_tab_pane_impl::RoomTab* tab : section->listWidget()->tabs())
                ids.append(tab->roomId());
            if (ids.contains(roomId))
                return ids;
        }
        // In neither section, for example after the room was left.
        return {};
    }

    ViewContextFixture views;
    // Owned by the main window once it is the central widget, so the fixture does not delete it.
    room_tab_pane_impl::RoomTabPaneImpl* pane;

private:
    // Raised before use, so the first message gets id 1 and no id repeats within a fixture.
    qint64 m_lastTextMessageId = 0;
};

QString leaveCommand(qint64 roomId)
{
    return QStringLiteral("LEAVEROOM %1").arg(roomId);
}

// Every shortcut of the actions in a menu and its submenus.
void collectMenuShortcuts(const QList<QAction*>& actions, QList<QKeySequence>& into)
{
    for (const QAction* action : actions) {
        // Takes the alternative shortcuts too, not just the primary one, and keeps duplicates,
        // because noShortcutCollides() counts them.
        into += action->shortcuts();
        if (action->menu())
            collectMenuShortcuts(action->menu()->actions(), into);
    }
}

} // namespace

class RoomTabPaneShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the order in which the actions are added to the pane, along with their texts and keys.
    void theFiveActions()
    {
        ShortcutFixture f;
        room_tab_pane_impl::Actions* actions = f.pane->shortcutActions();
        const QList<QAction*> expected{actions->acceptChatAction(), actions->denyChatAction(),
                                       actions->switchToNextRoomAction(),
                                       actions->closeChatAction(), actions->closeAllChatsAction()};
        QCOMPARE(f.pane->actions(), expected);
        QStringList texts;
        QStringList keys;
        for (const QAction* action : expected) {
            texts << action->text();
            // toString() gives the portable form by default, so the expected strings hold on each
            // platform and in each language.
            keys << action->shortcut().toString();
            // With the window context a key works wherever the focus is inside the window, not
            // just within the pane.
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        }
        QCOMPARE(texts, (QStringList{"Accept Chat", "Deny Chat", "Switch To Next Room",
                                     "Close Chat", "Close All Chats"}));
        QCOMPARE(keys, (QStringList{"Ctrl+Shift+A", "Ctrl+Shift+D", "Ctrl+E", "Ctrl+Shift+X",
                                    "Ctrl+Shift+Q"}));
    }

    // Accepting needs a current room with a waiting or missed call for which no accept command has
    // gone out yet. The last three rows each break one of these conditions.
    void acceptChat_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("alreadySent");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("a waiting call") << int(RoomStatus::VisitorCalling) << false << true << true;
        QTest::newRow("a missed call") << int(RoomStatus::VisitorMissed) << false << true << true;
        QTest::newRow("accept already sent")
            << int(RoomStatus::VisitorCalling) << true << true << false;
        QTest::newRow("a chat") << int(RoomStatus::Regular) << false << true << false;
        QTest::newRow("no current room")
            << int(RoomStatus::VisitorCalling) << false << false << false;
    }

    void acceptChat()
    {
        QFETCH(int, status);
        QFETCH(bool, alreadySent);
        QFETCH(bool, current);
        QFETCH(bool, accepts);
        ShortcutFixture f;
        f.createRoom(100, true, RoomStatus(status));
        // Sets the mark on the room without sending anything itself: this row expects an empty
        // list of commands at the end.
        if (alreadySent)
            f.room(100)->setAcceptVisitorCallCommandSent();
        QVERIFY(f.showActive());
        // The id -1 stands for no current room, while room 100 stays in the pool with its call
        // waiting.
        f.views.context()->setCurrentRoomId(current ? 100 : -1);
        f.press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.sent(QStringLiteral("ACCEPTVISCALL")),
                 accepts ? QStringList{QStringLiteral("ACCEPTVISCALL 100")} : QStringList());
    }

    // Denying a call means leaving its room. An ordinary chat is not affected by this key, and
    // with asking on it does not bring up a box either.
    void denyChat_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("a waiting call") << int(RoomStatus::VisitorCalling) << false << true;
        QTest::newRow("a waiting call, asked first")
            << int(RoomStatus::VisitorCalling) << true << true;
        QTest::newRow("a missed call") << int(RoomStatus::VisitorMissed) << false << true;
        QTest::newRow("a chat") << int(RoomStatus::Regular) << false << false;
        QTest::newRow("a chat, asking on") << int(RoomStatus::Regular) << true << false;
    }

    void denyChat()
    {
        QFETCH(int, status);
        QFETCH(bool, ask);
        QFETCH(bool, leaves);
        ShortcutFixture f(ask);
        f.createRoom(100, true, RoomStatus(status));
        // A second room shows that the key leaves the current room and nothing else.
        f.createRoom(200);
        QVERIFY(f.showActive());
        f.views.context()->setCurrentRoomId(100);
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        // A box is expected only when asking is on and the room can be denied. Nothing may be sent
        // while it is open; the click on its first button is what lets the command go.
        if (ask && leaves) {
            QVERIFY(f.sent(QStringLiteral("LEAVEROOM")).isEmpty());
            MMessageBox* box = f.box<MMessageBox>();
            QVERIFY(box);
            // buttons() hands out plain widgets, so the cast is needed to reach click().
            static_cast<MButton*>(box->buttons().first())->click();
        } else {
            QVERIFY(!f.box<MMessageBox>());
        }
        QCOMPARE(f.sent(QStringLiteral("LEAVEROOM")),
                 leaves ? QStringList{leaveCommand(100)} : QStringList());
        QCOMPARE(f.roomIds(), leaves ? QList<qint64>{200} : (QList<qint64>{100, 200}));
        // Checked through room 200, which stays in both cases: its list must have lost the tab of
        // room 100 or still show it first.
        QCOMPARE(f.screenOrderOf(200), leaves ? QList<qint64>{200} : (QList<qint64>{100, 200}));
    }

    // The key closes the operator's own chats; on a monitored chat it sends nothing.
    void closeChat_data()
    {
        QTest::addColumn<bool>("talker");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("a chat of mine") << true << true;
        QTest::newRow("a monitored chat") << false << false;
    }

    void closeChat()
    {
        QFETCH(bool, talker);
        QFETCH(bool, leaves);
        ShortcutFixture f;
        f.createRoom(100, talker);
        QVERIFY(f.showActive());
        f.views.context()->setCurrentRoomId(100);
        f.press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.sent(QStringLiteral("LEAVEROOM")),
                 leaves ? QStringList{leaveCommand(100)} : QStringList());
    }

    // The step goes to the next tab as shown on screen, within the section of the current room,
    // and wraps at the end. The ids in "messages" get their message in the order listed, so {3, 1}
    // makes room 1 the one with the latest.
    void switchToNextRoom_data()
    {
        QTest::addColumn<QList<qint64>>("talkers");
        QTest::addColumn<QList<qint64>>("monitored");
        // Rooms with a visitor's message, the latest last.
        QTest::addColumn<QList<qint64>>("messages");
        QTest::addColumn<bool>("newMessagesFirst");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("next");
        const QList<qint64> three{1, 2, 3};
        QTest::newRow("the next of My Chats")
            << three << QList<qint64>{} << QList<qint64>{} << false << qint64(1) << qint64(2);
        QTest::newRow("from the last of My Chats to the first")
            << three << QList<qint64>{} << QList<qint64>{} << false << qint64(3) << qint64(1);
        // Same messages as in the next rows, but the tabs stay at 1, 2, 3, so the step from 1 goes
        // to 2.
        QTest::newRow("messages do not count with the ordering off")
            << three << QList<qint64>{} << QList<qint64>{3, 1} << false << qint64(1) << qint64(2);
        // On screen: 1, 3, 2.
        QTest::newRow("with the ordering on, the next on screen")
            << three << QList<qint64>{} << QList<qint64>{3, 1} << true << qint64(1) << qint64(3);
        // Room 1 has the latest message and comes first, then 3, then 2 with none. From 2, the
        // last tab, the step wraps to 1.
        QTest::newRow("with the ordering on, from the last on screen to the first")
            << three << QList<qint64>{} << QList<qint64>{3, 1} << true << qint64(2) << qint64(1);
        // Monitored room 7 exists but is in the other section, so the step from 1 comes back to 1.
        QTest::newRow("one room: nothing") << QList<qint64>{1} << QList<qint64>{7}
                                           << QList<qint64>{} << false << qint64(1) << qint64(1);
        // Room 4 is the last of 2 and 4, so the step wraps to 2 and passes over the operator's own
        // rooms 1 and 3.
        QTest::newRow("monitored chats step among themselves")
            << QList<qint64>{1, 3} << QList<qint64>{2, 4} << QList<qint64>{} << false << qint64(4)
            << qint64(2);
    }

    void switchToNextRoom()
    {
        QFETCH(QList<qint64>, talkers);
        QFETCH(QList<qint64>, monitored);
        QFETCH(QList<qint64>, messages);
        QFETCH(bool, newMessagesFirst);
        QFETCH(qint64, current);
        QFETCH(qint64, next);
        ShortcutFixture f;
        // Changed after the pane was built, so the pane has to pick up the new ordering while
        // running.
        f.setConfig([newMessagesFirst](RoomTabPaneConfig& config) {
            config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = newMessagesFirst;
        });
        for (qint64 roomId : talkers)
            f.createRoom(roomId);
        for (qint64 roomId : monitored)
            f.createRoom(roomId, false);
        // Raised before each message, so the first gets minute 1 and later ones are newer.
        int minute = 0;
        for (qint64 roomId : messages)
            f.addVisitorMessage(roomId, ++minute);
        QVERIFY(f.showActive());
        f.views.context()->setCurrentRoomId(current);
        const QList<qint64> onScreen = f.screenOrderOf(current);
        // Checks the row itself against the tabs before the key is pressed. With 1, 3, 2 on screen
        // and 2 current, the index is 2, (2 + 1) % 3 is 0, and the expected room is 1. A failure
        // here points to the tab order, one after the key press to the switching.
        QCOMPARE(onScreen.value((onScreen.indexOf(current) + 1) % onScreen.size()), next);

        f.press(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.views.context()->currentRoomId(), next);
    }

    void closeAllChats_data()
    {
        QTest::addColumn<bool>("ask");
        // Empty: no box; else the button clicked.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("without confirmation") << false << QString() << true;
        QTest::newRow("confirmed") << true << QStringLiteral("Yes") << true;
        QTest::newRow("declined") << true << QStringLiteral("No") << false;
    }

    // Room 2 is monitored and stays in every case, although it is the current one. Rooms 1 and 3
    // are the operator's own and are left together, the waiting call in 3 included.
    void closeAllChats()
    {
        QFETCH(bool, ask);
        QFETCH(QString, answer);
        QFETCH(bool, leaves);
        ShortcutFixture f(ask);
        f.createRoom(1);
        f.createRoom(2, false);
        f.createRoom(3, true, RoomStatus::VisitorCalling);
        QVERIFY(f.showActive());
        f.views.context()->setCurrentRoomId(2);
        f.press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        if (ask) {
            // The key alone must not leave a room while the question is open.
            QVERIFY(f.sent(QStringLiteral("LEAVEROOM")).isEmpty());
            auto* box = f.box<room_tab_pane_impl::LeaveAllRoomsConfirmationMessageBox>();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(),
                     QStringLiteral("Are you sure you want to close all rooms?"));
            QVERIFY(box->html().contains(
                QStringLiteral("<body>Are you sure you want to close all rooms?</body>")));
            // The order matters as well as the content: "Yes" comes first.
            QCOMPARE(box->buttons(), (QList<QWidget*>{box->yesButton(), box->noButton()}));
            QCOMPARE(box->yesButton()->text(), QStringLiteral("Yes"));
            QCOMPARE(box->noButton()->text(), QStringLiteral("No"));
            // The focus goes to "Yes" on the next turn of the event loop.
            QVERIFY(!box->yesButton()->hasFocus());
            QCoreApplication::processEvents();
            QVERIFY(box->yesButton()->hasFocus());
            (answer == QLatin1String("Yes") ? box->yesButton() : box->noButton())->click();
            // An object given to deleteLater() remains a child of the window until its
            // DeferredDelete event is delivered. The test function does not return to an event
            // loop here, so the event is delivered by hand before looking for the box again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!f.box<room_tab_pane_impl::LeaveAllRoomsConfirmationMessageBox>());
        }
        // The commands are compared in order, room 1 before room 3; after "No" there must be none.
        QCOMPARE(f.sent(QStringLiteral("LEAVEROOM")),
                 leaves ? (QStringList{leaveCommand(1), leaveCommand(3)}) : QStringList());
        QCOMPARE(f.roomIds(), leaves ? QList<qint64>{2} : (QList<qint64>{1, 2, 3}));
    }

    // One window with the main menu, the core actions, the current room's
    // actions (in the Room menu) and the left tool bar: each of the five keys
    // is bound once and reaches the pane.
    void noShortcutCollides()
    {
        ShortcutFixture f;
        ViewContext* context = f.views.context();
        // The action sets go into the context before the menu bar and the tool bar are built from
        // it.
        context->setGlobalActions(new TestGlobalActions(context));
        context->setMainWindowActions(new TestMainWindowActions(context));
        context->setCoreActions(CoreActions::create(context, context));
        // A waiting call as the current room, so that accepting and denying have something to act
        // on when the keys are pressed below.
        f.createRoom(100, true, RoomStatus::VisitorCalling);
        f.createRoom(200);
        context->setCurrentRoomId(100);
        f.views.window()->setMenuBar(new MainMenuBar(context, f.views.window()));
        f.views.window()->addToolBar(Qt::LeftToolBarArea, LeftToolBar::create(context, nullptr));

        // A list rather than a set, because the repeats are what is being looked for. It is filled
        // from three sources: the menus, the actions that are children of the window at any depth,
        // and the separate QShortcut objects.
        QList<QKeySequence> bound;
        collectMenuShortcuts(f.views.window()->menuBar()->actions(), bound);
        for (const QAction* action : f.views.window()->findChildren<QAction*>())
            bound += action->shortcuts();
        for (const QShortcut* shortcut : f.views.window()->findChildren<QShortcut*>())
            bound += shortcut->keys();
        // The check would be empty without the other bindings.
        for (const char* other : {"Ctrl+Shift+L", "Ctrl+S", "Ctrl+T"})
            QVERIFY2(bound.contains(QKeySequence(QString::fromLatin1(other))), other);

        room_tab_pane_impl::Actions* actions = f.pane->shortcutActions();
        const QList<QAction*> paneActions{actions->acceptChatAction(), actions->denyChatAction(),
                                          actions->switchToNextRoomAction(),
                                          actions->closeChatAction(),
                                          actions->closeAllChatsAction()};
        // The pane's own binding accounts for the 1. A count of 2 means something else uses the
        // same key, and 0 means the pane's action was not found under the window.
        for (QAction* action : paneActions)
            QCOMPARE(bound.count(action->shortcut()), 1);

        QVERIFY(f.showActive());
        // Must stay in the order of paneActions, since the loop pairs the two lists by index.
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_E, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier}};
        // The keys act on the same rooms one after another, so an earlier key can change what a
        // later one finds. For this reason the trigger is checked and not its effect. Asking is
        // off in this fixture, so denying a call and closing all chats go through without a box in
        // between.
        for (int i = 0; i < paneActions.size(); ++i) {
            // Qt does not trigger an action whose shortcut is ambiguous in the window, so a clash
            // would show up as 0 signals.
            QSignalSpy triggered(paneActions[i], &QAction::triggered);
            f.press(keys[i].first, keys[i].second);
            QCOMPARE(triggered.size(), 1);
        }
    }
};

// Supplies main() with an application object. The .moc include after it is needed because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(RoomTabPaneShortcutsTest)
#include "xtst_room_tab_pane_shortcuts.moc"
