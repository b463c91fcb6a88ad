/*
 * Drives the assembled visitor list as an operator would, with clicks, keys and menu actions, and
 * checks what follows in the table, the tool bar, the context menus, the find dialog and the
 * details window. Each test and data row gets a new VisitorListViewFixture from init(), fills it
 * with visitors and acts on the widgets it hands out. Menus and tool bar share the fixture's
 * Actions object, and building a menu sets the column those actions work on. The table-driven
 * tests describe their cases with ToolBarCase and MenuCase. The last test saves pictures instead
 * of checking behaviour.
 */
#include "generous_wait.h"
#include "impl/find_dialog.h"
#include "impl/go_to_chat_action.h"
#include "impl/tool_bar_context_menu.h"
#include "impl/visitor_details_view_impl.h"
#include "impl/visitor_list_context_menu.h"
#include "impl/visitor_table_column.h"
#include "visitor_list_view_fixture.h"

#include "account_model_events.h"
#include "model_core_texts.h"
#include "operator_presence_status.h"
#include "room.h"
#include "room_pool.h"
#include "visitor_details_window.h"

#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "picture_sheet.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

using visitor_details_view_impl::VisitorDetailsViewImpl;
using visitor_list_view_impl::Actions;
using visitor_list_view_impl::ContextMenu;
using visitor_list_view_impl::FindDialog;
using visitor_list_view_impl::ToolBar;
using visitor_list_view_impl::ToolBarContextMenu;
using visitor_list_view_impl::VisitorListViewImpl;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableView;

namespace list_view_test {

// Where the operator right-clicks.
enum class ClickTarget
{
    // The four places differ in what the click can refer to: a cell has a visitor and a column, a
    // header section just a column, and the two empty areas neither.
    Cell,
    EmptyArea,
    HeaderSection,
    HeaderBeyondLastSection,
};

// One row of menus(): the state of the table before the click, the place of the click and the
// entries expected in the menu, written in the form entriesOf() returns.
struct MenuCase
{
    // The rows are filled as aggregates, so the order of the members here is the order of the
    // values in menus_data().
    ClickTarget target;
    // Besides choosing where to click, this is the value contextColumn() must report afterwards.
    // Rows that click outside the columns set it to -1.
    int column = VisitorTableColumn::LocationColumn;
    // The header's sort indicator before the click.
    int sortColumn = VisitorTableColumn::LocationColumn;
    Qt::SortOrder sortOrder = Qt::DescendingOrder;
    bool frozen = false;
    QStringList entries;
};

// A visitor's relation to the operator's chats.
enum class ChatState
{
    // The visitor exists in this state too; it is just not made current. See setUpVisitor() for
    // how each state is produced.
    NoCurrentRow,
    NotInChat,
    InMyRoom,
    WithOtherOperators,
    InvitationPending,
};

// The chat state to set up, followed by whether each of the four visitor-dependent buttons must be
// enabled in it.
struct ToolBarCase
{
    ChatState state;
    bool generalInfo;
    bool navigations;
    bool goToChat;
    bool proactiveChat;
};

// Flattens a menu into comparable strings: a separator becomes "-" and a disabled action gets "
// (off)" after its text. One list comparison thus covers order, grouping and enabled state.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries.append(action->isSeparator()
                           ? QStringLiteral("-")
                           : action->text() + (action->isEnabled() ? "" : " (off)"));
    }
    return entries;
}

// The entries a column's menu ends with, for a cell and a header section alike. This is the form
// for an unfrozen list and a column not sorted ascending; menus_data() replaces single entries for
// the other cases.
const QStringList& tail()
{
    static const QStringList entries{
        "Find...",         "-", "Ascending Order", "Resize Column to Contents", "Hide Column", "-",
        "Freeze the list", "-", "Options..."};
    return entries;
}

// With an empty head this is the complete menu of a header section.
QStringList withTail(QStringList head)
{
    return head + tail();
}

// The visitor's block in a cell menu, with separators at both ends so that it fits between the
// copy entries and tail(). Go to Chat is off because the visitor in these tests is in no chat,
// while Proactive Chat is possible.
const QStringList& visitorEntries()
{
    static const QStringList entries{
        "-", "General Info", "Navigations", "Go to Chat (off)", "Proactive Chat", "-"};
    return entries;
}

} // namespace list_view_test

// QFETCH and addColumn carry values in QVariant-style storage, which needs the types declared as
// metatypes. The macro has to stand outside the namespace, after the complete types.
Q_DECLARE_METATYPE(list_view_test::MenuCase)
Q_DECLARE_METATYPE(list_view_test::ToolBarCase)

using namespace list_view_test;

