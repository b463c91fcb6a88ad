/*
 * Tests that the chats workspace builds a room's views when the room is shown, keeps at most ten
 * pages, and brings a released room back as the operator left it. Each test makes a Workspace,
 * which logs an operator in and shows the top splitter. It then fills rooms through the model and
 * switches with show(), which runs the pending events so that layouts and deletions are done
 * before the checks. The accessors look up the current page on each call, so they follow the
 * switches. What a room should look like again is held in LeftRoom or in local values taken before
 * leaving it.
 */
#include "generous_wait.h"
#include "impl/central_splitter.h"
#include "impl/input_pane_impl.h"
#include "impl/room_splitter.h"
#include "impl/room_splitter_stacked_widget.h"
#include "impl/text_message_pane_impl.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "impl/top_splitter_impl.h"
#include "impl/workspace_splitter.h"
#include "text_message_editor.h"

#include "current_text_message_edit.h"
#include "model.h"
#include "model_fixtures.h"
#include "my_operator_permissions.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "views_test_config.h"

#include "mstyle/m_style.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

using namespace central_splitter_impl;
using input_pane_impl::InputPaneImpl;
using text_message_pane_impl::TextMessagePaneImpl;
using text_message_pane_impl::TextMessageWidget;

namespace lazy_views_test {

constexpr qint64 myNumber = 1;
constexpr qint64 mySessionId = 10;
constexpr qint64 visitorNumber = 77;
constexpr qint64 firstRoomId = 1001;
// Fixed and in UTC, so message times don't depend on the clock or time zone of the machine.
const qint64 noon = QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

// Message ids are unique across rooms: the room's id times 1000 plus `index`.
TextMessage messageIn(qint64 roomId, int index, bool mine = false)
{
    // Room 1001 with index 31 gives 1001031, and room 1002 starts above 1002000, so the ids stay
    // apart as long as an index is below 1000. The index also counts as seconds after noon, so a
    // higher index is a later message.
    const qint64 id = roomId * 1000 + index;
    return TextMessage(id, roomId, mine ? myNumber : visitorNumber, noon + index * 1000, 0,
                       mine ? mySessionId : 770,
                       mine ? QStringLiteral("Ann") : QStringLiteral("Vi"), 0,
                       QStringLiteral("Message %1 of room %2").arg(index).arg(roomId), QString(),
                       mine ? TextMessageType::Operator : TextMessageType::Visitor, 1);
}

// Layouts and scroll ranges follow on posted events; released views go on
// the deferred deletions.
void settle()
{
    // Handling one event may post another, such as a resize that asks for a new layout, hence
    // several rounds.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // processEvents() leaves DeferredDelete events in the queue, so they are sent by hand. Without
    // this, released pages would still be found and counted as built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A logged-in profile's chats workspace in a shown window.
struct Workspace
{
    Workspace()
    {
        views.logIn(mySessionId);
        // The operator has the number and session id that messageIn() gives to own messages, so
        // the two belong together.
        model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(myNumber, mySessionId, QStringLiteral("Ann"))});
        model()->myOperatorPermissions()->setEditMessages(true);
        top = std::make_unique<TopSplitterImpl>(views.context(), nullptr);
        // The fixed size keeps the view small enough for thirty messages to overflow it, which the
        // scrolling tests rely on.
        top->resize(1000, 700);
        top->show();
        settle();
    }

