/*
 * Exercises the operator console's room tab pane through real widgets. A fixture logs a profile in
 * and hosts a pane; tests then change rooms, messages, settings or permissions in the model and
 * read back the tabs, titles and geometry. The pane shows a plain scrolled list without the
 * permission to monitor chats, and a splitter with two sections with it. Several tests delete the
 * pane and build a new one on the same model, so that the fresh pane serves as the expected result
 * for the live one. Layout and deferred deletion need the event loop, so geometry checks that
 * follow a change in the list first call one of the settle helpers.
 */
#include "console_room_actions.h"
#include "event_counter.h"

#include "impl/accept_call_button.h"
#include "impl/accept_call_button_styles.h"
#include "impl/new_messages_indicator.h"
#include "impl/room_tab.h"
#include "impl/room_tab_labels.h"
#include "impl/room_tab_list_widget.h"
#include "impl/room_tab_pane_impl.h"
#include "impl/room_tab_pane_scroll_area.h"
#include "impl/room_tabs_ordering.h"
#include "impl/room_tabs_section_header_switch.h"
#include "impl/room_tabs_section_widget.h"
#include "impl/room_tabs_splitter.h"
#include "impl/typing_indicator_widget.h"
#include "room_tab_pane.h"

#include "model.h"
#include "my_operator_permissions.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button_style_base.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "signal_receivers.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr qint64 paneSessionId = 10;
// The operator number the fixture logs in with.
constexpr qint64 paneOperatorNumber = 1;
// Milliseconds, the unit in which message times are built from a fixed base; a test thus gives the
// same times whenever it runs.
constexpr qint64 paneMinute = 60 * 1000;
constexpr qint64 paneLunchTime = Q_INT64_C(1797424440000);

// The sender decides four things about a message at once: operator number, session, nickname and
// type. The ordering tests use the kinds to tell incoming messages from those that must not raise
// a chat.
enum class PaneSender
{
    Visitor,
    Me,
    OtherOperator,
    // The console's own note: type system, no sender, nickname "System".
    ConsoleNote,
    // Everything of a note but the nickname's case.
    LowerCaseSystem,
};

// The minute counts from the fixed base time. Messages need not be added in the order of their
// minutes.
struct PaneMessage
{
    PaneSender sender;
    int minute;
};

// Builds a message whose sender fields fit together. Starts from a visitor's values and overwrites
// them for the other senders, so a new sender kind left out of the switch would come out as a
// visitor.
TextMessage paneTextMessage(qint64 textMessageId, qint64 roomId, const PaneMessage& message)
{
    qint64 operatorNumber = 0;
    qint64 sessionId = 99;
    QString nickName = QStringLiteral("Greta");
    TextMessageType type = TextMessageType::Visitor;
    switch (message.sender) {
    case PaneSender::Visitor:
        break;
    case PaneSender::Me:
        operatorNumber = paneOperatorNumber;
        sessionId = paneSessionId;
        nickName = QStringLiteral("Ann");
        type = TextMessageType::Operator;
        break;
    case PaneSender::OtherOperator:
        // Differs from the fixture's login in both number and session, so that neither of the two
        // can make the message pass for the operator's own.
        operatorNumber = paneOperatorNumber + 1;
        sessionId = paneSessionId + 1;
        nickName = QStringLiteral("Bob");
        type = TextMessageType::Operator;
        break;
    case PaneSender::ConsoleNote:
    case PaneSender::LowerCaseSystem:
        // Both kinds carry the same type and the same -1 for operator and session; the nickname
        // alone tells them apart, which is what the "named otherwise" ordering row depends on.
        operatorNumber = -1;
        sessionId = -1;
        nickName = message.sender == PaneSender::ConsoleNote ? QStringLiteral("System")
                                                             : QStringLiteral("system");
        type = TextMessageType::System;
        break;
    }
    // Minute 5 becomes the base plus 300000 ms. The text carries the message id, so two messages
    // never show the same text within one fixture, and a tab's last-message label reveals which
    // message it took.
    return TextMessage(textMessageId, roomId, operatorNumber,
                       paneLunchTime + message.minute * paneMinute, 0, sessionId, nickName, 0,
                       QStringLiteral("message %1").arg(textMessageId), QString(), type, 1);
}

// A row's description of one talker room; ordering() creates the rooms and sets their status first
// and adds the messages afterwards.
struct PaneRoom
{
    qint64 roomId;
    RoomStatus status;
    QList<PaneMessage> messages;
};

struct PaneOrderingCase
{
    bool newMessagesFirst;
    // In the order the pool receives them.
    QList<PaneRoom> rooms;
    // Room ids from top to bottom.
    QList<qint64> expectedOrder;
};

// Reduces tabs to plain ids, which can be compared with a pane built later, when the tabs
// themselves are gone.
QList<qint64> roomIdsOf(const QList<room_tab_pane_impl::RoomTab*>& tabs)
{
    QList<qint64> ids;
    for (const room_tab_pane_impl::RoomTab* tab : tabs)
        ids.append(tab->roomId());
    return ids;
}

// A logged-in profile and a shown pane in a host of its own size.
struct PaneFixture
{
    // Logs in, sets the permission and prepares the host, but builds no pane. Tests can therefore
    // fill the model or store preferences first, and choose whether a pane starts with rooms or
    // receives them live.
    explicit PaneFixture(bool canMonitorChats = false, QSize size = QSize(260, 600))
    {
        // The console's own room actions: a monitored chat's leave button hides.
        useConsoleRoomActions(views.context(), views.window());
        views.logIn(paneSessionId);
        // Set before a pane exists, so the first one is already built in the right mode: a plain
        // list without the permission, two sections with it.
        permissions()->setMonitorChats(canMonitorChats);
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host->resize(size);
    }

    // Whatever the palette, when given, over the host.
    void createPane(MPalette* palette = nullptr)
    {
        // The watcher is a child of the host, which deletes it, and is in place before the pane is
        // created underneath.
        if (palette)
            new MPaletteWatcher(palette, host.get());
        // The factory returns the public type; the tests need the implementation for its
        // content().
        pane = static_cast<room_tab_pane_impl::RoomTabPaneImpl*>(
            RoomTabPane::create(views.context(), host.get()));
        // The order matters: the layout gives the pane its size once the host is shown, and
        // settling lets that happen before the caller measures heights.
        host->layout()->addWidget(pane);
        host->show();
        settle();
    }

    // Deletes at once rather than later, so a test can read the preferences the pane leaves behind
    // or build a second pane straight away. The host's layout drops the deleted widget by itself.
    void deletePane()
    {
        delete pane;
        pane = nullptr;
    }

    // Runs ordinary posted events, such as layout requests, and then the deferred deletions. The
    // second call is needed because deferred deletions are not delivered by the general call
    // outside a running event loop. Events posted by the deletions themselves wait for the next
    // call.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Layouts that ask for the next pass of the event loop, each in turn.
    static void settleLayouts()
    {
        // One pass may post the request for the next, as when a list's new height changes its
        // scroll area. The fixed number of passes keeps a layout that never comes to rest from
        // hanging the test.
        for (int pass = 0; pass < 5; ++pass) {
            settle();
            QCoreApplication::processEvents();
        }
    }

