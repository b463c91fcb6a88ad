/*
 * Qt Test checks of the edit and delete actions on the operator's own messages: when each is
 * enabled, which tool tip explains a disabled one, and what triggering leads to. A test builds an
 * OwnFixture, sets permissions or the network state through it, then makes an action, the context
 * menu or the confirmation box. Results are read back from the view context's current edit or from
 * the commands the fake network holds. The delete action does not hand out its box, so the box is
 * looked up among all widgets of the application, which is why deferred deletions are flushed
 * between tests.
 */
#include "impl/my_operator_text_message_actions.h"
#include "impl/text_message_delete_confirm_dialog.h"
#include "impl/text_message_widgets_context_menu.h"

#include "message_list_fixture.h"

#include "fake_network.h"
#include "my_operator_permissions.h"
#include "network_state.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"

#include <QAbstractButton>
#include <QApplication>

using namespace text_message_pane_impl;
using namespace message_pane_test;
using message_list_test::ShownList;

namespace own_actions_test {

constexpr qint64 monitoredRoom = 300;

// Four own messages in room 100, one in a room only monitored; editing and
// deleting allowed.
struct OwnFixture
{
    // Messages 1 to 4 are sent at 1000 to 4000 ms, so a higher id is also a later message and 4 is
    // the latest. Both permissions start as granted; a test about a missing one has to take it
    // away itself.
    OwnFixture()
    {
        for (qint64 id = 1; id <= 4; ++id)
            f.add(messageOf(id, TextMessageType::Operator, myNumber, "mine", id * 1000));
        // The room is created before message 5, which is addressed to it.
        f.views.createRoom(monitoredRoom, false);
        f.add(messageOf(5, TextMessageType::Operator, myNumber, "watched", 0, monitoredRoom));
        permissions()->setEditMessages(true);
        permissions()->setDeleteMessages(true);
    }

    MyOperatorPermissions* permissions() const { return f.model()->myOperatorPermissions(); }

    TextMessageDeleteConfirmDialog* openDialog(qint64 id)
    {
        // The action is a local and is gone when this method returns, while the tests go on using
        // the box. The box therefore has to work without the action that opened it.
        MyOperatorTextMessageDeleteAction action(f.context(), roomA, id, nullptr);
        // The lookup on the next line works because trigger() returns with the box still open. A
        // box that ran its own event loop would block the test here.
        action.trigger();
        return dialog();
    }

    static TextMessageDeleteConfirmDialog* dialog()
    {
        // Takes the first box found, in no particular order, so at most one may exist when this is
        // called. Gives null when there is none, which callers check with QVERIFY.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* box = dynamic_cast<TextMessageDeleteConfirmDialog*>(widget))
                return box;
        }
        return nullptr;
    }

    static QAbstractButton* button(TextMessageDeleteConfirmDialog* box, const QString& text)
    {
        // Buttons are told apart by their caption, so a changed caption gives null here.
        for (QWidget* widget : box->buttons()) {
            auto* b = qobject_cast<QAbstractButton*>(widget);
            if (b && b->text() == text)
                return b;
        }
        return nullptr;
    }

    PaneFixture f;
};

// A row shows no tool tip of its own where the action's is its text, which
// is what an action gives for an empty one.
QString shownToolTip(const QAction* action)
{
    return action->toolTip() == action->text() ? QString() : action->toolTip();
}

} // namespace own_actions_test