    ViewContext* context() const { return views.context(); }
    Model* model() const { return views.context()->model(); }
    // The callers use the result without a check, so the room must exist.
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }

    // The rooms from firstRoomId on, each with `messages` visitor messages;
    // the context picks the first on its next turn.
    void createRooms(int count, int messages)
    {
        for (int i = 0; i < count; ++i) {
            const qint64 roomId = firstRoomId + i;
            // Only the room that enters an empty pool is expected to log this. The message has to
            // be announced before the room is created, and just once, because QTest fails a test
            // whose announced message never comes.
            if (model()->roomPool()->isEmpty())
                QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
            views.createRoom(roomId);
            for (int m = 1; m <= messages; ++m)
                room(roomId)->textMessagePool()->addTextMessage(messageIn(roomId, m));
        }
        // The choice of the first room arrives through the event loop, so it is waited for rather
        // than checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(context()->currentRoomId(), firstRoomId, generousWaitMs);
        settle();
    }

    void show(qint64 roomId)
    {
        // After the switch a pointer to the former page may dangle, as its views can be released
        // in settle(). Ask page(), bar() or field() again instead of keeping their results.
        context()->setCurrentRoomId(roomId);
        settle();
    }

    RoomSplitterStackedWidget* stack() const
    {
        return top->centralSplitter()->workspaceSplitter()->roomStack();
    }
    RoomSplitter* page() const { return stack()->currentRoomSplitter(); }
    TextMessagePaneImpl* messagePane() const
    {
        // The cast is unchecked: it holds because the workspace puts its real message pane into
        // the place.
        return static_cast<TextMessagePaneImpl*>(page()->textMessagePanePlace()->pane());
    }
    InputPaneImpl* inputPane() const { return static_cast<InputPaneImpl*>(page()->inputPane()); }
    QScrollBar* bar() const { return messagePane()->scrollArea()->verticalScrollBar(); }
    QWidget* viewport() const { return messagePane()->scrollArea()->viewport(); }
    // Key clicks must go to the inner QTextEdit that takes the typing, not to the editor around
    // it.
    QTextEdit* field() const { return inputPane()->textMessageEditor()->findChild<QTextEdit*>(); }

    QList<qint64> shownMessageIds() const
    {
        QList<qint64> ids;
        // The ids come in the order of the widgets, so comparing them with modelMessageIds()
        // checks the order as well as the contents.
        const QList<TextMessageWidget*> widgets =
            messagePane()->scrollArea()->textMessageWidgets()->textMessageWidgets();
        for (const TextMessageWidget* widget : widgets)
            ids << widget->data().m_textMessageId;
        return ids;
    }
    QList<qint64> modelMessageIds(qint64 roomId) const
    {
        QList<qint64> ids;
        for (const TextMessage& message : room(roomId)->textMessagePool()->textMessages())
            ids << message.textMessageId();
        return ids;
    }

    // The message the operator sees at a fixed height of the view, and where
    // its top is.
    QPair<qint64, int> messageAtViewHeight(int y) const
    {
        const QList<TextMessageWidget*> widgets =
            messagePane()->scrollArea()->textMessageWidgets()->textMessageWidgets();
        for (const TextMessageWidget* widget : widgets) {
            // Mapped to the viewport, the top changes with scrolling and is negative for a message
            // partly above the edge. The range is half-open: a top of 10 and a height of 30 cover
            // 10 to 39. A height that falls between two messages gives -1 as the id.
            const int top = widget->mapTo(viewport(), QPoint(0, 0)).y();
            if (top <= y && y < top + widget->height())
                return {widget->data().m_textMessageId, top};
        }
        return {-1, 0};
    }
    int topOfMessage(qint64 messageId) const
    {
        // A message without a widget gives -1.
        const TextMessageWidget* widget =
            messagePane()->scrollArea()->textMessageWidgets()->findTextMessageWidget(messageId);
        return widget ? widget->mapTo(viewport(), QPoint(0, 0)).y() : -1;
    }

    // Most of the views' classes have no meta-object of their own to find them by.
    template <typename T>
    int built() const
    {
        // Goes through all descendants, hidden ones included, so pages kept in the background
        // count too.
        const QList<QWidget*> widgets = top->findChildren<QWidget*>();
        return int(std::count_if(widgets.cbegin(), widgets.cend(),
                                 [](QWidget* widget) { return dynamic_cast<T*>(widget); }));
    }
    int builtPages() const { return built<RoomSplitter>(); }

    // Declared before `top` so that it is destroyed after it: the widgets use the context until
    // they are gone.
    ViewContextFixture views;
    std::unique_ptr<TopSplitterImpl> top;
};