    Model* model() const { return views.context()->model(); }
    MyOperatorPermissions* permissions() const { return model()->myOperatorPermissions(); }
    // Callers use the result without a check, so the room must have been created and not yet
    // removed.
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }
    // Creates the room or, when the id is already in the pool, updates it. Several tests rely on
    // the second case to turn a monitored chat into a talker's or back. Such a call also passes
    // the default name and the regular status again.
    void createRoom(qint64 roomId, RoomRelationType relation, const QString& name = QString()) const
    {
        model()->roomPool()->createOrUpdateRoom(
            roomId, relation, name.isEmpty() ? QStringLiteral("Room %1").arg(roomId) : name,
            QString(), RoomStatus::Regular, QString(), true);
    }
    // Returns the message's id.
    qint64 addMessage(qint64 roomId, const PaneMessage& message)
    {
        // Ids run from 1 across all the fixture's rooms in the order of adding, whatever the
        // minutes say. The room must exist.
        room(roomId)->textMessagePool()->addTextMessage(
            paneTextMessage(++m_lastTextMessageId, roomId, message));
        return m_lastTextMessageId;
    }
    // Reads the whole configuration, changes one flag and writes it back, so other settings keep
    // their values. The events are processed before returning, which lets callers check the new
    // order on their next line.
    void setNewMessagesFirst(bool on) const
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(views.profile());
        config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = on;
        config.saveTo(views.profile());
        QCoreApplication::processEvents();
    }
    // Opens the same store the widgets use for this profile, to plant a value before a pane is
    // built or to look at what one saved.
    UiPrefs prefs(const QString& name) const
    {
        return UiPrefs(views.profile()->profileName(), name);
    }

    // Null in list mode, where the content is a scroll area; tests use this to tell the two modes
    // apart.
    room_tab_pane_impl::RoomTabsSplitter* splitter() const
    {
        return qobject_cast<room_tab_pane_impl::RoomTabsSplitter*>(pane->content());
    }
    // For split mode only, as the splitter is not checked for null. A change of permissions
    // replaces the content, so fetch the section again afterwards instead of keeping the pointer.
    room_tab_pane_impl::RoomTabsSectionWidget* talkerSection() const
    {
        return splitter()->talkerSection();
    }
    room_tab_pane_impl::RoomTabsSectionWidget* monitorSection() const
    {
        return splitter()->monitorSection();
    }
    // The list of list mode.
    room_tab_pane_impl::RoomTabListWidget* plainList() const
    {
        // Null in split mode, where the content is a splitter and the first cast fails.
        auto* area = qobject_cast<room_tab_pane_impl::RoomTabPaneScrollArea*>(pane->content());
        return area ? qobject_cast<room_tab_pane_impl::RoomTabListWidget*>(area->widget())
                    : nullptr;
    }
    // Works in both modes, so the ordering tests need not know how the pane was built.
    room_tab_pane_impl::RoomTabListWidget* talkerList() const
    {
        return splitter() ? talkerSection()->listWidget() : plainList();
    }

    // Members are destroyed in reverse order of declaration: standing above the host, the context
    // outlives the host and the pane inside it. Moving this line below would reverse that.
    ViewContextFixture views;
    // Goes before the context.
    std::unique_ptr<QWidget> host;
    // Owned by the host as its child. Null before createPane() and after deletePane().
    room_tab_pane_impl::RoomTabPaneImpl* pane = nullptr;

private:
    qint64 m_lastTextMessageId = 0;
};

QString titleOf(const room_tab_pane_impl::RoomTabsSectionWidget* section)
{
    return section->headerSwitch()->text();
}

// What a tab shows of its room, in one line.
QString tabText(const room_tab_pane_impl::RoomTab* tab)
{
    // Uses isVisibleTo(tab), not isVisible(): the parts count as shown even when the tab sits in a
    // folded section or a hidden window. The flags print as 0 or 1, so a difference in one
    // indicator changes the line.
    return QStringLiteral("%1: %2 | %3 | %4 | tag %5 | call %6 | typing %7")
        .arg(tab->roomId())
        .arg(tab->nameLabel()->text(), tab->lastMessageTextLabel()->text(),
             tab->lastMessageTimeLabel()->text())
        .arg(tab->newMessagesIndicator()->isVisibleTo(tab))
        .arg(tab->acceptCallButton()->isVisibleTo(tab))
        .arg(tab->typingIndicatorWidget()->isVisibleTo(tab));
}

// Both lists of the split pane, top to bottom, the talkers' first.
QStringList paneTexts(const PaneFixture& f)
{
    // Needs split mode. The titles stand between the two groups of tabs, so a tab that changes
    // section changes the result even if its own line stays the same.
    QStringList texts;
    for (const auto* section : {f.talkerSection(), f.monitorSection()}) {
        texts.append(titleOf(section));
        for (const room_tab_pane_impl::RoomTab* tab : section->listWidget()->tabs())
            texts.append(tabText(tab));
    }
    return texts;
}

int modelEventReceivers(const Model* model)
{
    // The signature is matched as text and must be spelled as the signal is declared.
    return SignalReceivers::of(model, SIGNAL(modelEvent(ModelEvent)));
}

// The tabs a list moved within their parents.
struct MovedTabs : QObject
{
    // Watches without interfering: returning false lets the event go on to the tab.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            tabs.insert(watched);
        return false;
    }
    // A set, so a tab that moves in several passes counts once. A tab carried along by its moving
    // parent gets no move event and does not count.
    QSet<QObject*> tabs;
};

// Empty when the list's tabs stack top to bottom in its order, shown,
// without gap or overlap, each as wide as the list and as tall as it asks;
// else what is wrong. With `wholeList`, also whether the list is as tall as
// its tabs or its viewport (the scroll area sees to that a pass later).
QString stackingProblem(const room_tab_pane_impl::RoomTabListWidget* list, bool wholeList = true)
{
    // Walks down the list with the top edge the next tab must have, and reports the first tab that
    // is out of place. An empty list has no tab to fail on.
    int top = 0;
    for (const room_tab_pane_impl::RoomTab* tab : list->tabs()) {
        // Mapped into the list's coordinates because a tab's position is relative to its direct
        // parent, which need not be the list.
        const QRect place(tab->mapTo(list, QPoint(0, 0)), tab->size());
        if (!tab->isVisible() || place.top() != top || place.left() != 0 ||
            place.width() != list->width() || place.height() != tab->sizeHint().height())
            return QStringLiteral("tab %1: visible %2, at %3,%4 size %5x%6; expected at 0,%7 "
                                  "size %8x%9")
                .arg(tab->roomId())
                .arg(tab->isVisible())
                .arg(place.left())
                .arg(place.top())
                .arg(place.width())
                .arg(place.height())
                .arg(top)
                .arg(list->width())
                .arg(tab->sizeHint().height());
        // QRect::bottom() is the last row inside the rectangle: a tab 60 high at 0 has its bottom
        // at 59, so the next must start at 60.
        top = place.bottom() + 1;
    }
    // The parent here is the viewport. Three tabs of 60 in a viewport of 400 still expect a list
    // of 400, while ten expect 600.
    const int expectedHeight = qMax(top, list->parentWidget()->height());
    if (wholeList && list->height() != expectedHeight)
        return QStringLiteral("list height %1, expected %2")
            .arg(list->height())
            .arg(expectedHeight);
    return QString();
}