// Members that tests share go through m_fixture, so no test depends on what an earlier one left in
// the list.
class VisitorListViewTest : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before each test function and, for table-driven tests, before each data row.
    void init() { m_fixture = std::make_unique<VisitorListViewFixture>(); }
    void cleanup()
    {
        m_fixture.reset();
        // A test may install a backend that captures its own local variables by reference, so it
        // must not stay in place after that test.
        LinkOpener::setBackend({});
    }

    void doubleClickOpensTheGeneralPageAndAnotherRowReusesTheWindow()
    {
        for (qint64 id : {1, 2})
            m_fixture->addVisitor(id);
        VisitorListViewImpl* list = m_fixture->list();
        QVERIFY(!list->detailsWindow());

        // Visitors are looked up by id through the fixture, so the test does not depend on the row
        // in which sorting puts them.
        doubleClick(1);
        QPointer<VisitorDetailsWindow> window = list->detailsWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(detailsView()->visitorId(), 1);
        QCOMPARE(currentPage(), generalInfoPage);

        // Leaves the general page on purpose: the next double click must return to it, while the
        // window itself stays the same object.
        detailsView()->showNavigations();
        doubleClick(2);
        QCOMPARE(list->detailsWindow(), window.data());
        QCOMPARE(detailsView()->visitorId(), 2);
        QCOMPARE(currentPage(), generalInfoPage);
    }

    void aRowChangeFollowsWithTheWindowsPageKept()
    {
        for (qint64 id : {1, 2, 3})
            m_fixture->addVisitor(id);
        VisitorTableView* table = m_fixture->table();
        // Starts in the first row, so that the Down key has a row to move to.
        table->setCurrentIndex(table->model()->index(0, 0));
        m_fixture->actions()->navigationsAction()->trigger();
        QVERIFY(m_fixture->list()->detailsWindow());
        QCOMPARE(currentPage(), navigationsPage);

        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        // Which visitor sits in row 1 depends on the sort order, so the expected id is read from
        // the table rather than written down.
        QCOMPARE(detailsView()->visitorId(), table->currentVisitor()->visitorId());
        QCOMPARE(currentPage(), navigationsPage);
    }

    void aRowChangeNeverOpensTheWindow()
    {
        for (qint64 id : {1, 2})
            m_fixture->addVisitor(id);
        // The first call sets a current row and the second changes it; neither may create a
        // details window.
        m_fixture->table()->setCurrentVisitor(1);
        m_fixture->table()->setCurrentVisitor(2);
        QVERIFY(!m_fixture->list()->detailsWindow());
    }

    void aClosedWindowIsMadeAgainOnTheAskedPage()
    {
        m_fixture->addVisitor(1);
        m_fixture->table()->setCurrentVisitor(1);
        m_fixture->actions()->generalInfoAction()->trigger();
        QPointer<VisitorDetailsWindow> first = m_fixture->list()->detailsWindow();
        QVERIFY(first);
        first->close();
        // The closed window is deleted through the event loop, so the check is retried until the
        // QPointer turns null. The list must then report no window, or the next request would work
        // on a deleted one.
        QTRY_VERIFY(!first);
        QVERIFY(!m_fixture->list()->detailsWindow());

        // The first window showed the general page, so landing on the navigations shows that the
        // requested page decides and not the former one.
        m_fixture->actions()->navigationsAction()->trigger();
        QVERIFY(m_fixture->list()->detailsWindow());
        QCOMPARE(currentPage(), navigationsPage);
        QCOMPARE(detailsView()->visitorId(), 1);
    }

    void detailsWithoutACurrentVisitorOpenNothing()
    {
        m_fixture->addVisitor(1);
        // No row has been made current, so the request has no visitor to show. The signal is
        // emitted directly because the test is about how the list answers it.
        QTest::ignoreMessage(QtWarningMsg,
                             "Current Visitor == nullptr when try to open VisitorDetailsDialog.");
        emit m_fixture->table()->showDetailsDialog(VisitorDetailsView::GeneralInfoTab);
        QVERIFY(!m_fixture->list()->detailsWindow());
    }

    void showVisitorDetailsKeepsThePage()
    {
        for (qint64 id : {1, 2})
            m_fixture->addVisitor(id);
        VisitorListViewImpl* list = m_fixture->list();
        // Opens the window when there is none yet. Unlike a double click, a later call leaves the
        // page alone and just changes the visitor.
        list->showVisitorDetails(1);
        QCOMPARE(detailsView()->visitorId(), 1);
        detailsView()->showNavigations();
        list->showVisitorDetails(2);
        QCOMPARE(detailsView()->visitorId(), 2);
        QCOMPARE(currentPage(), navigationsPage);
    }

    void toolBarFollowsTheCurrentVisitor_data()
    {
        // The four flags in each row stand for general info, navigations, go to chat and proactive
        // chat, in that order.
        QTest::addColumn<ToolBarCase>("row");
        QTest::newRow("no current row")
            << ToolBarCase{ChatState::NoCurrentRow, false, false, false, false};
        QTest::newRow("a visitor in no chat")
            << ToolBarCase{ChatState::NotInChat, true, true, false, true};
        QTest::newRow("a visitor in the operator's room")
            << ToolBarCase{ChatState::InMyRoom, true, true, true, false};
        // Proactive chat stays enabled here although it cannot succeed: the refusal comes after
        // the click, with a reason, as proactiveChatShowsTheAppealWhenRefused() checks. With an
        // invitation already pending the button is disabled instead.
        QTest::newRow("a visitor in another operator's room")
            << ToolBarCase{ChatState::WithOtherOperators, true, true, false, true};
        QTest::newRow("a visitor already invited")
            << ToolBarCase{ChatState::InvitationPending, true, true, false, false};
    }

    void toolBarFollowsTheCurrentVisitor()
    {
        QFETCH(ToolBarCase, row);
        setUpVisitor(row.state);
        const ToolBar* bar = m_fixture->toolBar();
        QCOMPARE(bar->generalInfoButton()->isEnabled(), row.generalInfo);
        QCOMPARE(bar->navigationsButton()->isEnabled(), row.navigations);
        QCOMPARE(bar->goToChatButton()->isEnabled(), row.goToChat);
        QCOMPARE(bar->proactiveChatButton()->isEnabled(), row.proactiveChat);
        // The button and the action it triggers agree.
        QCOMPARE(m_fixture->actions()->proactiveChatAction()->isEnabled(), row.proactiveChat);
        // Find, freeze and options do not concern a single visitor, so they stay enabled in all
        // five states.
        QVERIFY(bar->findButton()->isEnabled());
        QVERIFY(bar->freezeButton()->isEnabled());
        QVERIFY(bar->optionsButton()->isEnabled());
    }

    void proactiveChatShowsTheAppealWhenRefused_data()
    {
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("reason");
        // The two refusals have different causes: in the first row the visitor's chat stands in
        // the way, in the second the operator's own presence.
        QTest::newRow("visitor with other operators")
            << false << ModelCoreTexts::visitorAlreadyChattingWithOtherOperators();
        QTest::newRow("operator away")
            << true << ModelCoreTexts::proactiveChatNotPossibleWhenAway();
    }

    void proactiveChatShowsTheAppealWhenRefused()
    {
        QFETCH(bool, away);
        QFETCH(QString, reason);
        // Logging in comes before the visitor is set up, so the tool bar already reflects the
        // operator's presence. In the away row the visitor is free, which leaves the presence as
        // the reason to refuse.
        m_fixture->context().logIn(7, away ? int(OperatorPresenceStatus::Away) : 1);
        setUpVisitor(away ? ChatState::NotInChat : ChatState::WithOtherOperators);
        QList<QString> appeals;
        connect(m_fixture->context().context()->model(), &Model::modelEvent, this,
                [&appeals](const ModelEvent& event) {
                    // The type has to be checked before the cast, since static_cast does not
                    // verify that the event really is an AppealToUserModelEvent.
                    if (event.type() == ModelEventType::AppealToUser)
                        appeals.append(static_cast<const AppealToUserModelEvent&>(event).text());
                });
        MButton* button = m_fixture->toolBar()->proactiveChatButton();
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(appeals.size(), 1);
        QVERIFY2(appeals.first().contains(reason), qPrintable(appeals.first()));
        // A refused request must leave nothing behind: no room with the proactive id may exist.
        QVERIFY(!m_fixture->context().context()->model()->roomPool()->findRoomById(
            Room::proactiveRoomId));
    }

    void proactiveChatInvitesAFreeVisitor()
    {
        m_fixture->context().logIn(7);
        setUpVisitor(ChatState::NotInChat);
        m_fixture->toolBar()->proactiveChatButton()->click();
        // The click creates a room under the reserved proactive id, before a server has answered,
        // and stores the invited visitor in it.
        const Room* room = m_fixture->context().context()->model()->roomPool()->findRoomById(
            Room::proactiveRoomId);
        QVERIFY(room);
        QCOMPARE(room->proactiveVisitorId(), 1);
        // The server's answer makes the invitation pending.
        m_fixture->context()
            .context()
            ->model()
            ->roomPool()
            ->findRoomById(Room::proactiveRoomId)
            ->setProactivePending();
        // The change in the room must reach the button by itself; the current row has not changed
        // since the click.
        QVERIFY(!m_fixture->toolBar()->proactiveChatButton()->isEnabled());
    }

    void goToChatShowsTheVisitorsRoom()
    {
        ViewContext* context = m_fixture->context().context();
        setUpVisitor(ChatState::InMyRoom);
        // Starts from the Visitors view so that the switch to Chats is a real change. The spy is
        // created afterwards and so counts just the signal caused by the click.
        context->setCurrentViewIndex(CurrentViewIndex::Visitors);
        QSignalSpy views(context, &ViewContext::currentViewChanged);
        m_fixture->toolBar()->goToChatButton()->click();
        QCOMPARE(context->currentRoomId(), 100);
        QCOMPARE(context->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Chats));
        QCOMPARE(views.size(), 1);
    }

    void goToChatFollowsAVisitorWhoJoinsTheOperatorsRoom()
    {
        ViewContext* context = m_fixture->context().context();
        setUpVisitor(ChatState::NotInChat);
        QVERIFY(!m_fixture->toolBar()->goToChatButton()->isEnabled());
        // The visitor is already current when the room and the relation appear, so the buttons
        // have to follow a change of relations without a change of row.
        m_fixture->context().createRoom(100);
        m_fixture->setRelations({{1, 100}});
        // The button and the action it triggers agree, so the click is not lost.
        QVERIFY(m_fixture->toolBar()->goToChatButton()->isEnabled());
        QVERIFY(m_fixture->actions()->goToChatAction()->isEnabled());
        m_fixture->toolBar()->goToChatButton()->click();
        QCOMPARE(context->currentRoomId(), 100);
        QCOMPARE(context->currentViewIndex(), CurrentViewIndex(CurrentViewIndex::Chats));
    }

    void menus_data()
    {
        QTest::addColumn<MenuCase>("row");
        // Cells that carry a link offer these in place of the plain "Copy Text" entry.
        const QStringList linkEntries{"Copy Text", "Copy Link Location", "-",
                                      "Open Link in Default Browser"};
        // What remains when the click refers to neither a visitor nor a column: the copy, visitor,
        // sort, resize and hide entries are all absent.
        const QStringList onlyGeneral{"Find...", "-", "Freeze the list", "-", "Options..."};
        QTest::newRow("location cell")
            << MenuCase{ClickTarget::Cell,
                        VisitorTableColumn::LocationColumn,
                        VisitorTableColumn::LocationColumn,
                        Qt::DescendingOrder,
                        false,
                        withTail(QStringList{"Copy Text"} + visitorEntries())};
        // The enumerators are cast to int because the column number is also printed into the row's
        // name with %d.
        for (int column :
             {int(VisitorTableColumn::IspColumn), int(VisitorTableColumn::CurrentPageColumn),
              int(VisitorTableColumn::ReferrerColumn)}) {
            QTest::addRow("link cell %d", column)
                << MenuCase{ClickTarget::Cell,   column, VisitorTableColumn::LocationColumn,
                            Qt::DescendingOrder, false,  withTail(linkEntries + visitorEntries())};
        }
        QTest::newRow("hits cell")
            << MenuCase{ClickTarget::Cell,
                        VisitorTableColumn::HitsColumn,
                        VisitorTableColumn::LocationColumn,
                        Qt::DescendingOrder,
                        false,
                        withTail(QStringList{"Copy Text"} + visitorEntries())};
        // On the column sorted ascending the menu offers the opposite order; in the other cases it
        // offers ascending. The entry is replaced in place, so its position stays under test.
        QStringList ascending = withTail({});
        ascending.replace(ascending.indexOf("Ascending Order"), "Descending Order");
        QTest::newRow("header of the column sorted ascending")
            << MenuCase{ClickTarget::HeaderSection,
                        VisitorTableColumn::HostColumn,
                        VisitorTableColumn::HostColumn,
                        Qt::AscendingOrder,
                        false,
                        ascending};
        QTest::newRow("header of the column sorted descending")
            << MenuCase{ClickTarget::HeaderSection,
                        VisitorTableColumn::HostColumn,
                        VisitorTableColumn::HostColumn,
                        Qt::DescendingOrder,
                        false,
                        withTail({})};
        // The table is sorted ascending, but by the host column. A click on the IP address header
        // must still offer ascending, since the sort order of another column does not count.
        QTest::newRow("header of another column") << MenuCase{ClickTarget::HeaderSection,
                                                              VisitorTableColumn::IpAddressColumn,
                                                              VisitorTableColumn::HostColumn,
                                                              Qt::AscendingOrder,
                                                              false,
                                                              withTail({})};
        QStringList frozen = withTail({});
        frozen.replace(frozen.indexOf("Freeze the list"), "Unfreeze the list");
        QTest::newRow("header while frozen") << MenuCase{ClickTarget::HeaderSection,
                                                         VisitorTableColumn::HostColumn,
                                                         VisitorTableColumn::LocationColumn,
                                                         Qt::DescendingOrder,
                                                         true,
                                                         frozen};
        QTest::newRow("empty area below the rows")
            << MenuCase{ClickTarget::EmptyArea, -1,    VisitorTableColumn::LocationColumn,
                        Qt::DescendingOrder,    false, onlyGeneral};
        QTest::newRow("header beyond the last section")
            << MenuCase{ClickTarget::HeaderBeyondLastSection,
                        -1,
                        VisitorTableColumn::LocationColumn,
                        Qt::DescendingOrder,
                        false,
                        onlyGeneral};
    }

    void menus()
    {
        QFETCH(MenuCase, row);
        m_fixture->addVisitor(1);
        VisitorTableView* table = m_fixture->table();
        // Sort order and frozen state are set before the click, because the menu's texts are
        // derived from them.
        table->sortByColumn(row.sortColumn, row.sortOrder);
        table->freezeUnfreezeVisitorList(row.frozen);
        // The click positions below come from the geometry of the viewport and header, so the
        // window is shown first.
        m_fixture->window()->show();
        QHeaderView* header = table->horizontalHeader();
        switch (row.target) {
        case ClickTarget::Cell: {
            // The press makes the cell current, as the right click does.
            const QPoint centre = m_fixture->centreOf(m_fixture->cell(1, row.column));
            QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, centre);
            QTest::mouseRelease(table->viewport(), Qt::RightButton, Qt::NoModifier, centre);
            // The signal is emitted by hand to ask for the menu at the place just clicked.
            emit table->customContextMenuRequested(centre);
            break;
        }
        case ClickTarget::EmptyArea:
            // Five pixels above the lower edge of the viewport, which lies below the single row.
            emit table->customContextMenuRequested(QPoint(5, table->viewport()->height() - 5));
            break;
        case ClickTarget::HeaderSection:
            // Five pixels inside the section, measured in viewport coordinates so that scrolling
            // is taken into account.
            emit header->customContextMenuRequested(
                QPoint(header->sectionViewportPosition(row.column) + 5, 5));
            break;
        case ClickTarget::HeaderBeyondLastSection:
            // Guards the case itself: the click lands 10 pixels past the last section, so the
            // sections must leave at least that much of the header uncovered.
            QVERIFY(header->length() + 20 < header->width());
            emit header->customContextMenuRequested(QPoint(header->length() + 10, 5));
            break;
        }
        // The menu is made as a child of the table and is looked up there. Holding it in a
        // unique_ptr deletes it at the end of the test; a QObject leaves its parent when it is
        // destroyed.
        const std::unique_ptr<ContextMenu> menu(table->findChild<ContextMenu*>());
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu.get()), row.entries);
        // Checks that the click also told the shared actions which column they apply to, with -1
        // for none.
        QCOMPARE(m_fixture->actions()->contextColumn(), row.column);
    }

    void aCellMenuWithoutItsVisitorLeavesTheVisitorOut()
    {
        m_fixture->addVisitor(1);
        // A plain model has no data under the visitor role, so the menu for cell 0, 0 finds a cell
        // but no visitor.
        QStandardItemModel plain(1, 1);
        VisitorTableView* table = m_fixture->table();
        table->setModel(&plain);
        QTest::ignoreMessage(QtCriticalMsg, "Visitor is nullptr");
        ContextMenu menu(m_fixture->context().context(), m_fixture->actions(), 0, 0, table);
        // The visitor's entries drop out as a block, and a single separator remains between "Copy
        // Text" and the common tail.
        QCOMPARE(entriesOf(&menu), withTail({"Copy Text", "-"}));
        // The local model is destroyed at the end of this function, while the table lives on until
        // cleanup(), so the table gets its own model back first.
        table->setModel(table->proxyModel());
    }

    void columnEntriesActOnTheMenusColumn()
    {
        m_fixture->addVisitor(1);
        VisitorTableView* table = m_fixture->table();
        QHeaderView* header = table->horizontalHeader();
        Actions* actions = m_fixture->actions();
        // The menu is not shown. Constructing it for a header column is enough to make the shared
        // actions work on that column.
        ContextMenu menu(m_fixture->context().context(), actions, VisitorTableColumn::HostColumn,
                         table);
        actions->ascendingOrderAction()->trigger();
        QCOMPARE(header->sortIndicatorSection(), VisitorTableColumn::HostColumn);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        actions->descendingOrderAction()->trigger();
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        // Squeezes the column to 3 pixels so that the resize has something to correct; the last
        // check of this step makes sure the width really changed.
        header->resizeSection(VisitorTableColumn::HostColumn, 3);
        actions->resizeColumnAction()->trigger();
        // The expected width is the larger of what the cells and the header need. The cast is
        // there because QTableView declares sizeHintForColumn() protected while its base class has
        // it public; the virtual call still reaches the table's version.
        QCOMPARE(header->sectionSize(VisitorTableColumn::HostColumn),
                 std::max(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(
                              VisitorTableColumn::HostColumn),
                          header->sectionSizeHint(VisitorTableColumn::HostColumn)));
        QVERIFY(header->sectionSize(VisitorTableColumn::HostColumn) > 3);

        actions->hideColumnAction()->trigger();
        QCoreApplication::processEvents();
        // Hiding must show in two places: the stored configuration, which keeps it for later, and
        // the table on screen.
        QVERIFY(!VisitorTableConfig::getFrom(m_fixture->context().profile()).m_showHostColumn);
        QVERIFY(table->isColumnHidden(VisitorTableColumn::HostColumn));
    }

    void cellEntriesActOnTheClickedCell()
    {
        VisitorTestData data;
        data.ispDomainName = QStringLiteral("isp.example");
        m_fixture->add(data);
        QList<QUrl> opened;
        // Replaces the opening of links with a recorder, so no browser starts. It returns true to
        // report the link as opened, and cleanup() removes it.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        m_fixture->window()->show();
        VisitorTableView* table = m_fixture->table();
        const QModelIndex isp = m_fixture->cell(1, VisitorTableColumn::IspColumn);
        QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier,
                          m_fixture->centreOf(isp));
        QCOMPARE(table->currentIndex(), isp);
        // Forgets whatever the click itself may have opened, so the list compared at the end holds
        // just what the menu action opened.
        opened.clear();

        m_fixture->actions()->copyTextAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), isp.data().toString());
        m_fixture->actions()->copyLinkLocationAction()->trigger();
        const QString link =
            isp.data(visitor_list_view_impl::VisitorTableModel::LinkRole).toString();
        // Without this check, two empty strings could compare equal below and hide a cell that has
        // no link.
        QVERIFY(!link.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        m_fixture->actions()->openLinkAction()->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(link)});
    }

    void freezingFromAMenuChecksTheFreezeButton()
    {
        m_fixture->addVisitor(1);
        VisitorTableView* table = m_fixture->table();
        MButton* freeze = m_fixture->toolBar()->freezeButton();
        QVERIFY(!freeze->isChecked());
        {
            ContextMenu menu(m_fixture->context().context(), m_fixture->actions(), -1, -1, table);
            // A menu for no cell has five entries: "Find...", a separator, "Freeze the list", a
            // separator and "Options...". Index 5 - 3 = 2 is the freeze entry. The block ends the
            // menu's life before the button is checked.
            QAction* entry = menu.actions().at(menu.actions().size() - 3);
            QCOMPARE(entry->text(), QStringLiteral("Freeze the list"));
            entry->trigger();
        }
        QVERIFY(table->isFrozen());
        QVERIFY(freeze->isChecked());
        QCOMPARE(freeze->text(), QStringLiteral("Unfreeze the list"));
        // The text names what the next click does and so changes with the state, while the tool
        // tip stays the same.
        QCOMPARE(freeze->toolTip(), QStringLiteral("Freeze the list"));

        // The opposite direction: the button must release a freeze that was set from the menu.
        freeze->click();
        QVERIFY(!table->isFrozen());
        QVERIFY(!freeze->isChecked());
        QCOMPARE(freeze->text(), QStringLiteral("Freeze the list"));
    }

    void toolBarEntryHidesTheBarForGood()
    {
        m_fixture->window()->show();
        ToolBar* bar = m_fixture->toolBar();
        QVERIFY(bar->isVisible());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                bar->mapToGlobal(QPoint(5, 5)));
        // sendEvent() delivers synchronously, so the menu already exists as a child of the bar
        // when it is looked up.
        QCoreApplication::sendEvent(bar, &event);
        const std::unique_ptr<ToolBarContextMenu> menu(bar->findChild<ToolBarContextMenu*>());
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu.get()), (QStringList{"Tool Bar", "-", "Options..."}));
        QVERIFY(menu->toolBarAction()->isChecked());
        menu->toolBarAction()->trigger();
        QCoreApplication::processEvents();

        QVERIFY(!bar->isVisible());
        // The choice must be in the profile's configuration, not just in this one bar.
        QVERIFY(!VisitorTableConfig::getFrom(m_fixture->context().profile()).m_showToolBar);
        std::unique_ptr<QWidget> other = std::make_unique<QWidget>();
        VisitorListViewImpl* again = m_fixture->makeList(other.get());
        // A second list made from the same profile must start without its bar. isHidden() is used
        // because the parent is never shown: isVisible() would be false there in either case.
        QVERIFY(again->toolBar()->isHidden());

        // A change of the stored configuration also works back on the open list and brings the bar
        // out again.
        m_fixture->changeConfig([](VisitorTableConfig& config) { config.m_showToolBar = true; });
        QVERIFY(bar->isVisible());
    }

    void optionsEntriesOpenTheVisitorsPage()
    {
        QStringList requests;
        connect(m_fixture->context().profile(), &Profile::showOptionsWidgetRequested, this,
                [&requests](Profile*, const QString& section) { requests.append(section); });
        m_fixture->toolBar()->optionsButton()->click();
        const std::unique_ptr<ToolBarContextMenu> menu(
            new ToolBarContextMenu(m_fixture->context().context(), m_fixture->toolBar()));
        menu->optionsAction()->trigger();
        // Button and menu entry must request the same section. The string is also what the options
        // page returns from configSectionClassName(), which ties the request to that page.
        QCOMPARE(requests, (QStringList{"VisitorTableConfig", "VisitorTableConfig"}));
    }

    void findShortcutOnlyWhileTheTableIsShownInTheActiveWindow()
    {
        QWidget* window = m_fixture->window();
        window->show();
        window->activateWindow();
        // Keyboard shortcuts depend on the active window, so the key is sent after activation has
        // been confirmed.
        QVERIFY(QTest::qWaitForWindowActive(window, generousWaitMs));
        QSignalSpy requests(m_fixture->table(), &VisitorTableView::showPopupFindDialog);
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->list()->findDialog()->isVisible());
        // The dialog is hidden again so that the final check can tell whether the second key press
        // brought it back.
        m_fixture->list()->findDialog()->hide();

        m_fixture->list()->hide();
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        // The count is still 1: with the list hidden, the same key in the same active window must
        // not request the dialog.
        QCOMPARE(requests.size(), 1);
        QVERIFY(!m_fixture->list()->findDialog()->isVisible());
    }

    void findDialogComesBackInTheMiddleOfThePrimaryScreen()
    {
        VisitorListViewImpl* list = m_fixture->list();
        FindDialog* dialog = list->findDialog();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Two rounds, because the dialog is moved into the screen's corner at the end of each. The
        // second round shows that it is centred on each request and not just when first shown.
        for (int request = 0; request < 2; ++request) {
            list->showPopupFindDialog();
            QVERIFY(dialog->isVisible());
            const QRect geometry = dialog->geometry();
            // QRect::bottom() is top + height - 1, so the middle is rounded down. For a screen
            // 1080 high at 0 and a dialog 200 high: (0 + 1079) / 2 - 100 = 439.
            QCOMPARE(geometry.top(), (screen.top() + screen.bottom()) / 2 - geometry.height() / 2);
            QCOMPARE(geometry.left(), (screen.left() + screen.right()) / 2 - geometry.width() / 2);
            dialog->move(screen.topLeft() + QPoint(3, 4));
        }
    }

    void findMarksTheMatchingCells()
    {
        VisitorTestData data;
        data.hostName = QStringLiteral("Lamp.example");
        m_fixture->add(data);
        VisitorListViewImpl* list = m_fixture->list();
        list->showPopupFindDialog();
        FindDialog* dialog = list->findDialog();
        // Differs from the host name in case alone, so it matches by default and stops matching
        // once case sensitivity is switched on.
        dialog->findTextComboBox()->setEditText(QStringLiteral("lamp"));
        dialog->findButton()->click();
        const QModelIndex host = m_fixture->cell(1, VisitorTableColumn::HostColumn);
        QVERIFY(VisitorTableFixture::isFindMarked(host));
        dialog->caseSensitiveCheckBox()->setChecked(true);
        dialog->findButton()->click();
        // The second search must also remove the mark left by the first one, since its text no
        // longer matches.
        QVERIFY(!VisitorTableFixture::isFindMarked(host));
    }

    void showingAVisitorInTheListSelectsAndScrollsToIt()
    {
        // Enough rows that the last one lies outside the viewport, which is verified before
        // scrolling.
        for (qint64 id = 1; id <= 40; ++id)
            m_fixture->addVisitor(id);
        m_fixture->window()->show();
        VisitorListViewImpl* list = m_fixture->list();
        VisitorTableView* table = list->tableView();
        const int lastRow = table->model()->rowCount() - 1;
        // The id is read from the last row, since the sort order decides which visitor is there.
        const qint64 id = table->model()
                              ->index(lastRow, 0)
                              .data(visitor_list_view_impl::VisitorTableModel::VisitorRole)
                              .value<const Visitor*>()
                              ->visitorId();
        // Without this precondition the final check could pass although nothing had scrolled.
        QVERIFY(!table->viewport()->rect().intersects(table->visualRect(m_fixture->cell(id, 0))));
        list->setCurrentVisitor(id);
        list->scrollToCurrentVisitor();
        QCOMPARE(table->currentVisitor()->visitorId(), id);
        QVERIFY(table->selectionModel()->isRowSelected(lastRow, QModelIndex()));
        // The cell must be inside the viewport completely, not just partly visible.
        QVERIFY(table->viewport()->rect().contains(table->visualRect(m_fixture->cell(id, 0))));
    }

    // Pictures for a person to look at: the list with its tool bar, a cell's
    // menu, the tool bar's menu and the find dialog; light and dark, ratio 1
    // above 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("visitor_list.png"),
            [] { return lightAndDarkSheet(&listPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Draws one palette's picture: the list window on top, the three popups side by side below. It
    // is static and builds its own fixture, because the palette has to be passed in when the
    // fixture is constructed.
    static QImage listPicture(MPalette* palette)
    {
        VisitorListViewFixture f(palette);
        f.window()->resize(1200, 200);
        const QStringList cities{"Leipzig", "Lyon", "Porto"};
        const QStringList countries{"DE", "FR", "PT"};
        for (int i = 0; i < 3; ++i) {
            VisitorTestData data;
            data.id = i + 1;
            data.city = cities.at(i);
            data.countryCode = countries.at(i);
            data.hostName = QStringLiteral("host-%1.example").arg(i + 1);
            f.add(data);
        }
        f.context().createRoom(100);
        // Puts the second visitor into the operator's room, so the picture shows differing chat
        // states.
        f.setRelations({{2, 100}});
        f.window()->show();
        f.table()->setCurrentVisitor(1);
        f.table()->freezeUnfreezeVisitorList(true);

        // The menus are local objects declared after the fixture, so they are destroyed before the
        // table and bar that are their parents. The other order would delete them twice.
        ContextMenu cellMenu(f.context().context(), f.actions(), f.cell(1, 4).row(), 4, f.table());
        ToolBarContextMenu barMenu(f.context().context(), f.toolBar());
        FindDialog* dialog = f.list()->findDialog();
        dialog->findTextComboBox()->setEditText(QStringLiteral("lamps"));
        const QList<QWidget*> popups{&cellMenu, &barMenu, dialog};
        // The freeze button's longer text takes its room.
        QCoreApplication::processEvents();
        QImage row;
        for (QWidget* popup : popups) {
            // The popups are not shown here, so the steps that showing would bring are done by
            // hand: polishing applies the style, and the size hint gives the size to grab.
            new MPaletteWatcher(palette, popup);
            popup->ensurePolished();
            popup->resize(popup->sizeHint());
            const QImage image = popup->grab().toImage();
            // The first image starts the row; later ones are joined to it, since there is nothing
            // to stand beside at first.
            row = row.isNull() ? image : sideBySide(row, image);
        }
        return oneAboveTheOther(f.window()->grab().toImage(), row);
    }

    void doubleClick(qint64 visitorId)
    {
        m_fixture->window()->show();
        // The cell's position is computed once the window is exposed, so that it is taken from the
        // final layout.
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window(), generousWaitMs));
        const QPoint centre = m_fixture->centreOf(m_fixture->cell(visitorId, 0));
        QWidget* viewport = m_fixture->table()->viewport();
        // A double click is a click, then the second press as a double click.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The table's current row is set as the state says.
    void setUpVisitor(ChatState state)
    {
        // The visitor has the id 1 in all states. The relations are set up before it becomes
        // current, so selecting it already finds the chat state in place.
        m_fixture->addVisitor(1);
        switch (state) {
        case ChatState::NoCurrentRow:
        case ChatState::NotInChat:
            break;
        case ChatState::InMyRoom:
            m_fixture->context().createRoom(100);
            // Pairs a visitor with a room: visitor 1 is in room 100, which was created for this
            // operator just before.
            m_fixture->setRelations({{1, 100}});
            break;
        case ChatState::WithOtherOperators:
            // Room 900 is not created in the operator's context, which is what makes the visitor
            // count as chatting with others.
            m_fixture->setRelations({{1, 900}});
            break;
        case ChatState::InvitationPending:
            m_fixture->context().openInvitation(1, true);
            break;
        }
        // The state without a current row differs from NotInChat in this step alone.
        if (state != ChatState::NoCurrentRow)
            m_fixture->table()->setCurrentVisitor(1);
    }

    // May be called only while a details window is open, since the pointer from detailsWindow() is
    // used unchecked. The cast gives the tests access to the page stack of the implementation.
    VisitorDetailsViewImpl* detailsView() const
    {
        return static_cast<VisitorDetailsViewImpl*>(m_fixture->list()->detailsWindow()->view());
    }
    // The details window stacks the general page, then the navigations.
    int currentPage() const { return detailsView()->pages()->currentIndex(); }
    // Positions in the details view's page stack, to compare with currentPage().
    static constexpr int generalInfoPage = 0;
    static constexpr int navigationsPage = 1;

    // Owns the widgets and the model of the running test; null between cleanup() and the next
    // init().
    std::unique_ptr<VisitorListViewFixture> m_fixture;
};

// Supplies main() with a QApplication. The .moc include has to follow the class, because the
// generated code refers to its complete definition.
QTEST_MAIN(VisitorListViewTest)
#include "tst_visitor_list_view.moc"
