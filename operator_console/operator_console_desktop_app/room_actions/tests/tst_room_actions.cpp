/*
 * Checks the set of actions that one chat room offers: leaving, sending files and images, inviting
 * operators, copying, toggling previews and blocking a visitor. Nearly all cases build a fresh
 * ViewContextFixture, log Ann in with colleagues, create a room, ask for its action set, then
 * change the model or trigger an action. Outcomes are read from the actions themselves, the
 * commands recorded by the fake network, signal spies on the context and message boxes below the
 * fixture's window. Expected log messages must be announced to QTest before the call that logs
 * them. The clipboard and the current language are shared by the whole process, so they are reset
 * between uses.
 */
#include "impl/block_visitor_by_ip_action.h"
#include "impl/block_visitor_by_ip_confirmation_message_box.h"
#include "impl/leave_room_confirmation_message_box.h"
#include "room_actions_texts.h"

#include "fake_network.h"
#include "general_config.h"
#include "model.h"
#include "model_fixtures.h"
#include "my_operator_permissions.h"
#include "name_value_pairs.h"
#include "operator_pool.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "room_status.h"
#include "room_tab_pane_config.h"
#include "room_talker.h"
#include "room_to_image_preview_relations.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "internationalization/tr.h"
#include "mbutton/m_button.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace room_actions_impl;

namespace {

// The number is also spelled out in the "Room not found by roomId=100" check, so the two change
// together.
constexpr qint64 myRoomId = 100;
// Used both for the login and for Ann's entry in the operator pool. That match is what makes
// operator 1 "you" in the invitation tool tips.
constexpr qint64 mySessionId = 10;

// Travels through the data table as an int and is cast back in the test, since it has no metatype
// declaration, unlike InviteChange.
enum class RoomKind
{
    Talker,
    Monitor,
    PendingProactive,
    Missing,
};

// What happens around an invitation into room 100 while Bob is online.
enum class InviteChange
{
    OtherRoomsTalkers,
    OtherRoomCalls,
    OtherRoomArrives,
    OtherRoomLeft,
    // From here on the change makes the invitation impossible. The four values above concern other
    // rooms and must leave room 100's actions untouched.
    BobJoins,
    BobGoesOffline,
    RoomMonitored,
    RoomLeft,
};

// The room's set, made the way the main window makes it.
RoomActions* actionsFor(ViewContextFixture& fixture, qint64 roomId)
{
    // The tests do not delete the returned set, except the one that imitates the deletion of a
    // room while a dialog is open.
    return RoomActions::create(roomId, fixture.context(), fixture.context());
}

// Logged in as Ann (operator 1) with Bob (operator 2, session 20) online.
void logInWithColleague(ViewContextFixture& fixture,
                        OperatorPresenceStatus bobsStatus = OperatorPresenceStatus::Online)
{
    fixture.logIn(mySessionId);
    // The list stands for all operators: later cases call setOperators() again, with Bob changed
    // or left out. Bob's session 20 is repeated in the talkers the tests create, which is how a
    // talker is recognised as operator 2. Cid stays offline, so whether anybody can be invited
    // depends on Bob alone.
    fixture.context()->model()->operatorPool()->setOperators(
        {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
         ModelFixtures::anOperator(2, 20, QStringLiteral("Bob"), bobsStatus),
         ModelFixtures::anOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Offline)});
}

// Callers use the result without a null check, so the room must have been created and not yet
// removed.
Room* roomOf(ViewContextFixture& fixture, qint64 roomId)
{
    return fixture.context()->model()->roomPool()->findRoomById(roomId);
}

template <typename T>
QList<T*> boxesOf(ViewContextFixture& fixture)
{
    // The search covers the whole widget tree below the window and ignores visibility, so a box
    // counts for as long as the object exists.
    return fixture.window()->findChildren<T*>();
}

} // namespace

// Lets QTest store the enum in a data column and QFETCH read it back. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(InviteChange)

class RoomActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test row, so a case that overwrites or clears the clipboard
    // cannot influence the next one. The 4x4 size is checked again where the image is sent.
    void init() { QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32)); }

    // A monitored room allows copying and previews but nothing that acts in the room. A pending
    // proactive invitation can be left and can take another operator, but accepts neither files
    // nor clipboard images. Without a room all of these are off.
    void stateFollowsTheRoom_data()
    {
        struct Row
        {
            const char* name;
            RoomKind kind;
            bool leave;
            bool sendFile;
            bool clipboard;
            bool invite;
            bool copiesAndPreview;
        };
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<bool>("sendFile");
        QTest::addColumn<bool>("clipboard");
        QTest::addColumn<bool>("invite");
        QTest::addColumn<bool>("copiesAndPreview");
        // The five booleans follow the field order of Row, and the stream order below must match
        // the addColumn() order above. "pending proactive" thus reads: leave yes, send file no,
        // clipboard no, invite yes, copies and preview yes.
        for (const Row& row : {
                 Row{"talker", RoomKind::Talker, true, true, true, true, true},
                 Row{"monitor", RoomKind::Monitor, false, false, false, false, true},
                 Row{"pending proactive", RoomKind::PendingProactive, true, false, false, true,
                     true},
                 Row{"missing", RoomKind::Missing, false, false, false, false, false},
             })
            QTest::newRow(row.name) << int(row.kind) << row.leave << row.sendFile << row.clipboard
                                    << row.invite << row.copiesAndPreview;
    }

    void stateFollowsTheRoom()
    {
        QFETCH(int, kind);
        QFETCH(bool, leave);
        QFETCH(bool, sendFile);
        QFETCH(bool, clipboard);
        QFETCH(bool, invite);
        QFETCH(bool, copiesAndPreview);
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        qint64 roomId = myRoomId;
        switch (RoomKind(kind)) {
        case RoomKind::Talker:
            fixture.createRoom(roomId, true);
            break;
        case RoomKind::Monitor:
            fixture.createRoom(roomId, false);
            break;
        case RoomKind::PendingProactive:
            // The pending invitation lives under the fixed id Room::proactiveRoomId, so the action
            // set has to be requested for that id instead of 100.
            fixture.openInvitation(7, true);
            roomId = Room::proactiveRoomId;
            break;
        case RoomKind::Missing: {
            // ignoreMessage() needs the full text, so it is taken from ModelUtil, while the fixed
            // beginning is checked here. An announced message that never arrives fails the test,
            // so the number of announcements below must equal the number of messages logged.
            const QString notFound = ModelUtil::roomNotFoundMessage(roomId);
            QVERIFY(notFound.startsWith(QLatin1String("Room not found by roomId=100")));
            // Leave, send file and clipboard image each say so once.
            for (int i = 0; i < 3; ++i)
                QTest::ignoreMessage(QtCriticalMsg, qPrintable(notFound));
            break;
        }
        }
        RoomActions* actions = actionsFor(fixture, roomId);
        // Gives work queued on the event loop a chance to run before the states are read.
        QCoreApplication::processEvents();

        QCOMPARE(actions->leaveRoomAction()->isEnabled(), leave);
        // Leaving is hidden in a monitored room but merely disabled when the room is missing. For
        // Monitor the expected value is false || false, so hidden; for Missing it is false ||
        // true, so visible.
        QCOMPARE(actions->leaveRoomAction()->isVisible(), leave || kind == int(RoomKind::Missing));
        QCOMPARE(actions->sendFileToRoomAction()->isEnabled(), sendFile);
        QCOMPARE(actions->sendImageFromClipboardAction()->isEnabled(), clipboard);
        QCOMPARE(actions->showOperatorsInvitationListAction()->isEnabled(), invite);
        // Not under the offscreen platform: only X11 lets a program read the screen.
        QVERIFY(!actions->snippingToolAction()->isEnabled());
        QCOMPARE(actions->copyNicknameAction()->isEnabled(), copiesAndPreview);
        QCOMPARE(actions->copyLastMessageAction()->isEnabled(), copiesAndPreview);
        QCOMPARE(actions->toggleRoomImagePreviewAction()->isEnabled(), copiesAndPreview);
        // The permission alone decides.
        QVERIFY(!actions->blockVisitorByIPAction()->isEnabled());
        QCOMPARE(actions->blockVisitorByIPAction()->toolTip(),
                 RoomActionsTexts::optionDisabledForYou());
    }

    // The set is created while the room is monitored and must adapt to the new relation without
    // being created again. No events are processed in between, so the update has to happen within
    // setRelationType().
    void monitoredRoomTakenOverIsReevaluated()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId, false);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QVERIFY(!actions->leaveRoomAction()->isVisible());

        roomOf(fixture, myRoomId)->setRelationType(RoomRelationType::Talker);
        for (QAction* action : {actions->leaveRoomAction(), actions->sendFileToRoomAction(),
                                actions->sendImageFromClipboardAction(),
                                actions->showOperatorsInvitationListAction()})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(actions->leaveRoomAction()->isVisible());
    }

    void deletedRoomDisablesWhatOutlivesIt()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        // The invite action gets an owner separate from the action set, as a row of the invitation
        // list would. It therefore has to watch the room itself and switch off as soon as the room
        // is removed.
        QObject owner;
        QAction* invite = actions->createInviteOperatorToRoomAction(2, &owner);
        QVERIFY(invite->isEnabled());
        fixture.context()->model()->roomPool()->removeRoom(myRoomId);
        QVERIFY(!invite->isEnabled());
    }

    // "possible" is the expected enabled state after the change. Where it stays true, the test
    // also demands that the actions emitted no change at all.
    void invitationFollowsItsOwnRoomOnly_data()
    {
        QTest::addColumn<InviteChange>("change");
        QTest::addColumn<bool>("possible");
        QTest::newRow("another room's talkers change") << InviteChange::OtherRoomsTalkers << true;
        QTest::newRow("another room calls") << InviteChange::OtherRoomCalls << true;
        QTest::newRow("another room arrives") << InviteChange::OtherRoomArrives << true;
        QTest::newRow("another room is left") << InviteChange::OtherRoomLeft << true;
        QTest::newRow("Bob joins the room") << InviteChange::BobJoins << false;
        QTest::newRow("Bob goes offline") << InviteChange::BobGoesOffline << false;
        QTest::newRow("the room becomes monitored") << InviteChange::RoomMonitored << false;
        QTest::newRow("the room is left") << InviteChange::RoomLeft << false;
    }

    // The room's "invite operators" entry and the invitation list's row of
    // Bob follow the events of their room and of the operators; another
    // room's events leave them as they are, without a flicker.
    void invitationFollowsItsOwnRoomOnly()
    {
        QFETCH(InviteChange, change);
        QFETCH(bool, possible);
        constexpr qint64 otherRoomId = 200;
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        fixture.createRoom(otherRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        // The result is not needed. The second set is there so that events of room 200 reach a
        // live set of their own while room 100's actions are being watched.
        actionsFor(fixture, otherRoomId);
        QObject owner;
        QAction* listEntry = actions->showOperatorsInvitationListAction();
        QAction* bobsRow = actions->createInviteOperatorToRoomAction(2, &owner);
        QVERIFY(listEntry->isEnabled());
        QVERIFY(bobsRow->isEnabled());
        // The spies start after the initial state has been checked, so they record just the effect
        // of the change. Switching off and on again would look the same in isEnabled() but would
        // be counted here.
        QSignalSpy listEntryChanges(listEntry, &QAction::changed);
        QSignalSpy bobsRowChanges(bobsRow, &QAction::changed);

        RoomPool* pool = fixture.context()->model()->roomPool();
        // Session 20 identifies this talker as Bob. Put into room 100 he can no longer be invited
        // there; put into room 200 he still can be invited to room 100.
        const RoomTalker bob(20, QStringLiteral("Bob"), TalkerDetails(), true);
        switch (change) {
        case InviteChange::OtherRoomsTalkers:
            roomOf(fixture, otherRoomId)->setOnlineTalkers({bob});
            break;
        case InviteChange::OtherRoomCalls:
            roomOf(fixture, otherRoomId)->setStatus(RoomStatus::VisitorCalling);
            break;
        case InviteChange::OtherRoomArrives:
            fixture.createRoom(300);
            break;
        case InviteChange::OtherRoomLeft:
            pool->removeRoom(otherRoomId);
            break;
        case InviteChange::BobJoins:
            roomOf(fixture, myRoomId)->setOnlineTalkers({bob});
            break;
        case InviteChange::BobGoesOffline:
            // With Bob offline, Ann is the only operator present, so the room's list entry goes
            // off together with Bob's row.
            fixture.context()->model()->operatorPool()->setOperators(
                {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
                 ModelFixtures::anOperator(2, 20, QStringLiteral("Bob"),
                                           OperatorPresenceStatus::Offline)});
            break;
        case InviteChange::RoomMonitored:
            roomOf(fixture, myRoomId)->setRelationType(RoomRelationType::Monitor);
            break;
        case InviteChange::RoomLeft:
            pool->removeRoom(myRoomId);
            break;
        }
        // Read without processing events first, so both actions must have been updated by the time
        // the change call returned.
        QCOMPARE(listEntry->isEnabled(), possible);
        QCOMPARE(bobsRow->isEnabled(), possible);
        // Where the invitation becomes impossible, switching off emits changed() rightly, so the
        // counts are checked just for the other rows.
        if (possible) {
            QCOMPARE(listEntryChanges.count(), 0);
            QCOMPARE(bobsRowChanges.count(), 0);
        }
    }

    void menuKeepsItsOrder()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QMenu menu;
        // The shared actions are added to a menu that the caller owns, so the same set can serve
        // more than one menu.
        actions->addActionsTo(&menu);
        QStringList seen;
        for (QAction* action : menu.actions()) {
            seen.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            // Separators belong to the menu they were made for and disappear with it. Parented to
            // the action set they would pile up with every menu built.
            if (action->isSeparator())
                QCOMPARE(action->parent(), &menu);
        }
        // One list compares order and grouping together, with "-" standing for a separator. "Hide
        // image previews" is the text expected for a room whose previews are shown.
        QCOMPARE(seen, QStringList({"Copy Nickname", "Copy Last Message", "-", "Send file",
                                    "Send image from Clipboard", "Take a screenshot",
                                    "Hide image previews", "-", "Invite operator to current room",
                                    "-", "Leave this room"}));
        // Blocking by IP is not part of this menu and is reached through its own accessor.
        QVERIFY(!menu.actions().contains(actions->blockVisitorByIPAction()));
        QCOMPARE(actions->sendFileToRoomAction()->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
    }

    // A disabled invitation gives its reason in the tool tip: the operator is yourself, is
    // offline, or is in the room already. For an unknown number there is no name to show, so the
    // text stays neutral although the action is disabled.
    void inviteActionExplainsItself_data()
    {
        QTest::addColumn<qint64>("operatorNumber");
        QTest::addColumn<bool>("bobInRoomOnline");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("self") << qint64(1) << false << false
                              << "Cannot invite operator Ann to current room because Ann is you";
        QTest::newRow("offline") << qint64(3) << false << false
                                 << "Cannot invite operator Cid to current room because Cid is "
                                    "Offline";
        QTest::newRow("online in the room")
            << qint64(2) << true << false
            << "Cannot invite operator Bob to current room because Bob is already in current room";
        // Operator Bob is still online here; what has ended is his presence in the room. Having
        // talked there before does not stop him from being invited again.
        QTest::newRow("talker gone offline")
            << qint64(2) << false << true << "Invite operator Bob to current room";
        QTest::newRow("unknown operator")
            << qint64(9) << false << false << "Invite operator to current room";
    }

    void inviteActionExplainsItself()
    {
        QFETCH(qint64, operatorNumber);
        QFETCH(bool, bobInRoomOnline);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        Room* room = roomOf(fixture, myRoomId);
        // Bob talked in the room; he is still there or has left it.
        room->setOnlineTalkers({ModelFixtures::talker(20, QStringLiteral("Bob"))});
        if (!bobInRoomOnline)
            room->setOnlineTalkers({});
        // The talkers are set before the action set exists, so this covers the first evaluation of
        // an invitation. Reactions to later changes are covered by
        // invitationFollowsItsOwnRoomOnly().
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QObject owner;
        QAction* invite = actions->createInviteOperatorToRoomAction(operatorNumber, &owner);
        QCOMPARE(invite->text(), QStringLiteral("Invite"));
        QCOMPARE(invite->isEnabled(), enabled);
        QCOMPARE(invite->toolTip(), toolTip);
    }

    void inviteSendsToTheOperatorsSession()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QObject owner;
        QAction* invite = actions->createInviteOperatorToRoomAction(2, &owner);
        // Drops whatever the login and the room's creation recorded, so the count below belongs to
        // the invitation alone.
        fixture.network()->clearCommands();
        invite->trigger();
        QCOMPARE(fixture.network()->commands().size(), 1);
        // The command has to carry Bob's session 20, not his operator number 2. Neither room id
        // 100 nor Ann's session 10 contains "20", so they cannot satisfy the check by accident.
        QVERIFY2(fixture.network()->sent().first().contains(QLatin1String("20")),
                 qPrintable(fixture.network()->sent().first()));

        // Bob left the company: the action turns itself off.
        fixture.context()->model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann"))});
        QVERIFY(!invite->isEnabled());
    }

    // The numbers are cast to OperatorPresenceStatus in the test and must stay in step with that
    // enum. Away counts as present: Ann plus an away Bob make two, while Ann alone is not enough.
    void invitationListNeedsTwoPresentOperators_data()
    {
        QTest::addColumn<int>("bobsStatus");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("online") << 1 << true;
        QTest::newRow("away") << 3 << true;
        QTest::newRow("offline") << 2 << false;
    }

    void invitationListNeedsTwoPresentOperators()
    {
        QFETCH(int, bobsStatus);
        QFETCH(bool, enabled);
        ViewContextFixture fixture;
        logInWithColleague(fixture, OperatorPresenceStatus(bobsStatus));
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QCOMPARE(actions->showOperatorsInvitationListAction()->isEnabled(), enabled);
        QSignalSpy requests(fixture.context(), &ViewContext::chooseAndInviteOperatorToRoom);
        // Triggered in the disabled case too, where no request may reach the context.
        actions->showOperatorsInvitationListAction()->trigger();
        QCOMPARE(requests.size(), enabled ? 1 : 0);
    }

    void ipAddressIsTakenFromTheDetail_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("address");
        const QString label = QStringLiteral("IP Address:");
        QTest::newRow("list") << label << "1.2.3.4, 5.6.7.8"
                              << "1.2.3.4";
        QTest::newRow("leading blank") << label << " 1.2.3.4"
                                       << "1.2.3.4";
        QTest::newRow("IPv6") << label << "::1"
                              << "::1";
        // The label is compared with its exact case: "address" with a small letter does not match.
        QTest::newRow("other label") << "IP address:"
                                     << "1.2.3.4"
                                     << "";
        QTest::newRow("empty") << label << ""
                               << "";
        QTest::newRow("commas only") << label << ",,"
                                     << "";
        QTest::newRow("no address") << label << "x"
                                    << "";
        QTest::newRow("markup") << label << "1.2.3.4<b>"
                                << "";
    }

    void ipAddressIsTakenFromTheDetail()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, address);
        TalkerDetails details;
        details.add(label, value);
        details.add(QStringLiteral("IP Address:"), QStringLiteral("9.9.9.9"));
        // Only the first pair of the label counts.
        if (label != QLatin1String("IP Address:"))
            address = QStringLiteral("9.9.9.9");
        QCOMPARE(BlockVisitorByIPAction::ipAddressFrom(details), address);

        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        fixture.createRoom(myRoomId);
        // Unlike "details" above, the visitor gets the row's pair alone, so there is no second
        // pair to find when the action is triggered.
        TalkerDetails only;
        only.add(label, value);
        Room* room = roomOf(fixture, myRoomId);
        room->setOnlineTalkers({RoomTalker(500, QStringLiteral("Visitor"), only, true)});
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QVERIFY(actions->blockVisitorByIPAction()->isEnabled());
        // An action without a tool tip of its own shows its text.
        QCOMPARE(actions->blockVisitorByIPAction()->toolTip(),
                 QStringLiteral("Block this visitor by IP"));
        const bool found = label == QLatin1String("IP Address:") && !address.isEmpty();
        if (!found)
            QTest::ignoreMessage(QtCriticalMsg, "IP address not found");
        // The action is enabled even if no address can be found. That is discovered on triggering,
        // which then logs the error and opens no box.
        actions->blockVisitorByIPAction()->trigger();
        const auto boxes = boxesOf<BlockVisitorByIPConfirmationMessageBox>(fixture);
        QCOMPARE(boxes.size(), found ? 1 : 0);
        if (found)
            QCOMPARE(boxes.first()->addressLabel()->text(), address);
    }

    void blockNeedsARoomAndAVisitor()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        // The room was created without talkers, so there is no visitor whose address could be
        // looked up.
        QTest::ignoreMessage(QtCriticalMsg, "Talker not found");
        actions->blockVisitorByIPAction()->trigger();
        fixture.context()->model()->roomPool()->removeRoom(myRoomId);
        // A set made for a room that is gone follows the permission alone.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable(ModelUtil::roomNotFoundMessage(myRoomId)));
        RoomActions* gone = actionsFor(fixture, myRoomId);
        QVERIFY(gone->blockVisitorByIPAction()->isEnabled());
        // This shorter message comes from triggering the block action. The three announced above,
        // which name the room id, are logged while the set is being created.
        QTest::ignoreMessage(QtCriticalMsg, "Room not found");
        gone->blockVisitorByIPAction()->trigger();
        QVERIFY(boxesOf<BlockVisitorByIPConfirmationMessageBox>(fixture).isEmpty());
    }

    // The same set must follow the permission in both directions, and the explaining tool tip has
    // to return when the permission is withdrawn.
    void permissionTogglesTheBlockAction()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        MyOperatorPermissions* permissions = fixture.context()->model()->myOperatorPermissions();
        permissions->setBlockVisitors(true);
        QVERIFY(actions->blockVisitorByIPAction()->isEnabled());
        permissions->setBlockVisitors(false);
        QVERIFY(!actions->blockVisitorByIPAction()->isEnabled());
        QCOMPARE(actions->blockVisitorByIPAction()->toolTip(),
                 RoomActionsTexts::optionDisabledForYou());
    }

    void leaveAsksWhenTheProfileWantsIt_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::newRow("ask") << true;
        QTest::newRow("at once") << false;
    }

    void leaveAsksWhenTheProfileWantsIt()
    {
        QFETCH(bool, ask);
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        // The config is read, changed in one field and saved back, so the profile's other settings
        // keep their values.
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(fixture.profile());
        config.m_askBeforeClosingRoom = ask;
        config.saveTo(fixture.profile());
        RoomActions* actions = actionsFor(fixture, myRoomId);
        fixture.network()->clearCommands();
        actions->leaveRoomAction()->trigger();
        // The two outcomes exclude each other. With the question enabled, a box appears and
        // nothing is sent until it is answered; without it, the command goes out at once.
        QCOMPARE(boxesOf<LeaveRoomConfirmationMessageBox>(fixture).size(), ask ? 1 : 0);
        QCOMPARE(fixture.network()->commands().size(), ask ? 0 : 1);
    }

    void leaveBoxFocusesYesAndLeavesOnlyAnExistingRoom_data()
    {
        QTest::addColumn<bool>("roomRemains");
        QTest::newRow("room remains") << true;
        QTest::newRow("room vanished") << false;
    }

    void leaveBoxFocusesYesAndLeavesOnlyAnExistingRoom()
    {
        QFETCH(bool, roomRemains);
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        fixture.window()->show();
        // The box deletes itself once answered. The QPointer turns null at that moment, which is
        // how the test can tell.
        QPointer<LeaveRoomConfirmationMessageBox> box =
            new LeaveRoomConfirmationMessageBox(myRoomId, fixture.context());
        QCOMPARE(box->windowTitle(), RoomActionsTexts::areYouSureYouWantToCloseThisRoom());
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->yesButton()->text(), QStringLiteral("Yes"));
        QCOMPARE(box->noButton()->text(), QStringLiteral("No"));
        box->show();
        // show() alone does not move the focus; it reaches the Yes button when the event loop next
        // runs. Code that relies on the focus has to wait for that.
        QVERIFY(fixture.window()->focusWidget() != box->yesButton());
        QCoreApplication::processEvents();
        QCOMPARE(fixture.window()->focusWidget(), box->yesButton());

        if (!roomRemains)
            fixture.context()->model()->roomPool()->removeRoom(myRoomId);
        // Cleared after the removal, so that only commands caused by the click are counted.
        fixture.network()->clearCommands();
        box->yesButton()->click();
        // processEvents() would not deliver a deletion posted at the same event loop level, so the
        // deferred deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        // If the room vanished while the question was open, Yes still closes the box but sends no
        // leave command.
        QCOMPARE(fixture.network()->commands().size(), roomRemains ? 1 : 0);
    }

    // Answering No closes and deletes the box just as Yes does, but sends nothing.
    void noLeavesTheRoomAlone()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        QPointer<LeaveRoomConfirmationMessageBox> box =
            new LeaveRoomConfirmationMessageBox(myRoomId, fixture.context());
        fixture.network()->clearCommands();
        box->noButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        QVERIFY(fixture.network()->commands().isEmpty());
    }

    // A remembered folder that no longer exists is replaced by the home folder as the starting
    // point. Accepting stores the chosen file's folder, whereas cancelling leaves the stored path
    // as it was.
    void sendFileStartsInTheRememberedFolder_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("accept");
        QTest::newRow("remembered, accepted") << true << true;
        QTest::newRow("vanished, accepted") << false << true;
        QTest::newRow("remembered, cancelled") << true << false;
    }

    void sendFileStartsInTheRememberedFolder()
    {
        QFETCH(bool, folderExists);
        QFETCH(bool, accept);
        QTemporaryDir remembered;
        QTemporaryDir other;
        QString rememberedPath = remembered.path();
        if (!folderExists) {
            // The subfolder is never created, so the stored path points to nothing while its
            // parent exists.
            rememberedPath += QStringLiteral("/gone");
        }
        // The file lies outside the remembered folder, so accepting must visibly change the stored
        // path.
        const QString file = other.filePath(QStringLiteral("note.txt"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        GeneralConfig config = GeneralConfig::getFrom(fixture.profile());
        config.m_sendFileDirPath = rememberedPath;
        config.saveTo(fixture.profile());
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QSignalSpy sent(fixture.context(), &ViewContext::sendFilesToRoomRequested);

        QString startFolder;
        // trigger() does not return until the modal dialog closes. The timer is therefore started
        // beforehand and fires inside the dialog's own event loop, while the locals captured by
        // reference are still alive.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            startFolder = dialog->directory().absolutePath();
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(other.path());
            dialog->selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        actions->sendFileToRoomAction()->trigger();

        QCOMPARE(startFolder,
                 folderExists ? QDir(rememberedPath).absolutePath() : QDir::homePath());
        const QString now = GeneralConfig::getFrom(fixture.profile()).m_sendFileDirPath;
        if (!accept) {
            QCOMPARE(sent.size(), 0);
            QCOMPARE(now, rememberedPath);
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).toLongLong(), myRoomId);
        QCOMPARE(sent.first().at(1).toStringList(), QStringList{file});
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make equal folders differ as text.
        QCOMPARE(QDir(now).canonicalPath(), QDir(other.path()).canonicalPath());
    }

    // The room and its action set disappear while the file dialog is still open. The handler
    // waiting for the dialog must not use the set afterwards, yet the chosen files are still
    // requested for the room.
    void sendFileSurvivesTheRoomGoingDuringTheDialog()
    {
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("note.txt"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        // Guards the action whose trigger() is still running when the set is deleted; it must be
        // null once the call returns.
        QPointer<QAction> action = actions->sendFileToRoomAction();
        QSignalSpy sent(fixture.context(), &ViewContext::sendFilesToRoomRequested);
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // As the context does on the room's deletion.
            fixture.context()->model()->roomPool()->removeRoom(myRoomId);
            delete actions;
            dialog->setDirectory(other.path());
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        action->trigger();
        QVERIFY(!action);
        // The request carries the id; its handler looks the room up again.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).toLongLong(), myRoomId);
    }

    void copyActionsFillTheClipboard()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        actions->copyNicknameAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), roomOf(fixture, myRoomId)->displayName());
        // No message yet: the clipboard is emptied.
        actions->copyLastMessageAction()->trigger();
        // Text left over from the nickname would be mistaken for a last message, so copying
        // without one leaves no text behind.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void clipboardImageIsSentOnlyWhenThere()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QSignalSpy sent(fixture.context(), &ViewContext::sendImageToRoomRequested);
        actions->sendImageFromClipboardAction()->trigger();
        QCOMPARE(sent.size(), 1);
        // The second signal argument is the image. Its size matches the one that init() put on the
        // clipboard.
        QCOMPARE(sent.first().at(1).value<QImage>().size(), QSize(4, 4));
        QGuiApplication::clipboard()->clear();
        QTest::ignoreMessage(QtCriticalMsg, "No image in clipboard");
        actions->sendImageFromClipboardAction()->trigger();
        // Still one in total: with an empty clipboard the action logs an error and sends nothing
        // more.
        QCOMPARE(sent.size(), 1);
    }

    void previewToggleFollowsTheRelations()
    {
        ViewContextFixture fixture;
        logInWithColleague(fixture);
        fixture.createRoom(myRoomId);
        RoomActions* actions = actionsFor(fixture, myRoomId);
        QAction* toggle = actions->toggleRoomImagePreviewAction();
        // The starting state is read rather than assumed, so the test holds for either default.
        const bool shown =
            fixture.context()->roomToImagePreviewRelations()->isImagePreviewShown(myRoomId);
        QCOMPARE(toggle->text(), shown ? QStringLiteral("Hide image previews")
                                       : QStringLiteral("Show image previews"));
        // The text names what the next click will do. If previews are shown at first, it goes from
        // "Hide" to "Show" on this trigger, and back to "Hide" when the relation is restored
        // below.
        toggle->trigger();
        QCOMPARE(toggle->text(), shown ? QStringLiteral("Show image previews")
                                       : QStringLiteral("Hide image previews"));
        // A change made elsewhere.
        fixture.context()->roomToImagePreviewRelations()->setImagePreviewShown(myRoomId, shown);
        QCOMPARE(toggle->text(), shown ? QStringLiteral("Hide image previews")
                                       : QStringLiteral("Show image previews"));
    }

    void everyTextExistsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(Tr::English);
        QTest::newRow("Russian") << int(Tr::Russian);
        QTest::newRow("Chinese") << int(Tr::Chinese);
        QTest::newRow("German") << int(Tr::German);
        QTest::newRow("French") << int(Tr::French);
    }

    void everyTextExistsInEveryLanguage()
    {
        QFETCH(int, language);
        // The English texts are collected first, as the reference for placeholders and to name a
        // text that turns out empty in another language.
        Tr::setCurrentLanguageId(Tr::English);
        QStringList english;
        for (const auto& text : RoomActionsTexts::all())
            english.append(text());
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        int index = 0;
        // The entries are functions that look up the text for the current language when called, so
        // the same list yields translations after the switch. The order is the same in both
        // passes, which lets "index" pair each text with its English counterpart.
        for (const auto& text : RoomActionsTexts::all()) {
            QVERIFY2(!text().isEmpty(), qPrintable(english.at(index)));
            // The placeholders survive translation.
            QCOMPARE(text().count(QLatin1String("%1")),
                     english.at(index).count(QLatin1String("%1")));
            ++index;
        }
        // A language without texts falls back to English.
        Tr::setCurrentLanguageId(Tr::Spanish);
        QCOMPARE(RoomActionsTexts::leaveThisRoom(), QStringLiteral("Leave this room"));
        // The language is shared by the process, and other cases compare against English literals.
        Tr::setCurrentLanguageId(Tr::English);
    }
};

// Provides main(), which creates the application object and runs the private slots. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file instead of a
// header.
QTEST_MAIN(RoomActionsTest)
#include "tst_room_actions.moc"