// Whether the tab draws the hairline along its top edge.
bool hasTopHairline(room_tab_pane_impl::RoomTab* tab)
{
    // Compares a pixel of the top row with one halfway down the same column, which stands for the
    // background. This works for any palette in which line and background differ.
    const QImage image = tab->grab().toImage();
    // The margin left of the labels.
    const int x = 3;
    return image.pixelColor(x, 0) != image.pixelColor(x, image.height() / 2);
}

// What happens to a long list of chats with the new-messages ordering on.
enum class ListChange
{
    CallRises,
    ManyCallsRise,
    VisitorWritesInTheMiddle,
    NewRoomAtTheEnd,
    NewCallAtTheTop,
    FirstLeaves,
    MiddleLeaves,
    LastLeaves,
    OrderingSwitchedOff,
    AllButOneLeave,
};

// What happens to room 2 of three talker rooms and one monitored room.
enum class RoomChange
{
    Renamed,
    VisitorWrites,
    OperatorWrites,
    MessageDeleted,
    Calls,
    CallAnswered,
    VisitorTypes,
    BecomesMonitored,
    Left,
    NewRoomArrives,
};

// Three panes side by side: the plain list, both sections, and "My Chats"
// folded under a saved boundary.
QImage panesPicture(MPalette* palette)
{
    QList<QImage> images;
    // Kind 0 has no permission to monitor and so gives the plain list; kinds 1 and 2 show both
    // sections, and kind 2 folds the first. Each round has its own fixture, so nothing carries
    // over from one picture to the next.
    for (int kind = 0; kind < 3; ++kind) {
        PaneFixture f(kind > 0, QSize(240, 420));
        // Stored before the pane is built. With no saved boundary, folding would hide the list but
        // leave the section at its height, and the picture would not show the shrunk header.
        if (kind == 2)
            f.prefs(QStringLiteral("RoomTabsSplitter"))
                .setIntValue(QStringLiteral("PreferableMasterExtent"), 200);
        f.createRoom(100, RoomRelationType::Talker, QStringLiteral("Greta Hansen"));
        // Too long for a tab 240 wide, and with markup in it, so the picture shows how the label
        // treats both.
        f.createRoom(200, RoomRelationType::Talker,
                     QStringLiteral("A visitor whose name is far too long for any tab <b>x</b>"));
        f.createRoom(300, RoomRelationType::Monitor, QStringLiteral("Monitored Visitor"));
        f.createRoom(400, RoomRelationType::Talker, QStringLiteral("Calling Visitor"));
        f.room(400)->setStatus(RoomStatus::VisitorCalling);
        f.addMessage(100, {PaneSender::Visitor, 1});
        f.addMessage(100, {PaneSender::Me, 2});
        f.addMessage(200, {PaneSender::Visitor, 3});
        f.addMessage(300, {PaneSender::Visitor, 4});
        f.views.context()->setCurrentRoomId(100);
        f.createPane(palette);
        if (kind == 2)
            f.talkerSection()->headerSwitch()->setChecked(false);
        // Lets the fold reach its final layout before the picture is taken.
        f.settle();
        images.append(f.host->grab().toImage());
    }
    // The grabbed images are measured in device pixels, so the gap of 8 is scaled to match. At
    // ratio 2 a pane 240 wide gives 480 pixels, and the sheet is 3 * 480 + 2 * 16 = 1472 wide.
    const qreal ratio = images[0].devicePixelRatio();
    QImage sheet(images[0].width() * 3 + 2 * 8 * ratio, images[0].height(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // At ratio 2 the panes start at 0, 496 and 992.
    for (int i = 0; i < images.size(); ++i)
        painter.drawImage(int(i * (images[0].width() + 8 * ratio)), 0, inDevicePixels(images[i]));
    return sheet;
}

} // namespace

// Lets the test data tables hold these types as columns. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(PaneOrderingCase)
Q_DECLARE_METATYPE(RoomChange)
Q_DECLARE_METATYPE(ListChange)

class RoomTabPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutThePermissionOnlyMyChatsWithoutHeader()
    {
        // Goes from list mode to split mode and back on one pane. The monitored room is in the
        // pool throughout but must show only while the permission is there.
        PaneFixture f;
        f.createRoom(100, RoomRelationType::Talker);
        f.createRoom(200, RoomRelationType::Monitor);
        f.createRoom(300, RoomRelationType::Talker);
        f.createPane();
        QVERIFY(f.plainList());
        QVERIFY(!f.splitter());
        QVERIFY(f.pane->findChildren<room_tab_pane_impl::RoomTabsSectionHeaderSwitch*>().isEmpty());
        QCOMPARE(roomIdsOf(f.plainList()->tabs()), (QList<qint64>{100, 300}));

        f.permissions()->setMonitorChats(true);
        // No events are run in between: the pane must have changed its content by the time the
        // permission setter returns.
        QVERIFY(f.splitter());
        QVERIFY(f.splitter()->isVisible());
        QCOMPARE(roomIdsOf(f.talkerSection()->listWidget()->tabs()), (QList<qint64>{100, 300}));
        QCOMPARE(roomIdsOf(f.monitorSection()->listWidget()->tabs()), QList<qint64>{200});
        // The old list may go by deferred deletion, so the leftover is looked for only after
        // settling. The search covers direct children, because the sections have scroll areas of
        // their own further down.
        f.settle();
        QCOMPARE(f.pane
                     ->findChildren<room_tab_pane_impl::RoomTabPaneScrollArea*>(
                         QString(), Qt::FindDirectChildrenOnly)
                     .size(),
                 0);

        // The room order must come out of the change unharmed, with room 200 hidden again.
        f.permissions()->setMonitorChats(false);
        QVERIFY(f.plainList());
        QCOMPARE(roomIdsOf(f.plainList()->tabs()), (QList<qint64>{100, 300}));
    }

    void sectionTitlesCountTheirRooms_data()
    {
        QTest::addColumn<int>("talkers");
        QTest::addColumn<int>("monitored");
        QTest::addColumn<QString>("myChats");
        QTest::addColumn<QString>("monitoredChats");
        // A section without rooms shows its bare title, with no "(0)".
        QTest::newRow("empty pool") << 0 << 0 << "My Chats"
                                    << "Monitored Chats";
        QTest::newRow("two chats, one monitored") << 2 << 1 << "My Chats (2)"
                                                  << "Monitored Chats (1)";
        QTest::newRow("monitored only") << 0 << 3 << "My Chats"
                                        << "Monitored Chats (3)";
        QTest::newRow("a dozen chats") << 12 << 0 << "My Chats (12)"
                                       << "Monitored Chats";
    }

    void sectionTitlesCountTheirRooms()
    {
        QFETCH(int, talkers);
        QFETCH(int, monitored);
        QFETCH(QString, myChats);
        QFETCH(QString, monitoredChats);
        PaneFixture f(true);
        // The pane is built on an empty pool, so the counts below come from rooms arriving one by
        // one.
        f.createPane();
        qint64 roomId = 100;
        for (int i = 0; i < talkers; ++i)
            f.createRoom(++roomId, RoomRelationType::Talker);
        for (int i = 0; i < monitored; ++i)
            f.createRoom(++roomId, RoomRelationType::Monitor);
        // Read without settling, as titles and tabs must follow the pool at once.
        QCOMPARE(titleOf(f.talkerSection()), myChats);
        QCOMPARE(titleOf(f.monitorSection()), monitoredChats);
        QCOMPARE(f.talkerSection()->listWidget()->tabs().size(), talkers);
        QCOMPARE(f.monitorSection()->listWidget()->tabs().size(), monitored);

        // Clearing the pool must empty both lists and take the counts out of the titles, which
        // differs from removing rooms singly.
        f.model()->roomPool()->clear();
        QCOMPARE(titleOf(f.talkerSection()), QStringLiteral("My Chats"));
        QCOMPARE(titleOf(f.monitorSection()), QStringLiteral("Monitored Chats"));
        QVERIFY(f.talkerSection()->listWidget()->tabs().isEmpty());
        QVERIFY(f.monitorSection()->listWidget()->tabs().isEmpty());
    }

    void roomMovingFromMonitorToTalker()
    {
        PaneFixture f(true);
        f.createRoom(100, RoomRelationType::Talker);
        f.createRoom(200, RoomRelationType::Monitor);
        f.createRoom(300, RoomRelationType::Monitor);
        f.createPane();
        // Both sections start folded so that the unfolding checked at the end can only come from
        // the room's move.
        f.talkerSection()->headerSwitch()->setChecked(false);
        f.monitorSection()->headerSwitch()->setChecked(false);

        // Room 200 is already in the pool, so this changes its relation instead of adding a room.
        f.createRoom(200, RoomRelationType::Talker);

        QCOMPARE(roomIdsOf(f.talkerSection()->listWidget()->tabs()), (QList<qint64>{100, 200}));
        QCOMPARE(roomIdsOf(f.monitorSection()->listWidget()->tabs()), QList<qint64>{300});
        QCOMPARE(titleOf(f.talkerSection()), QStringLiteral("My Chats (2)"));
        QCOMPARE(titleOf(f.monitorSection()), QStringLiteral("Monitored Chats (1)"));
        // One chat becoming the operator's own opens both sections, not just the one it lands in.
        QVERIFY(f.talkerSection()->isExpanded());
        QVERIFY(f.monitorSection()->isExpanded());
        QVERIFY(f.talkerSection()->scrollArea()->isVisible());
        QVERIFY(f.monitorSection()->scrollArea()->isVisible());
    }

    void whatUnfoldsTheSections_data()
    {
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<bool>("talker");
        QTest::addColumn<bool>("unfolds");
        // Id 500 is new, while 100 and 200 exist already as talker and monitored room, so the four
        // rows cover arrival and change of relation in both directions. What decides is whether
        // the room ends as a talker.
        QTest::newRow("a new chat of mine") << qint64(500) << true << true;
        QTest::newRow("a monitored chat joined") << qint64(200) << true << true;
        QTest::newRow("a new monitored chat") << qint64(500) << false << false;
        QTest::newRow("a chat of mine turned monitored") << qint64(100) << false << false;
    }

    void whatUnfoldsTheSections()
    {
        QFETCH(qint64, roomId);
        QFETCH(bool, talker);
        QFETCH(bool, unfolds);
        PaneFixture f(true);
        f.createRoom(100, RoomRelationType::Talker);
        f.createRoom(200, RoomRelationType::Monitor);
        f.createPane();
        // Folded after the pane is built, so rooms 100 and 200 arriving with it cannot affect the
        // result.
        for (auto* section : {f.talkerSection(), f.monitorSection()})
            section->headerSwitch()->setChecked(false);

        f.createRoom(roomId, talker ? RoomRelationType::Talker : RoomRelationType::Monitor);

        for (auto* section : {f.talkerSection(), f.monitorSection()}) {
            // The switch's state and the list's visibility are checked separately, since they
            // could drift apart.
            QCOMPARE(section->isExpanded(), unfolds);
            QCOMPARE(section->scrollArea()->isVisible(), unfolds);
        }
    }

    void ordering_data()
    {
        // With the setting on, the rows together describe the ranks: waiting or missed calls, then
        // chats by their latest incoming message, then chats with none but the operator's own
        // messages and console notes, then chats without any.
        QTest::addColumn<PaneOrderingCase>("row");
        using S = PaneSender;
        const RoomStatus regular = RoomStatus::Regular;
        // The call in room 2 and the latest message in room 3 would both move up if the setting
        // were on.
        QTest::newRow("off: pool order whatever arrives")
            << PaneOrderingCase{false,
                                {{1, regular, {{S::Visitor, 1}}},
                                 {2, RoomStatus::VisitorCalling, {{S::Visitor, 5}}},
                                 {3, regular, {{S::Visitor, 9}}},
                                 {4, regular, {}}},
                                {1, 2, 3, 4}};
        // The calling room has no message at all and still stands above one written to at minute
        // 9.
        QTest::newRow("on: a call above every chat")
            << PaneOrderingCase{true,
                                {{1, regular, {{S::Visitor, 9}}},
                                 {2, regular, {{S::Visitor, 5}}},
                                 {3, RoomStatus::VisitorCalling, {}}},
                                {3, 1, 2}};
        // The missed call's sole message is the operator's own, so the status alone lifts room 2.
        QTest::newRow("on: a missed call above every chat") << PaneOrderingCase{
            true,
            {{1, regular, {{S::Visitor, 9}}}, {2, RoomStatus::VisitorMissed, {{S::Me, 1}}}},
            {2, 1}};
        // Minutes 1, 5 and 3 for rooms 1, 2 and 3 give the order 2, 3, 1, which differs from pool
        // order and from its reverse.
        QTest::newRow("on: latest incoming first")
            << PaneOrderingCase{true,
                                {{1, regular, {{S::Visitor, 1}}},
                                 {2, regular, {{S::Visitor, 5}}},
                                 {3, regular, {{S::Visitor, 3}}}},
                                {2, 3, 1}};
        // Minutes 20 and 21 do not count in room 1, so the visitor's message at minute 1 is enough
        // for room 2.
        QTest::newRow("on: only mine and System notes below every incoming") << PaneOrderingCase{
            true,
            {{1, regular, {{S::Me, 20}, {S::ConsoleNote, 21}}}, {2, regular, {{S::Visitor, 1}}}},
            {2, 1}};
        // Room 1 ranks by the visitor's minute 1, not by the operator's answer at 30, and so falls
        // below minute 5.
        QTest::newRow("on: the latest incoming counts, not the latest message") << PaneOrderingCase{
            true,
            {{1, regular, {{S::Visitor, 1}, {S::Me, 30}}}, {2, regular, {{S::Visitor, 5}}}},
            {2, 1}};
        // Being of the system type is not enough to be skipped: the exact nickname "System"
        // matters, and a note from "system" at minute 1 lifts its room.
        QTest::newRow("on: a system message named otherwise is incoming") << PaneOrderingCase{
            true, {{1, regular, {{S::Me, 5}}}, {2, regular, {{S::LowerCaseSystem, 1}}}}, {2, 1}};
        QTest::newRow("on: another operator's message is incoming") << PaneOrderingCase{
            true, {{1, regular, {{S::Me, 5}}}, {2, regular, {{S::OtherOperator, 1}}}}, {2, 1}};
        // Room 2, with one message of the operator's own, is neither as high as a written-to chat
        // nor as low as the empty one.
        QTest::newRow("on: a room without messages last") << PaneOrderingCase{
            true,
            {{1, regular, {}}, {2, regular, {{S::Me, 1}}}, {3, regular, {{S::Visitor, 1}}}},
            {3, 2, 1}};
    }

    // Rooms and messages arrive while the pane is shown; a pane built
    // afterwards shows the same order.
    void ordering()
    {
        QFETCH(PaneOrderingCase, row);
        PaneFixture f;
        f.setNewMessagesFirst(row.newMessagesFirst);
        f.createPane();
        // All rooms come in before the first message. Pool order is thereby settled, and each
        // later message has to move a tab among those already there.
        for (const PaneRoom& room : std::as_const(row.rooms)) {
            f.createRoom(room.roomId, RoomRelationType::Talker);
            f.room(room.roomId)->setStatus(room.status);
        }
        for (const PaneRoom& room : std::as_const(row.rooms)) {
            for (const PaneMessage& message : room.messages)
                f.addMessage(room.roomId, message);
        }
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), row.expectedOrder);

        // The same model read from scratch must give the same order as the steps taken live.
        f.deletePane();
        f.createPane();
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), row.expectedOrder);

        // Calls the sorting function on its own as well, so a failure can be told from one in the
        // list widget. It sorts whatever the setting, hence the comparison applies only to rows
        // with the setting on.
        const QList<Room*> sorted = room_tab_pane_impl::sortRoomsWithNewIncomingMessagesAtTheTop(
            f.views.context(), f.model()->roomPool()->rooms());
        if (row.newMessagesFirst) {
            QList<qint64> sortedIds;
            for (const Room* room : sorted)
                sortedIds.append(room->roomId());
            QCOMPARE(sortedIds, row.expectedOrder);
        }
    }

    // Forty chats with the same latest time, more than any sort does by
    // insertion: tabs of equal rank never swap.
    void equalTimesKeepThePoolOrder()
    {
        PaneFixture f;
        f.setNewMessagesFirst(true);
        f.createPane();
        QList<qint64> poolOrder;
        for (qint64 roomId = 1; roomId <= 40; ++roomId) {
            f.createRoom(roomId, RoomRelationType::Talker);
            poolOrder.append(roomId);
        }
        // After round k, rooms 1 to k share minute 5 and the rest are empty. Both groups keep pool
        // order, so the whole list must still read 1 to 40.
        for (qint64 roomId = 1; roomId <= 40; ++roomId) {
            // Those with the message first, then the empty rooms: pool order all along.
            f.addMessage(roomId, {PaneSender::Visitor, 5});
            QCOMPARE(roomIdsOf(f.talkerList()->tabs()), poolOrder);
        }
        // The operator's own message is later than all others but leaves room 7's incoming time at
        // minute 5, so nothing moves.
        f.addMessage(7, {PaneSender::Me, 9});
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), poolOrder);
    }

    void aChangeOfRankMovesTheTabAtOnce_data()
    {
        // Room 3's status before and after; whether room 2 loses its only message.
        QTest::addColumn<int>("callBefore");
        // The statuses travel as int and are cast back in the test.
        QTest::addColumn<int>("callAfter");
        QTest::addColumn<bool>("deleteMessage");
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("after");
        const int calling = int(RoomStatus::VisitorCalling);
        const int regular = int(RoomStatus::Regular);
        // Without its call, room 3 ranks by its message at minute 3, between room 2 at minute 5
        // and room 1 at minute 1.
        QTest::newRow("an answered call drops among the chats")
            << calling << regular << false << QList<qint64>{3, 2, 1} << QList<qint64>{2, 3, 1};
        QTest::newRow("a new call rises to the top")
            << regular << calling << false << QList<qint64>{2, 3, 1} << QList<qint64>{3, 2, 1};
        // The status stays regular here. Room 2 loses its message of minute 5, becomes an empty
        // chat and falls from first to last.
        QTest::newRow("a chat whose message is deleted goes last")
            << regular << regular << true << QList<qint64>{2, 3, 1} << QList<qint64>{3, 1, 2};
    }

    void aChangeOfRankMovesTheTabAtOnce()
    {
        QFETCH(int, callBefore);
        QFETCH(int, callAfter);
        QFETCH(bool, deleteMessage);
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, after);
        PaneFixture f;
        f.setNewMessagesFirst(true);
        f.createPane();
        for (qint64 roomId : {1, 2, 3})
            f.createRoom(roomId, RoomRelationType::Talker);
        f.room(3)->setStatus(RoomStatus(callBefore));
        f.addMessage(1, {PaneSender::Visitor, 1});
        const qint64 message = f.addMessage(2, {PaneSender::Visitor, 5});
        f.addMessage(3, {PaneSender::Visitor, 3});
        // Proves the starting order, without which the order after the change would say little.
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), before);

        f.room(3)->setStatus(RoomStatus(callAfter));
        if (deleteMessage)
            f.room(2)->textMessagePool()->removeTextMessageByTextMessageId(message);
        // Compared without settling: the list's order must be right when the setter returns, even
        // if the geometry follows later.
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), after);
    }

    void switchingTheOrderingReordersAtOnce()
    {
        // Runs in split mode, whereas the ordering rows run on the plain list.
        PaneFixture f(true);
        f.createPane();
        for (qint64 roomId : {1, 2, 3})
            f.createRoom(roomId, RoomRelationType::Talker);
        // With the setting off, the message must not move its tab; it gives the switch something
        // to reorder.
        f.addMessage(2, {PaneSender::Visitor, 1});
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), (QList<qint64>{1, 2, 3}));
        f.setNewMessagesFirst(true);
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), (QList<qint64>{2, 1, 3}));
        f.setNewMessagesFirst(false);
        QCOMPARE(roomIdsOf(f.talkerList()->tabs()), (QList<qint64>{1, 2, 3}));
    }

    void aLeftRoomLosesItsTab()
    {
        PaneFixture f;
        for (qint64 roomId : {1, 2, 3})
            f.createRoom(roomId, RoomRelationType::Talker);
        f.createPane();
        // A QPointer turns null when the tab is deleted, which lets the test see both the hidden
        // stage and the final deletion.
        QPointer<room_tab_pane_impl::RoomTab> tab = f.plainList()->tabOf(2);
        f.model()->roomPool()->removeRoom(2);
        QCOMPARE(roomIdsOf(f.plainList()->tabs()), (QList<qint64>{1, 3}));
        // Deleted later: its own leave button may have been the cause.
        QVERIFY(tab && tab->isHidden());
        // Runs the deferred deletion that clears the pointer.
        f.settle();
        QVERIFY(!tab);
    }

    void foldingWithNothingSavedOnlyHidesTheList()
    {
        PaneFixture f(true);
        f.createPane();
        // With nothing saved the boundary lies in the middle. Folding must then leave the
        // section's height alone and hide just the scroll area, with the header still there to
        // unfold it.
        const int middle = f.splitter()->height() / 2;
        QCOMPARE(f.talkerSection()->height(), middle);
        f.talkerSection()->headerSwitch()->setChecked(false);
        QCOMPARE(f.talkerSection()->height(), middle);
        QVERIFY(!f.talkerSection()->scrollArea()->isVisible());
        QVERIFY(f.talkerSection()->headerSwitch()->isVisible());
        f.talkerSection()->headerSwitch()->setChecked(true);
        QCOMPARE(f.talkerSection()->height(), middle);
        QVERIFY(f.talkerSection()->scrollArea()->isVisible());
    }

    void foldingWithASavedBoundaryShrinksToTheHeader_data()
    {
        QTest::addColumn<QString>("saved");
        // The height of "My Chats" unfolded; -1: all but the other header.
        QTest::addColumn<int>("unfolded");
        QTest::newRow("a boundary") << "200" << 200;
        // The two extreme values must be held inside the pane: too large leaves the other section
        // its header, too small leaves this one its own.
        QTest::newRow("far below the pane") << "100000" << -1;
        QTest::newRow("far above the pane") << "-100000" << 0;
        // Text that is not a number counts as 0 and is then raised to the header's height.
        QTest::newRow("not a number") << "lots" << 0;
    }

    // Whatever the store holds, both sections keep at least their headers.
    void foldingWithASavedBoundaryShrinksToTheHeader()
    {
        QFETCH(QString, saved);
        QFETCH(int, unfolded);
        PaneFixture f(true);
        // Must be stored before the pane is built, since its starting heights are what is tested.
        // Written as text so that the row with "lots" can go in too.
        f.prefs(QStringLiteral("RoomTabsSplitter"))
            .setValue(QStringLiteral("PreferableMasterExtent"), saved);
        f.createPane();
        // A header is 40 units high, scaled to the screen's resolution.
        const int header = DpiInfo(f.splitter()).scaled(40);
        // With a pane 600 high and a header of 40, -1 stands for 560.
        if (unfolded == -1)
            unfolded = f.splitter()->height() - header;
        // The rows expecting 0 become the header's height here, so folding and unfolding leave
        // them unchanged.
        unfolded = qMax(unfolded, header);
        QCOMPARE(f.talkerSection()->height(), unfolded);
        f.talkerSection()->headerSwitch()->setChecked(false);
        QCOMPARE(f.talkerSection()->height(), header);
        QCOMPARE(f.talkerSection()->headerSwitch()->height(), header);
        f.talkerSection()->headerSwitch()->setChecked(true);
        // Unfolding must bring back the height from before the fold, not the header's height it
        // had in between.
        QCOMPARE(f.talkerSection()->height(), unfolded);
    }

    void switchesAndBoundarySurviveANewPane()
    {
        PaneFixture f(true);
        f.createPane();
        f.monitorSection()->headerSwitch()->setChecked(false);
        f.splitter()->setBoundaryPosition(250);
        f.deletePane();
        const UiPrefs switches = f.prefs(QStringLiteral("RoomTabsSectionHeaderSwitch"));
        // Each default is the opposite of the expected value, so a missing entry fails the check
        // instead of passing it.
        QCOMPARE(switches.boolValue(QStringLiteral("talker-IsChecked"), false), true);
        QCOMPARE(switches.boolValue(QStringLiteral("monitor-IsChecked"), true), false);

        f.createPane();
        QVERIFY(f.talkerSection()->isExpanded());
        QVERIFY(!f.monitorSection()->isExpanded());
        QCOMPARE(f.talkerSection()->height(), 250);

        // Closed folded, the boundary it had unfolded stays saved.
        f.talkerSection()->headerSwitch()->setChecked(false);
        // The section is only as high as its header at this moment. Saving that height would lose
        // the 250, which the last check would show.
        f.deletePane();
        f.createPane();
        QVERIFY(!f.talkerSection()->isExpanded());
        QCOMPARE(f.talkerSection()->height(), DpiInfo(f.splitter()).scaled(40));
        f.talkerSection()->headerSwitch()->setChecked(true);
        QCOMPARE(f.talkerSection()->height(), 250);
    }

    // The pane is built anew on any change of permissions; what the operator
    // folded stays folded.
    void aChangeOfPermissionsKeepsTheFolds()
    {
        // Uses a permission that has nothing to do with monitoring, so the mode stays the same and
        // only the rebuilding is tested.
        PaneFixture f(true);
        f.createPane();
        f.talkerSection()->headerSwitch()->setChecked(false);
        // Kept to prove that the content really was replaced; otherwise the fold would survive
        // trivially.
        QWidget* before = f.pane->content();
        f.permissions()->setEditMessages(true);
        QVERIFY(f.pane->content() != before);
        QVERIFY(!f.talkerSection()->isExpanded());
        QVERIFY(f.monitorSection()->isExpanded());
    }

    // A boundary moved since the last save is where the new sections start.
    void aChangeOfPermissionsKeepsTheBoundary()
    {
        PaneFixture f(true);
        f.createPane();
        // Makes sure 250 is not where the boundary starts anyway: in a pane 600 high the middle is
        // 300.
        QVERIFY(f.talkerSection()->height() != 250);
        f.splitter()->setBoundaryPosition(250);
        QCOMPARE(f.talkerSection()->height(), 250);
        f.permissions()->setEditMessages(true);
        f.settle();
        QCOMPARE(f.talkerSection()->height(), 250);
    }

    // For a person to look at: the plain list, both sections, "My Chats"
    // folded; light and dark, ratio 1 above 2.
    void pictures()
    {
        // Returns a description of what went wrong, or an empty string when the pictures were
        // saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("room_tab_pane.png"),
            [] { return lightAndDarkSheet(&panesPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void eachRoomEventShowsAsAFreshPaneWould_data()
    {
        QTest::addColumn<RoomChange>("change");
        QTest::addColumn<bool>("newMessagesFirst");
        const std::pair<const char*, RoomChange> changes[] = {
            {"renamed", RoomChange::Renamed},
            {"a visitor writes", RoomChange::VisitorWrites},
            {"the operator writes", RoomChange::OperatorWrites},
            {"its last message is deleted", RoomChange::MessageDeleted},
            {"a visitor calls", RoomChange::Calls},
            {"the call is answered", RoomChange::CallAnswered},
            {"a visitor types", RoomChange::VisitorTypes},
            {"it becomes monitored", RoomChange::BecomesMonitored},
            {"it is left", RoomChange::Left},
            {"a new room arrives", RoomChange::NewRoomArrives},
        };
        // Crosses ten changes with both orderings, which makes twenty rows named after both.
        for (const bool first : {false, true}) {
            for (const auto& [name, change] : changes)
                QTest::addRow("%s, %s", name, first ? "new messages first" : "pool order")
                    << change << first;
        }
    }

    // One event touches its own room's tab; what the pane then shows (order,
    // titles, each tab's texts) is what a pane built afterwards shows.
    void eachRoomEventShowsAsAFreshPaneWould()
    {
        QFETCH(RoomChange, change);
        QFETCH(bool, newMessagesFirst);
        PaneFixture f(true);
        f.setNewMessagesFirst(newMessagesFirst);
        for (qint64 roomId : {1, 2, 3})
            f.createRoom(roomId, RoomRelationType::Talker);
        f.createRoom(4, RoomRelationType::Monitor);
        // With the ordering on, the pane starts as 3, 1, 2: room 3 calls, and the latest incoming
        // messages of rooms 1 and 2 are of minutes 3 and 1.
        f.addMessage(1, {PaneSender::Visitor, 3});
        f.addMessage(2, {PaneSender::Visitor, 1});
        // Room 2 ends on the operator's own message with a visitor's before it. Deleting the last
        // one must therefore bring the earlier text back.
        const qint64 lastOfTwo = f.addMessage(2, {PaneSender::Me, 2});
        f.addMessage(3, {PaneSender::Visitor, 2});
        f.addMessage(4, {PaneSender::Visitor, 4});
        f.room(3)->setStatus(RoomStatus::VisitorCalling);
        // The call has to be waiting before the pane is built, so that the one event the pane sees
        // is the answer.
        if (change == RoomChange::CallAnswered)
            f.room(2)->setStatus(RoomStatus::VisitorCalling);
        f.createPane();
        const QStringList before = paneTexts(f);

        switch (change) {
        case RoomChange::Renamed:
            f.room(2)->setDisplayData(QStringLiteral("Renamed visitor"));
            break;
        case RoomChange::VisitorWrites:
            f.addMessage(2, {PaneSender::Visitor, 9});
            break;
        case RoomChange::OperatorWrites:
            f.addMessage(2, {PaneSender::Me, 9});
            break;
        case RoomChange::MessageDeleted:
            f.room(2)->textMessagePool()->removeTextMessageByTextMessageId(lastOfTwo);
            break;
        case RoomChange::Calls:
            f.room(2)->setStatus(RoomStatus::VisitorCalling);
            break;
        case RoomChange::CallAnswered:
            f.room(2)->setStatus(RoomStatus::Regular);
            break;
        case RoomChange::VisitorTypes:
            f.room(2)->setTypingNickNames(QStringLiteral("Greta"));
            break;
        case RoomChange::BecomesMonitored:
            f.room(2)->setRelationType(RoomRelationType::Monitor);
            break;
        case RoomChange::Left:
            f.model()->roomPool()->removeRoom(2);
            break;
        case RoomChange::NewRoomArrives:
            f.createRoom(5, RoomRelationType::Talker);
            f.addMessage(5, {PaneSender::Visitor, 5});
            break;
        }
        f.settle();
        const QStringList live = paneTexts(f);
        // Guards the comparison below: if the event changed nothing visible, matching a fresh pane
        // would prove nothing.
        QVERIFY2(live != before, "the change shows");

        f.deletePane();
        f.createPane();
        QCOMPARE(live, paneTexts(f));
    }

    void aLongListStaysInPlaceThroughEveryChange_data()
    {
        QTest::addColumn<ListChange>("change");
        QTest::newRow("a call rises to the top") << ListChange::CallRises;
        QTest::newRow("many calls rise") << ListChange::ManyCallsRise;
        QTest::newRow("a visitor writes in the middle") << ListChange::VisitorWritesInTheMiddle;
        QTest::newRow("a new room at the end") << ListChange::NewRoomAtTheEnd;
        QTest::newRow("a new call at the top") << ListChange::NewCallAtTheTop;
        QTest::newRow("the first leaves") << ListChange::FirstLeaves;
        QTest::newRow("one in the middle leaves") << ListChange::MiddleLeaves;
        QTest::newRow("the last leaves") << ListChange::LastLeaves;
        QTest::newRow("the ordering is switched off") << ListChange::OrderingSwitchedOff;
        QTest::newRow("all but one leave") << ListChange::AllButOneLeave;
    }

    // 150 chats, ten of them with a visitor's message: after each change the
    // tabs stack in the order a fresh pane shows, only the first with a top
    // hairline; the list scrolls over all of them and a click on a tab
    // scrolled into view makes its room current.
    void aLongListStaysInPlaceThroughEveryChange()
    {
        QFETCH(ListChange, change);
        constexpr qint64 rooms = 150;
        PaneFixture f;
        f.setNewMessagesFirst(true);
        for (qint64 roomId = 1; roomId <= rooms; ++roomId)
            f.createRoom(roomId, RoomRelationType::Talker);
        // Minute and id are equal, so room 10 is the newest. The list starts 10, 9, down to 1,
        // followed by the empty rooms 11 to 150.
        for (qint64 roomId = 1; roomId <= 10; ++roomId)
            f.addMessage(roomId, {PaneSender::Visitor, int(roomId)});
        f.createPane();
        const QList<qint64> before = roomIdsOf(f.plainList()->tabs());
        QCOMPARE(stackingProblem(f.plainList()), QString());

        switch (change) {
        case ListChange::CallRises:
            f.room(140)->setStatus(RoomStatus::VisitorCalling);
            break;
        case ListChange::ManyCallsRise:
            // Makes 140 separate changes, from room 150 down to room 11, without events in
            // between, so the list has to cope with many moves before a single layout.
            for (qint64 roomId = rooms; roomId > 10; roomId -= 1)
                f.room(roomId)->setStatus(RoomStatus::VisitorCalling);
            break;
        case ListChange::VisitorWritesInTheMiddle:
            // Minute 100 is later than the ten first messages, so room 75 goes from the middle to
            // the top.
            f.addMessage(75, {PaneSender::Visitor, 100});
            break;
        case ListChange::NewRoomAtTheEnd:
            f.createRoom(rooms + 1, RoomRelationType::Talker);
            break;
        case ListChange::NewCallAtTheTop:
            // The room arrives regular and rises by a second step, so two changes hit the list
            // before it is laid out.
            f.createRoom(rooms + 1, RoomRelationType::Talker);
            f.room(rooms + 1)->setStatus(RoomStatus::VisitorCalling);
            break;
        case ListChange::FirstLeaves:
            // The first and last tabs are taken from the recorded order, not by id: here these are
            // rooms 10 and 150.
            f.model()->roomPool()->removeRoom(before.first());
            break;
        case ListChange::MiddleLeaves:
            f.model()->roomPool()->removeRoom(75);
            break;
        case ListChange::LastLeaves:
            f.model()->roomPool()->removeRoom(before.last());
            break;
        case ListChange::OrderingSwitchedOff:
            f.setNewMessagesFirst(false);
            break;
        case ListChange::AllButOneLeave:
            // Leaves room 150 alone, whose tab must then stand at the top of a list stretched to
            // the viewport.
            for (qint64 roomId = 1; roomId < rooms; ++roomId)
                f.model()->roomPool()->removeRoom(roomId);
            break;
        }
        // One pass places every tab, as it did before the tabs lay in chunks.
        f.settle();
        room_tab_pane_impl::RoomTabListWidget* list = f.plainList();
        const QList<qint64> live = roomIdsOf(list->tabs());
        QVERIFY2(live != before, "the change shows");
        // Checks the tabs but not the list's own height, which may lag behind at this point.
        QCOMPARE(stackingProblem(list, false), QString());
        f.settleLayouts();
        QCOMPARE(stackingProblem(list), QString());
        const QList<room_tab_pane_impl::RoomTab*> tabs = list->tabs();
        // The first tab may have become first through the change, or lost that place, so the line
        // has to move with the rank.
        for (int i = 0; i < tabs.size(); ++i)
            QVERIFY2(hasTopHairline(tabs.at(i)) == (i == 0), qPrintable(QString::number(i)));

        auto* area = qobject_cast<QScrollArea*>(f.pane->content());
        // The range is what sticks out of the viewport; it is 0 when the tabs fit, as with one tab
        // left.
        QCOMPARE(area->verticalScrollBar()->maximum(),
                 qMax(0, list->height() - area->viewport()->height()));
        room_tab_pane_impl::RoomTab* middle = tabs.at(tabs.size() / 2);
        // Scrolls without extra margin. The rectangle taken afterwards must lie wholly inside the
        // viewport.
        area->ensureWidgetVisible(middle, 0, 0);
        const QRect shown(middle->mapTo(area->viewport(), QPoint(0, 0)), middle->size());
        QVERIFY(area->viewport()->rect().contains(shown));
        // A click at the tab's centre shows that the mapping of tabs to rooms still holds after
        // the reordering.
        QTest::mouseClick(middle, Qt::LeftButton, {}, middle->rect().center());
        QCOMPARE(f.views.context()->currentRoomId(), middle->roomId());

        f.deletePane();
        f.createPane();
        QCOMPARE(live, roomIdsOf(f.plainList()->tabs()));
        QCOMPARE(stackingProblem(f.plainList()), QString());
    }

    // A call rising to the top of 300 chats moves a few dozen tabs at most,
    // not every tab below it.
    void aTabRisingToTheTopMovesFewOthers()
    {
        constexpr qint64 rooms = 300;
        PaneFixture f;
        f.setNewMessagesFirst(true);
        for (qint64 roomId = 1; roomId <= rooms; ++roomId)
            f.createRoom(roomId, RoomRelationType::Talker);
        f.createPane();
        MovedTabs moved;
        // The filters go on after the pane is built, so its first layout is not counted.
        for (room_tab_pane_impl::RoomTab* tab : f.plainList()->tabs())
            tab->installEventFilter(&moved);
        f.room(rooms)->setStatus(RoomStatus::VisitorCalling);
        f.settleLayouts();
        QCOMPARE(f.plainList()->tabs().first()->roomId(), rooms);
        QCOMPARE(stackingProblem(f.plainList()), QString());
        // The bound is well under half the list: shifting each tab below the risen one would count
        // all 300.
        QVERIFY2(moved.tabs.size() <= 130, qPrintable(QString::number(moved.tabs.size())));
    }

    // A waiting call blinks in colour only: no tab, calling or not, is laid
    // out again, however many calls wait.
    void blinkingCallsLayNothingOutAgain()
    {
        PaneFixture f;
        // Rooms 1 and 3 call and room 2 does not, so the check covers tabs with a blinking button
        // and one without.
        for (qint64 roomId : {1, 2, 3}) {
            f.createRoom(roomId, RoomRelationType::Talker);
            f.room(roomId)->setStatus(roomId == 2 ? RoomStatus::Regular
                                                  : RoomStatus::VisitorCalling);
        }
        f.createPane();
        EventCounter requests(QEvent::LayoutRequest);
        for (room_tab_pane_impl::RoomTab* tab : f.plainList()->tabs())
            tab->installEventFilter(&requests);
        // The list is watched too, as a request from a tab can travel up to it.
        f.plainList()->installEventFilter(&requests);
        // What showing the pane still had to lay out, blink or not.
        for (int last = -1; last != requests.count;) {
            // Repeats until a whole pass adds no request. Starting from -1 makes sure at least one
            // pass runs.
            last = requests.count;
            f.settle();
            QCoreApplication::processEvents();
        }
        const int quiet = requests.count;
        QSignalSpy blinks(room_tab_pane_impl::AcceptCallButtonBlinkStyle::instance(),
                          &MButtonStyleBase::colorsChanged);
        // Fires the blink timer's signal by hand, so two blinks happen at once and the test does
        // not wait for real time to pass.
        for (int i = 0; i < 2; ++i)
            QVERIFY(QMetaObject::invokeMethod(
                room_tab_pane_impl::AcceptCallButtonBlinkStyle::instance()->timer(), "timeout"));
        f.settle();
        QCoreApplication::processEvents();
        QCOMPARE(requests.count, quiet);
        // Proves that the blinks took place, and that one tick gives one change of colours
        // although two calls are waiting.
        QCOMPARE(blinks.size(), 2);
    }

    void tabsDoNotHearEveryRoomsEvents_data()
    {
        QTest::addColumn<bool>("currentRoomChanges");
        QTest::newRow("model events") << false;
        QTest::newRow("changes of the current room") << true;
    }

    // However many rooms the account holds, an event or a change of the
    // current room reaches the same few receivers: each tab follows its own
    // room, not the whole model or every change of the current room.
    void tabsDoNotHearEveryRoomsEvents()
    {
        QFETCH(bool, currentRoomChanges);
        PaneFixture f(true);
        for (qint64 roomId : {1, 2})
            f.createRoom(roomId, RoomRelationType::Talker);
        f.createRoom(3, RoomRelationType::Monitor);
        f.createPane();
        // Counts anew on each call, with the signal chosen by the row.
        const auto receivers = [&f, currentRoomChanges] {
            return currentRoomChanges
                       ? SignalReceivers::of(f.views.context(),
                                             SIGNAL(currentRoomChanged(qlonglong, qlonglong)))
                       : modelEventReceivers(f.model());
        };
        // Measured with three tabs on show, so receivers that belong to the pane or its sections
        // are part of both counts.
        const int before = receivers();
        // Adds 27 rooms, of which the nine with an id divisible by 3 are monitored, so both
        // sections grow.
        for (qint64 roomId = 4; roomId <= 30; ++roomId)
            f.createRoom(roomId, roomId % 3 ? RoomRelationType::Talker : RoomRelationType::Monitor);
        f.settle();
        // Confirms that the tabs exist, 20 talkers and 10 monitored; without them an unchanged
        // count would mean nothing.
        QCOMPARE(f.talkerList()->tabs().size() + f.monitorSection()->listWidget()->tabs().size(),
                 30);
        QCOMPARE(receivers(), before);
    }
};

// Provides main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the test class, required because the class is declared in a source file.
QTEST_MAIN(RoomTabPaneTest)
#include "tst_room_tab_pane.moc"
