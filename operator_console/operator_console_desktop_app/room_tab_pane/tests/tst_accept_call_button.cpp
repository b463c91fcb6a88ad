/*
 * Runs the call button against a logged-in session and checks its look, the commands it sends and
 * its timing. Each test makes a CallFixture, puts rooms into the model, builds buttons on them and
 * then changes the room or clicks. What comes of it is read from the button, from the current room
 * and from the commands the network recorded. Time is driven by hand: nextLoopTurn lets posted
 * work run, and timers are fired by invoking their signal. The blink style is one instance for the
 * whole process, so its phase carries over from one test to the next.
 */
#include "impl/accept_call_button.h"
#include "impl/accept_call_button_styles.h"
#include "room_tab_pane_texts.h"

#include "fake_network.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace room_tab_pane_impl;

namespace {

constexpr qint64 callRoomId = 300;
constexpr qint64 otherCallRoomId = 400;

// Logged in as session 10; a button's room is made by each test.
struct CallFixture
{
    CallFixture() { views.logIn(10); }

    Model* model() const { return views.context()->model(); }
    // Callers use the result unchecked, so the room has to be created first.
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }
    // The first room made becomes the current one. Tests that need the call to wait in a room that
    // is not current therefore create room 100 before it.
    void createRoom(qint64 roomId, RoomStatus status, RoomRelationType relation)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, relation, QStringLiteral("Visitor"),
                                                QString(), status, QString(), true);
        // The view context picks its current room on the next turn.
        QCoreApplication::processEvents();
    }
    // The operator's choice and the account's permission.
    void setAutoAccept(bool chosen, bool permitted)
    {
        // Reads the stored config first, so that saving it back changes this one option and keeps
        // the others.
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(views.profile());
        config.m_acceptVisitorCallsAutomatically = chosen;
        config.saveTo(views.profile());
        model()->myOperatorPermissions()->setAutoAcceptChats(permitted);
        QCoreApplication::processEvents();
    }
    // Each entry is a whole command with its room, such as "ACCEPTVISCALL 300", so a test can
    // check both how often and for which room it was sent.
    QStringList accepts() const { return views.network()->sent(QStringLiteral("ACCEPTVISCALL")); }
    // The button has a Qt parent and a unique_ptr as well. The pointer must go first, as it does
    // for a local declared after the fixture: the dying button then leaves its parent's child
    // list. The other way round it would be deleted twice.
    std::unique_ptr<AcceptCallButton> button(qint64 roomId = callRoomId)
    {
        return std::make_unique<AcceptCallButton>(roomId, views.context(), &parent);
    }

    ViewContextFixture views;
    QWidget parent;
};

// The next turn of the event loop: what was posted or timed at 0 ms.
void nextLoopTurn()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Moves the shared blink phase on by one without waiting for the interval. A failed check in here
// returns from this helper alone; the calling test goes on.
void blinkStep()
{
    // QTimer::timeout is a private signal and can't be emitted from outside, but it can be invoked
    // by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(AcceptCallButtonBlinkStyle::instance()->timer(), "timeout"));
}

} // namespace

class AcceptCallButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // The status travels as an int and is cast back in the test, so the enum needs no metatype.
    void lookFollowsStatusAndRelation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("monitored");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("blinks");
        const QString accept = RoomTabPaneTexts::acceptCall();
        const QString acceptThis = RoomTabPaneTexts::acceptThisCall();
        const QString join = RoomTabPaneTexts::joinChat();
        const QString joinThis = RoomTabPaneTexts::joinThisChat();
        QTest::newRow("calling") << int(RoomStatus::VisitorCalling) << false << true << accept
                                 << acceptThis << true;
        QTest::newRow("missed") << int(RoomStatus::VisitorMissed) << false << true << accept
                                << acceptThis << true;
        // A waiting call wins over the relation: the monitored room offers to accept, not to join.
        QTest::newRow("calling, monitored")
            << int(RoomStatus::VisitorCalling) << true << true << accept << acceptThis << true;
        QTest::newRow("monitored chat")
            << int(RoomStatus::Regular) << true << true << join << joinThis << false;
        // The text is checked although the button is hidden, because it is set for a regular chat
        // whoever talks in it.
        QTest::newRow("own answered chat")
            << int(RoomStatus::Regular) << false << false << join << joinThis << false;
    }
    void lookFollowsStatusAndRelation()
    {
        QFETCH(int, status);
        QFETCH(bool, monitored);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, blinks);
        CallFixture f;
        // Built on a chat, then the room changes under it.
        f.createRoom(callRoomId, RoomStatus::Regular, RoomRelationType::Talker);
        auto button = f.button();
        // The two changes arrive one after the other. The "calling, monitored" row passes through
        // a monitored chat, with the join text, before the status turns it into a call.
        f.room(callRoomId)
            ->setRelationType(monitored ? RoomRelationType::Monitor : RoomRelationType::Talker);
        f.room(callRoomId)->setStatus(RoomStatus(status));
        // The parent is not shown, so isVisible() would be false in every row; isHidden() tells
        // what the button itself asked for.
        QCOMPARE(!button->isHidden(), visible);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), toolTip);
        // Both styles are single instances, so comparing pointers is enough. The cast gives the
        // two branches of the conditional a common type.
        MButtonStyleBase* expectedStyle =
            blinks ? static_cast<MButtonStyleBase*>(AcceptCallButtonBlinkStyle::instance())
                   : AcceptCallButtonNoBlinkStyle::instance();
        QCOMPARE(button->buttonStyle(), expectedStyle);
        // A button built now looks the same.
        auto later = f.button();
        QCOMPARE(!later->isHidden(), visible);
        QCOMPARE(later->text(), text);
        QCOMPARE(later->buttonStyle(), expectedStyle);
    }

    void clickAcceptsTheCallInItsRoom()
    {
        CallFixture f;
        f.createRoom(100, RoomStatus::Regular, RoomRelationType::Talker);
        f.createRoom(callRoomId, RoomStatus::VisitorCalling, RoomRelationType::Talker);
        // Checked beforehand, or the change of room after the click would prove nothing.
        QCOMPARE(f.views.context()->currentRoomId(), qint64(100));
        auto button = f.button();
        QTest::mouseClick(button.get(), Qt::LeftButton);
        // Accepting by hand also brings the operator to the call, unlike the automatic acceptance
        // tested below.
        QCOMPARE(f.views.context()->currentRoomId(), callRoomId);
        QCOMPARE(f.accepts(), QStringList{QStringLiteral("ACCEPTVISCALL 300")});
    }

    void joiningAMonitoredChatHidesTheButton()
    {
        CallFixture f;
        f.createRoom(callRoomId, RoomStatus::Regular, RoomRelationType::Monitor);
        auto button = f.button();
        QVERIFY(!button->isHidden());
        QTest::mouseClick(button.get(), Qt::LeftButton);
        QCOMPARE(f.views.network()->sent(QStringLiteral("JOIN_CHAT")),
                 QStringList{QStringLiteral("JOIN_CHAT 300")});
        // The test changes the relation itself. It is this change that hides the button: a regular
        // room that is not monitored has nothing to accept or join.
        f.room(callRoomId)->setRelationType(RoomRelationType::Talker);
        QVERIFY(button->isHidden());
    }

    void unknownStatusIsLoggedAndChangesNothing()
    {
        CallFixture f;
        f.createRoom(callRoomId, RoomStatus::VisitorCalling, RoomRelationType::Talker);
        auto button = f.button();
        // One expected message for the status change and one for the direct adjust() below. Each
        // call covers a single message, and an expected message that fails to come fails the test.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled RoomStatus, roomId: 300");
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled RoomStatus, roomId: 300");
        // A value outside the handled ones; the text and visibility set for the call before it
        // have to stay.
        f.room(callRoomId)->setStatus(RoomStatus(9));
        button->adjust();
        QCOMPARE(button->text(), RoomTabPaneTexts::acceptCall());
        QVERIFY(!button->isHidden());
    }

    void automaticAcceptance_data()
    {
        QTest::addColumn<bool>("stillCallingAfterFiveSeconds");
        QTest::newRow("still calling") << true;
        QTest::newRow("answered meanwhile") << false;
    }
    // Follows one automatic acceptance: the button starts hidden, the command goes out on the next
    // loop turn, and the button comes back after five seconds if the visitor is still calling.
    void automaticAcceptance()
    {
        QFETCH(bool, stillCallingAfterFiveSeconds);
        CallFixture f;
        f.createRoom(100, RoomStatus::Regular, RoomRelationType::Talker);
        f.setAutoAccept(true, true);
        f.createRoom(callRoomId, RoomStatus::VisitorCalling, RoomRelationType::Talker);
        auto button = f.button();
        QVERIFY(button->isHidden());
        // Building the button sends nothing yet; the command waits for the next turn.
        QVERIFY(f.accepts().isEmpty());
        QVERIFY(button->readjustTimer()->isActive());
        QVERIFY(button->readjustTimer()->isSingleShot());
        QCOMPARE(button->readjustTimer()->interval(), 5000);

        nextLoopTurn();
        QCOMPARE(f.accepts(), QStringList{QStringLiteral("ACCEPTVISCALL 300")});
        QVERIFY(button->isHidden());
        // The current room stays.
        QCOMPARE(f.views.context()->currentRoomId(), qint64(100));

        if (!stillCallingAfterFiveSeconds)
            f.room(callRoomId)->setStatus(RoomStatus::Regular);
        // Ends the wait of 5000 ms at once instead of sitting through it.
        QVERIFY(QMetaObject::invokeMethod(button->readjustTimer(), "timeout"));
        QCOMPARE(!button->isHidden(), stillCallingAfterFiveSeconds);
        nextLoopTurn();
        // Showing the button again is all the timer may do. A second command here would mean that
        // readjusting accepts the call anew.
        QCOMPARE(f.accepts().size(), 1);
    }

    // Each row fails one of the three conditions: the operator's choice, the account's permission,
    // or a room that is not just monitored.
    void noAutomaticAcceptance_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("monitored");
        QTest::newRow("chosen without permission") << true << false << false;
        QTest::newRow("permitted, not chosen") << false << true << false;
        QTest::newRow("monitored chat") << true << true << true;
    }
    void noAutomaticAcceptance()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, permitted);
        QFETCH(bool, monitored);
        CallFixture f;
        // Set before the button is built, so that it finds both settings in place from the start.
        f.setAutoAccept(chosen, permitted);
        f.createRoom(callRoomId, RoomStatus::VisitorCalling,
                     monitored ? RoomRelationType::Monitor : RoomRelationType::Talker);
        auto button = f.button();
        QVERIFY(!button->isHidden());
        // With no acceptance under way there is nothing to wait for, so the call shows at once.
        QVERIFY(!button->readjustTimer()->isActive());
        nextLoopTurn();
        QVERIFY(f.accepts().isEmpty());
    }

    // The pane builds its tabs anew on every change of permissions: the old
    // and the new button, or a later one, must not accept the call twice.
    void rebuiltButtonsAcceptOnce()
    {
        CallFixture f;
        f.setAutoAccept(true, true);
        f.createRoom(callRoomId, RoomStatus::VisitorCalling, RoomRelationType::Talker);
        auto first = f.button();
        // Both buttons exist before the loop turns, so both could have an acceptance pending. One
        // command for the two means the rule can't rest on a single button's own state.
        auto rebuilt = f.button();
        nextLoopTurn();
        QCOMPARE(f.accepts().size(), 1);
        // The room's status is still VisitorCalling here, so the operator must be able to accept
        // by hand.
        auto afterTheAccept = f.button();
        // Nothing to wait for: it shows the call at once.
        QVERIFY(!afterTheAccept->isHidden());
        QVERIFY(!afterTheAccept->readjustTimer()->isActive());
        nextLoopTurn();
        QCOMPARE(f.accepts().size(), 1);
    }

    void waitingCallsBlinkInStep_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<uint>("on");
        QTest::addColumn<uint>("off");
        // The colours are compared as ARGB. The light ones are opaque (FF), the dark ones have
        // alpha 0x60, which is 96 of 255, and let the ground show through.
        QTest::newRow("light") << false << 0xFFFFD080u << 0xFF80D0FFu;
        QTest::newRow("dark") << true << 0x60FF8000u << 0x600080FFu;
    }
    void waitingCallsBlinkInStep()
    {
        QFETCH(bool, dark);
        QFETCH(uint, on);
        QFETCH(uint, off);
        CallFixture f;
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        // The palette hangs on the buttons' parent. The style gets the button with each colour
        // query, so one shared instance can serve light and dark.
        MPalettePointer::attach(&palette, &f.parent);
        f.createRoom(callRoomId, RoomStatus::VisitorCalling, RoomRelationType::Talker);
        f.createRoom(otherCallRoomId, RoomStatus::VisitorMissed, RoomRelationType::Talker);
        auto first = f.button(callRoomId);
        auto second = f.button(otherCallRoomId);
        AcceptCallButtonBlinkStyle* style = AcceptCallButtonBlinkStyle::instance();
        QVERIFY(style->timer()->isActive());
        QCOMPARE(style->timer()->interval(), 400);
        // An earlier row or a real tick may have left the shared phase either way, so it is
        // brought to "on" first.
        if (!style->isPhaseOn())
            blinkStep();
        QCOMPARE(style->backgroundColor(first.get()).rgba(), on);
        QCOMPARE(style->backgroundColor(second.get()).rgba(), on);
        QCOMPARE(style->textColor(first.get()), palette.text(0));
        // Attached after the step that may have been needed above, so it counts the next step
        // alone: one signal for both buttons.
        QSignalSpy changed(style, &MButtonStyleBase::colorsChanged);
        blinkStep();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(style->backgroundColor(first.get()).rgba(), off);
        QCOMPARE(style->backgroundColor(second.get()).rgba(), off);
        // The join button keeps the second colour.
        f.createRoom(500, RoomStatus::Regular, RoomRelationType::Monitor);
        auto join = f.button(500);
        // Turns the phase back to "on". The waiting call changes with it, while the join button
        // stays on the "off" colour.
        blinkStep();
        QCOMPARE(join->buttonStyle()->backgroundColor(join.get()).rgba(), off);
        QCOMPARE(style->backgroundColor(first.get()).rgba(), on);
    }

    void missingRoomIsLogged()
    {
        CallFixture f;
        // Kept in a named variable because constData() points into it for both calls below.
        const QByteArray notFound = ModelUtil::roomNotFoundMessage(999).toUtf8();
        // Building a button for an unknown room logs the message twice, and each expectation takes
        // one of them.
        QTest::ignoreMessage(QtCriticalMsg, notFound.constData());
        QTest::ignoreMessage(QtCriticalMsg, notFound.constData());
        auto button = f.button(999);
        QVERIFY(button->text().isEmpty());
    }
};

// The test class is defined in this source file, so its moc output is included after it to supply
// the meta-object.
QTEST_MAIN(AcceptCallButtonTest)
#include "tst_accept_call_button.moc"