// Each test has its own fixture on the stack, so permissions, rooms and recorded commands start
// afresh. What outlives a test is the application's set of widgets.
class OwnMessageActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // deleteLater() takes effect when its event is delivered, and nothing here runs an event loop
    // between tests. Without this, dialog() could return a box of the test before.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void editEnabledAndToolTip_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<qint64>("message");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        const QString admin = "This option is currently disabled for you and can be enabled by "
                              "the account admin";
        // The first column names a state to set up; it is empty where the room and the message
        // alone decide. Both rows with a state use message 4, the latest, so its age cannot be
        // what disables the action.
        QTest::newRow("logged out") << "logged out" << roomA << qint64(4) << false
                                    << "You must be logged in to perform this action";
        QTest::newRow("no permission") << "no permission" << roomA << qint64(4) << false << admin;
        // Message 5 is alone in its room and editing is allowed, so the room is the reason left,
        // and this case has no tool tip.
        QTest::newRow("monitored room")
            << "" << own_actions_test::monitoredRoom << qint64(5) << false << "";
        // Of 1 to 4 the three latest are 2, 3 and 4, so 1 is the first to fall outside the limit.
        QTest::newRow("fourth latest")
            << "" << roomA << qint64(1) << false << "You can edit three latest text messages";
        for (qint64 id = 2; id <= 4; ++id)
            QTest::addRow("latest but %d", int(4 - id)) << "" << roomA << id << true << "";
    }
    void editEnabledAndToolTip()
    {
        QFETCH(QString, situation);
        QFETCH(qint64, room);
        QFETCH(qint64, message);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        own_actions_test::OwnFixture o;
        if (situation == "logged out")
            o.f.views.network()->setState(NetworkState::SteadyOffline);
        else if (situation == "no permission")
            o.permissions()->setEditMessages(false);
        // Made after the state is set, so this checks what the action works out when constructed.
        // Changes during its life are covered by permissionGrantedWhileTheMenuIsOpen().
        MyOperatorTextMessageEditAction action(o.f.context(), room, message, nullptr);
        QCOMPARE(action.text(), "Edit message");
        QCOMPARE(action.isEnabled(), enabled);
        QCOMPARE(own_actions_test::shownToolTip(&action), toolTip);

        // Triggered in the disabled rows too: there the context must still have no current edit.
        action.trigger();
        const CurrentTextMessageEdit edit = o.f.context()->currentTextMessageEdit();
        QCOMPARE(edit.isNull(), !enabled);
        if (enabled) {
            QCOMPARE(edit.roomId(), room);
            QCOMPARE(edit.textMessageId(), message);
        }
    }

    void permissionGrantedWhileTheMenuIsOpen()
    {
        own_actions_test::OwnFixture o;
        o.permissions()->setEditMessages(false);
        o.permissions()->setDeleteMessages(false);
        ShownList shown(o.f.context());
        TextMessageWidget* latest = shown.list()->findTextMessageWidget(4);
        // bubbleRect() is in the message's own coordinates while the menu takes a point of the
        // list, hence the mapping. The centre of the bubble makes message 4 the one the menu is
        // about.
        const QPoint point = latest->mapTo(shown.list(), latest->bubbleRect().center());
        TextMessageWidgetsContextMenu menu(roomA, o.f.context(), shown.list(), point);
        QAction* edit = nullptr;
        QAction* remove = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->text() == "Edit message")
                edit = action;
            else if (action->text() == "Delete this message")
                remove = action;
        }
        QVERIFY(edit && remove);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(own_actions_test::shownToolTip(remove),
                 "This option is currently disabled for you and can be "
                 "enabled by the account admin");

        // Granted one at a time, to show that each action follows its own permission and that the
        // same QAction objects change while the menu exists.
        o.permissions()->setEditMessages(true);
        QVERIFY(edit->isEnabled());
        QCOMPARE(own_actions_test::shownToolTip(edit), QString());
        QVERIFY(!remove->isEnabled());
        o.permissions()->setDeleteMessages(true);
        QVERIFY(remove->isEnabled());
        QCOMPARE(own_actions_test::shownToolTip(remove), QString());
    }

    void deleteAnyOwnMessageWhileAllowed()
    {
        own_actions_test::OwnFixture o;
        // The oldest too: deleting is not limited to the latest.
        MyOperatorTextMessageDeleteAction action(o.f.context(), roomA, 1, nullptr);
        QCOMPARE(action.text(), "Delete this message");
        QVERIFY(action.isEnabled());
        QCOMPARE(own_actions_test::shownToolTip(&action), QString());
    }

    void confirmationBox()
    {
        own_actions_test::OwnFixture o;
        TextMessageDeleteConfirmDialog* box = o.openDialog(2);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), "Message deletion confirmation");
        // Two lines.
        QVERIFY2(box->html().contains("<div>The message will be permanently deleted for all chat "
                                      "participants.</div><div>Proceed?</div>"),
                 qPrintable(box->html()));
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(qobject_cast<QAbstractButton*>(box->buttons().at(0))->text(), "Yes");
        QCOMPARE(qobject_cast<QAbstractButton*>(box->buttons().at(1))->text(), "No");
        // Scaled by the box's own DPI, so the expected width holds on any screen.
        QCOMPARE(box->sizeHint().width(), DpiInfo(box).scaled(375));
    }

    void noSendsNothingYesSendsOneDelete()
    {
        own_actions_test::OwnFixture o;
        FakeNetwork* network = o.f.views.network();
        // Commands sent while the fixture was set up must not count.
        network->clearCommands();

        // A QPointer turns null when the box is destroyed, which lets the test see the deletion
        // itself and not just a closed window.
        QPointer<TextMessageDeleteConfirmDialog> box = o.openDialog(3);
        QVERIFY(box);
        own_actions_test::OwnFixture::button(box, "No")->click();
        // The click leaves the deletion pending. Delivering it here also keeps the next
        // openDialog() from finding this first box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        QCOMPARE(network->sent("DELETE_MESSAGE"), QStringList());

        box = o.openDialog(3);
        QVERIFY(box);
        QAbstractButton* yes = own_actions_test::OwnFixture::button(box, "Yes");
        // The pointer stays valid for a second click because the box is deleted later and not
        // inside the click.
        yes->click();
        // A second click before the box is gone.
        yes->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        // The whole list is compared, so two clicks must give one command, for room 100 and
        // message 3.
        QCOMPARE(network->sent("DELETE_MESSAGE"), QStringList({"DELETE_MESSAGE 100 3"}));
    }

    void permissionLostWhileTheBoxIsOpen()
    {
        own_actions_test::OwnFixture o;
        TextMessageDeleteConfirmDialog* box = o.openDialog(4);
        QVERIFY(box);
        QAbstractButton* yes = own_actions_test::OwnFixture::button(box, "Yes");
        QAbstractButton* no = own_actions_test::OwnFixture::button(box, "No");
        QVERIFY(yes->isEnabled() && no->isEnabled());
        o.permissions()->setDeleteMessages(false);
        QVERIFY(!yes->isEnabled());
        QVERIFY(!no->isEnabled());
        o.permissions()->setDeleteMessages(true);
        QVERIFY(yes->isEnabled());
        // The box was left unanswered; cleanup() delivers this deletion so that a later lookup
        // does not find it.
        box->deleteLater();
    }
};

QTEST_MAIN(OwnMessageActionsTest)
#include "tst_own_message_actions.moc"