// What a room looked like when the operator left it.
struct LeftRoom
{
    // The message and its top are filled in only for a room left scrolled up; one left at its
    // bottom is expected at its bottom again.
    bool scrolledUp = false;
    qint64 messageAtView = -1;
    int messageTop = 0;
    QString editorText;
    bool editing = false;
};

} // namespace lazy_views_test

using namespace lazy_views_test;

class LazyRoomViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Set once before the first widget is made, so every Workspace is laid out with the same
    // style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void switchingAmongThirtyRoomsShowsEachAsItWasLeft()
    {
        constexpr int rooms = 30;
        constexpr int messages = 30;
        // Index 4 is also one of the rooms left scrolled up, so this room has to bring back its
        // position and its unfinished edit together.
        constexpr qint64 editedRoomId = firstRoomId + 4;
        Workspace w;
        w.createRooms(rooms, messages);
        const TextMessage own = messageIn(editedRoomId, messages + 1, true);
        w.room(editedRoomId)->textMessagePool()->addTextMessage(own);

        QHash<qint64, LeftRoom> left;
        for (int i = 0; i < rooms; ++i) {
            const qint64 roomId = firstRoomId + i;
            w.show(roomId);
            QCOMPARE(w.page()->roomId(), roomId);
            // Without this check the next comparison would also pass for a view with nothing to
            // scroll, where both values are 0.
            QVERIFY(w.bar()->maximum() > 0);
            QCOMPARE(w.bar()->value(), w.bar()->maximum());
            LeftRoom& room = left[roomId];
            // The indices 1, 4, 7 and so on up to 28 are left scrolled up, the others at the
            // bottom, so both cases occur among the kept and the released rooms.
            room.scrolledUp = i % 3 == 1 || roomId == editedRoomId;
            if (room.scrolledUp) {
                for (int step = 0; step < 3; ++step)
                    w.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
                settle();
                QVERIFY(w.bar()->value() < w.bar()->maximum());
                // A message and its top are noted instead of the scroll bar's value, since the
                // page may be built anew and the new message changes the scroll range.
                std::tie(room.messageAtView, room.messageTop) = w.messageAtViewHeight(40);
                QVERIFY(room.messageAtView != -1);
            }
            QTest::keyClicks(w.field(), QStringLiteral("draft %1").arg(roomId));
            room.editorText = QStringLiteral("draft %1").arg(roomId);
            if (roomId == editedRoomId) {
                // Editing replaces the typed draft in the field: "draft 1005" gives way to the own
                // message's text, and the typing after it makes "Message 31 of room 1005 fixed".
                w.context()->setCurrentTextMessageEdit(
                    CurrentTextMessageEdit(roomId, own.textMessageId()));
                QCOMPARE(w.inputPane()->mode(), InputPaneImpl::Edit);
                QTest::keyClicks(w.field(), QStringLiteral(" fixed"));
                room.editorText = own.text() + QStringLiteral(" fixed");
                room.editing = true;
            }
            QCOMPARE(w.inputPane()->textMessageEditor()->messageText(), room.editorText);
        }
        // Every room gets a new message while the operator is elsewhere.
        for (int i = 0; i < rooms; ++i) {
            const qint64 roomId = firstRoomId + i;
            // Index 100 makes it the newest message of its room. Room 1030 is still the shown one
            // here; it was left at its bottom and should follow the message.
            w.room(roomId)->textMessagePool()->addTextMessage(messageIn(roomId, 100));
        }
        settle();

        // Backwards: first the rooms whose views were kept, then those released.
        for (int i = rooms - 1; i >= 0; --i) {
            const qint64 roomId = firstRoomId + i;
            const LeftRoom& room = left[roomId];
            w.show(roomId);
            QCOMPARE(w.page()->roomId(), roomId);
            // The message that came in meanwhile has to be among the widgets, whether the page was
            // kept or built again.
            QCOMPARE(w.shownMessageIds(), w.modelMessageIds(roomId));
            if (room.scrolledUp) {
                // The noted message stands at the same height although a newer one was added below
                // it.
                QCOMPARE(w.topOfMessage(room.messageAtView), room.messageTop);
                QVERIFY(w.bar()->value() < w.bar()->maximum());
            } else {
                QVERIFY(w.bar()->maximum() > 0);
                QCOMPARE(w.bar()->value(), w.bar()->maximum());
            }
            QCOMPARE(w.inputPane()->textMessageEditor()->messageText(), room.editorText);
            QCOMPARE(w.inputPane()->mode(),
                     room.editing ? InputPaneImpl::Edit : InputPaneImpl::Normal);
            // The operator can type on after a switch, so the focus must land in the input pane of
            // the page now shown.
            QVERIFY(w.inputPane()->isAncestorOf(w.top->focusWidget()));
            // Checked after each switch, because a rebuilt page must push out another one.
            QVERIFY2(w.builtPages() <= 10, qPrintable(QString::number(w.builtPages())));
        }
        // Passing through the other rooms must not end the edit in the context.
        QCOMPARE(w.context()->currentTextMessageEdit(),
                 CurrentTextMessageEdit(editedRoomId, own.textMessageId()));
        // A text chosen elsewhere (a canned response) reaches the room made anew.
        QCOMPARE(w.page()->roomId(), firstRoomId);
        // The field still holds "draft 1001", so the test asks only that the new text is
        // contained.
        w.top->insertTextIntoCurrentInputPane(QStringLiteral("Thanks!"));
        QVERIFY(
            w.inputPane()->textMessageEditor()->messageText().contains(QStringLiteral("Thanks!")));
    }

    void twoHundredRoomsBuildOnlyTheShownRoomsViews()
    {
        Workspace w;
        w.createRooms(200, 5);
        // The model holds 1000 messages in 200 rooms, yet there is one page with the five message
        // widgets of room 1001.
        QCOMPARE(w.builtPages(), 1);
        QCOMPARE(w.built<TextMessagePaneImpl>(), 1);
        QCOMPARE(w.built<InputPaneImpl>(), 1);
        QCOMPARE(w.built<TextMessageWidget>(), 5);
        QCOMPARE(w.page()->roomId(), firstRoomId);
        QCOMPARE(w.shownMessageIds(), w.modelMessageIds(firstRoomId));

        // Messages to rooms not shown build nothing either.
        for (int i = 1; i < 200; ++i) {
            // Starts at index 1 to leave out the shown room, where a new message would rightly add
            // a widget.
            const qint64 roomId = firstRoomId + i;
            w.room(roomId)->textMessagePool()->addTextMessage(messageIn(roomId, 50));
        }
        settle();
        QCOMPARE(w.builtPages(), 1);
        QCOMPARE(w.built<TextMessageWidget>(), 5);
    }

    // Sent from another of the operator's consoles, or again after a reset.
    void anOwnMessageBringsARoomLetGoToItsBottom_data()
    {
        QTest::addColumn<bool>("mine");
        QTest::newRow("own message") << true;
        QTest::newRow("visitor's message") << false;
    }

    void anOwnMessageBringsARoomLetGoToItsBottom()
    {
        QFETCH(bool, mine);
        Workspace w;
        // Ten pages are kept, so visiting the ten other rooms releases the first one.
        w.createRooms(11, 30);
        // Leaves the room above its bottom; otherwise the own message's jump to the bottom could
        // not be told from a restored position.
        w.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        settle();
        const QPair<qint64, int> seen = w.messageAtViewHeight(40);
        for (int i = 1; i < 11; ++i)
            w.show(firstRoomId + i);
        QVERIFY(!w.stack()->roomSplitters().contains(nullptr));
        QCOMPARE(w.builtPages(), 10);

        // Added while the room has no views, so the outcome is decided when the page is built
        // again.
        w.room(firstRoomId)->textMessagePool()->addTextMessage(messageIn(firstRoomId, 50, mine));
        w.show(firstRoomId);
        if (mine) {
            QCOMPARE(w.bar()->value(), w.bar()->maximum());
        } else {
            QCOMPARE(w.topOfMessage(seen.first), seen.second);
            QVERIFY(w.bar()->value() < w.bar()->maximum());
        }
    }

    // The room comes back held at its place; once the operator scrolls, the
    // view is theirs again.
    void theOperatorsScrollEndsTheHold()
    {
        Workspace w;
        w.createRooms(11, 30);
        // Three pages up leave enough below that the single step down further on doesn't reach the
        // bottom.
        for (int step = 0; step < 3; ++step)
            w.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        for (int i = 1; i < 11; ++i)
            w.show(firstRoomId + i);
        w.show(firstRoomId);
        w.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        settle();
        const int scrolledTo = w.bar()->value();
        const int maximum = w.bar()->maximum();
        // At the bottom the view would follow new messages, and the last check would mean nothing.
        QVERIFY(scrolledTo < maximum);

        w.room(firstRoomId)->textMessagePool()->addTextMessage(messageIn(firstRoomId, 60));
        settle();
        QVERIFY(w.bar()->maximum() > maximum);
        // The message is added below, so an unchanged value means that the view has not moved.
        QCOMPARE(w.bar()->value(), scrolledTo);
    }

    void roomDeletedWhileItsViews_data()
    {
        QTest::addColumn<int>("roomIndex");
        // Twelve rooms shown in turn: the first two were released.
        QTest::newRow("are released") << 0;
        QTest::newRow("are kept hidden") << 5;
        QTest::newRow("are shown") << 11;
    }

    void roomDeletedWhileItsViews()
    {
        QFETCH(int, roomIndex);
        constexpr int rooms = 12;
        Workspace w;
        w.createRooms(rooms, 30);
        const qint64 deletedRoomId = firstRoomId + roomIndex;
        for (int i = 0; i < rooms; ++i) {
            w.show(firstRoomId + i);
            if (i == roomIndex) {
                // Gives the room a position of its own, which a later room of the same id must not
                // take over.
                w.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
                QTest::keyClicks(w.field(), QStringLiteral("gone"));
            }
        }
        QCOMPARE(w.builtPages(), 10);

        w.model()->roomPool()->removeRoom(deletedRoomId);
        // Runs the deferred deletions, so a page on its way out isn't found below.
        settle();
        const QList<RoomSplitter*> pages = w.top->findChildren<RoomSplitter*>();
        QVERIFY(std::none_of(pages.cbegin(), pages.cend(), [&](const RoomSplitter* page) {
            return page->roomId() == deletedRoomId;
        }));
        // Holds in all three rows; when the deleted room was the shown one, the context has to
        // have moved to another.
        QVERIFY(w.context()->currentRoomId() != deletedRoomId);
        QCOMPARE(w.page()->roomId(), w.context()->currentRoomId());
        QCOMPARE(w.shownMessageIds(), w.modelMessageIds(w.context()->currentRoomId()));

        const qint64 shownRoomId = w.page()->roomId();
        QTest::ignoreMessage(QtCriticalMsg, "Failed to switch room: RoomSplitter was not found");
        // Asking for a room that is gone logs the announced message and leaves the page as it was.
        w.show(deletedRoomId);
        QCOMPARE(w.page()->roomId(), shownRoomId);
        // Puts the context and the page back on the same room before the next step.
        w.show(shownRoomId);

        // A room of the same id made anew starts afresh at its bottom.
        w.views.createRoom(deletedRoomId);
        for (int m = 1; m <= 30; ++m)
            w.room(deletedRoomId)->textMessagePool()->addTextMessage(messageIn(deletedRoomId, m));
        w.show(deletedRoomId);
        QCOMPARE(w.page()->roomId(), deletedRoomId);
        QCOMPARE(w.shownMessageIds(), w.modelMessageIds(deletedRoomId));
        QVERIFY(w.bar()->maximum() > 0);
        QCOMPARE(w.bar()->value(), w.bar()->maximum());
    }

private:
    // Made with the test object and kept until its end, so it is there before the first Workspace
    // and outlives them all.
    const std::unique_ptr<ApplicationConfig> m_config = makeViewsTestConfig();
};

// The generated main() creates the application before the test object, so m_config is made with
// the application in place. The .moc file is included because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(LazyRoomViewsTest)
#include "tst_lazy_room_views.moc"
