/*
 * Drives the operator list through its real entry points (signals, clicks, settings, pool changes)
 * and reads back what the table, header, tool bar, menus, stored layout, fake network and opened
 * links show. TeamFixture builds a logged-in context and profile. A test fills the operator pool
 * and stored preferences as it needs and then calls createView, which takes its starting state
 * from them. Later changes reach the view through the same context and profile, sometimes from the
 * event loop, so many tests run processEvents or poll before comparing. Static state such as the
 * link backend has to be put back after use.
 */
#include "generous_wait.h"
#include "impl/actions.h"
#include "impl/call_to_operator_action.h"
#include "impl/context_menu.h"
#include "impl/invite_operator_button.h"
#include "impl/mail_to_operator_action.h"
#include "impl/operator_list_view_config.h"
#include "impl/operator_list_view_impl.h"
#include "impl/operator_table_model.h"
#include "impl/operator_table_view.h"
#include "impl/tool_bar.h"
#include "impl/tool_bar_context_menu.h"
#include "operator_list_view.h"
#include "operator_list_view_icons.h"

#include "application_config.h"
#include "config_sections.h"
#include "fake_network.h"
#include "model.h"
#include "model_fixtures.h"
#include "operator_pool.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "child_test_run.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <memory>

using operator_list_view_impl::Actions;
using operator_list_view_impl::ContextMenu;
using operator_list_view_impl::OperatorListViewConfig;
using operator_list_view_impl::OperatorListViewImpl;
using operator_list_view_impl::OperatorTableModel;
using operator_list_view_impl::OperatorTableView;
using operator_list_view_impl::ToolBarContextMenu;

namespace {

// setOperators gives Ann this session and the fixture logs in with it, which is what makes her row
// the user's own record. The other operators need different session ids.
constexpr qint64 ownSessionId = 10;

// For nickName "Bob" this passes "bob", "Bob" and "Bob Doe". The number is passed twice, the
// second time narrowed to int, so it has to stay small. An empty email makes an operator without
// an address, which the mail tests need.
Operator teamOperatorWithEmail(qint64 number, qint64 sessionId, const QString& nickName,
                               OperatorPresenceStatus presence, const QString& email)
{
    return Operator(number, sessionId, nickName.toLower(), nickName,
                    nickName + QStringLiteral(" Doe"), email, QStringLiteral("Sales<br>Support"),
                    int(number), presence);
}

Operator teamOperator(qint64 number, qint64 sessionId, const QString& nickName,
                      OperatorPresenceStatus presence = OperatorPresenceStatus::Online)
{
    return teamOperatorWithEmail(number, sessionId, nickName, presence,
                                 nickName.toLower() + QStringLiteral("@example.com"));
}

// Room actions whose invite actions tell which room and operator they were made for.
class RecordingRoomActions : public TestRoomActions
{
public:
    using TestRoomActions::TestRoomActions;

    // The base class builds the action and this override tags it with dynamic properties. Tests
    // read them back from the tool bar's button or from a menu entry to see which room and
    // operator the view asked for.
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) override
    {
        QAction* action = TestRoomActions::createInviteOperatorToRoomAction(operatorNumber, parent);
        action->setProperty("roomId", roomId());
        action->setProperty("operatorNumber", operatorNumber);
        return action;
    }
};

// Logged in as Ann (operator 1, session 10); the operator list's settings
// are part of the profile.
struct TeamFixture
{
    // The console's own room actions when `consoleRoomActions`, else recording ones.
    explicit TeamFixture(bool consoleRoomActions = false)
    {
        // The order matters: the settings section is loaded into the profile, the stored layout is
        // emptied, the room actions handler is replaced, and the login comes last so that whatever
        // it sets off already finds all of this in place.
        ViewContext* context = views.context();
        views.profile()->reload(ConfigSections({new OperatorListViewConfig}));
        // A child process of the test reuses the profile names of the parent's store.
        UiPrefs(views.profile()->profileName(), QStringLiteral("OperatorTable"))
            .setValue(QStringLiteral("Layout"), QByteArray());
        // Drops every connection from this signal to the fixture's window, so that the lambda
        // below supplies the room actions. With two handlers both would write to the same out
        // pointer and the later one would win.
        QObject::disconnect(context, &ViewContext::createRoomActionsRequested, views.window(),
                            nullptr);
        // The emitter gets its answer through the out pointer, so the handler has to run during
        // the emit. A direct connection within one thread does that; a queued one would write
        // after the emitter had gone on.
        QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
                         [context, consoleRoomActions](qlonglong roomId, RoomActions** out) {
                             *out = consoleRoomActions
                                        ? RoomActions::create(roomId, context, nullptr)
                                        : new RecordingRoomActions(roomId, context);
                         });
        views.logIn(ownSessionId);
    }

    // The body runs before the members are destroyed, so the list goes while views still exists.
    // The QPointer is null when a test or a parent widget has already deleted the list, and
    // deleting null does nothing.
    ~TeamFixture() { delete view; }

    // Replaces the pool's whole content and puts Ann in front, so callers list just the others.
    // Calling it again with changed records is how tests simulate a presence change.
    void setOperators(const QList<Operator>& others)
    {
        QList<Operator> all{teamOperator(1, ownSessionId, QStringLiteral("Ann"))};
        all.append(others);
        views.context()->model()->operatorPool()->setOperators(all);
    }

    // A room of oneself and the other session; the context's own pick of the
    // current room runs before this returns.
    void createPrivateRoom(qint64 roomId, qint64 otherSessionId)
    {
        views.createRoom(roomId);
        views.context()->model()->roomPool()->findRoomById(roomId)->setOnlineTalkers(
            {ModelFixtures::talker(ownSessionId, QStringLiteral("Ann")),
             ModelFixtures::talker(otherSessionId, QStringLiteral("Other"))});
        QCoreApplication::processEvents();
    }

    // The cast relies on the factory returning an OperatorListViewImpl. The fixture remembers one
    // list at a time: a test that wants a second one deletes the first before calling this again,
    // or the destructor would no longer reach it.
    OperatorListViewImpl* createView(QWidget* parent = nullptr)
    {
        view =
            static_cast<OperatorListViewImpl*>(OperatorListView::create(views.context(), parent));
        return view;
    }

    OperatorTableView* table() const { return view->tableView(); }
    QHeaderView* header() const { return view->tableView()->horizontalHeader(); }

    // Searches the rows in their present order, so a row number found here is good until the next
    // sort or rebuild. An empty or unknown nickname clears the selection, which callState uses for
    // its "nothing selected" row.
    void select(const QString& nickName) const
    {
        const OperatorTableModel* model = table()->tableModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->operatorAt(row)->nickName() == nickName) {
                table()->selectRow(row);
                return;
            }
        }
        table()->clearSelection();
    }

    // Gives an empty string when no row is selected, so the result can be compared with the name
    // passed to select even when that name was empty.
    QString selectedNickName() const
    {
        const QModelIndexList rows = table()->selectionModel()->selectedRows(0);
        return rows.isEmpty() ? QString()
                              : table()->tableModel()->operatorAt(rows.first().row())->nickName();
    }

    // Reads the preference afresh on each call, under the key the constructor empties. It
    // therefore shows what was really stored, not what the header holds at the moment.
    QByteArray storedLayout() const
    {
        return UiPrefs(views.profile()->profileName(), QStringLiteral("OperatorTable"))
            .value(QStringLiteral("Layout"), QByteArray())
            .toByteArray();
    }

    // Right-clicks the header or the rows at x, as far as the view is
    // concerned, and returns the menu that pops up.
    ContextMenu* openMenu(bool rowsMenu, int x) const
    {
        // The menu is searched for among the table's children in both cases, also when the header
        // is the source. Close an earlier menu with closeMenu first, since findChild could return
        // that one instead of the new one. Null after ten passes means that no visible menu was
        // found.
        QWidget* source = rowsMenu ? static_cast<QWidget*>(table()) : header();
        emit source->customContextMenuRequested(QPoint(x, 5));
        // It pops up from a zero-delay timer.
        for (int pass = 0; pass < 10; ++pass) {
            QCoreApplication::processEvents();
            ContextMenu* menu = table()->findChild<ContextMenu*>();
            if (menu && menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    // Viewport coordinates, as the menu request expects them, so moved sections and scrolling are
    // taken into account. With the 96 DPI defaults column 1 starts at 80 and is 85 wide, which
    // gives 80 + 42 = 122 after integer division.
    int sectionMiddle(int column) const
    {
        return header()->sectionViewportPosition(column) + header()->sectionSize(column) / 2;
    }

    ViewContextFixture views;
    QPointer<OperatorListViewImpl> view;
};

// Matches the whole text and looks at the menu's own entries, not into submenus. Null means there
// is no such entry, and tests use that to check absence as well.
QAction* menuEntry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// processEvents does not carry out deferred deletes when no event loop is running, so they are
// sent by hand. A menu that schedules its deletion on closing is then gone before the next
// openMenu looks for one. Callers must not use the pointer afterwards.
void closeMenu(QMenu* menu)
{
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes the links handed to the opener in place of the desktop.
struct OpenedLinks
{
    OpenedLinks()
    {
        // The backend is static and keeps a pointer to this object. That is why the destructor
        // sets an empty backend before urls is gone, why copying is disabled, and why two of these
        // must not be alive at once. Returning true reports the link as opened.
        LinkOpener::setBackend([this](const QUrl& url) {
            urls.append(url);
            return true;
        });
    }
    ~OpenedLinks() { LinkOpener::setBackend({}); }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    QList<QUrl> urls;
};

// A move of the mouse without buttons, as mouse tracking delivers it.
void hover(QAbstractItemView* view, const QPoint& pos)
{
    // The position is in viewport coordinates and the event goes to the viewport, where item views
    // receive their mouse events. sendEvent delivers it before returning, so the cursor can be
    // checked right after.
    QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// Builds a real header state from a throwaway table. Column n is 30 + n wide, so three columns
// give 30, 31, 32 and nine give 30 to 38, widths that differ from the list's defaults and can be
// recognised after a restore.
QByteArray headerStateOfColumns(int columns)
{
    QStandardItemModel model(2, columns);
    QTableView table;
    table.setModel(&model);
    for (int column = 0; column < columns; ++column)
        table.horizontalHeader()->resizeSection(column, 30 + column);
    return table.horizontalHeader()->saveState();
}

// Goes by logical index, so the order is that of the model's columns even after the user has moved
// sections. A hidden column counts as 0.
QList<int> sectionWidths(const QHeaderView* header)
{
    QList<int> widths;
    for (int column = 0; column < header->count(); ++column)
        widths.append(header->sectionSize(column));
    return widths;
}

// The fixture is declared before the host, so the host is destroyed first and takes the list, its
// child, with it while the context is still there. The fixture's QPointer is null by then. The
// console's own room actions are used so that the invite button is drawn as in the console.
QImage teamListPicture(MPalette* palette)
{
    TeamFixture f(true);
    f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                    teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Away),
                    teamOperatorWithEmail(4, 40, QStringLiteral("Dan"),
                                          OperatorPresenceStatus::Offline, QString()),
                    teamOperator(5, 50, QStringLiteral("Eve"))});
    QWidget host;
    new MPaletteWatcher(palette, &host);
    host.setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(f.createView(&host));
    host.resize(780, 230);
    host.show();
    f.select(QStringLiteral("Bob"));
    // Selecting Bob can change the buttons' texts and with them their sizes. Delivering the
    // pending layout requests now keeps the grab from catching the old geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image = host.grab().toImage();
    // Keeps the pixels and drops the scale: at ratio 2 the 780 x 230 host gives 1560 x 460 pixels,
    // which then count as the image's size in whatever it is drawn onto.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class OperatorListViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // The names are set before the configuration is created, so settings kept under the
        // organization and application names stay apart from those of the real console.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("operator_list_view"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    // Runs after each test function and each data row, when the local fixture is already gone.
    // Objects it left to deleteLater are deleted here and do not linger into the next row.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void cleanupTestCase() { m_config.reset(); }

    void firstStartDefaults_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("spacing");
        QTest::newRow("96 DPI") << QStringLiteral("96") << QList<int>{80, 85, 135, 175, 175, 50}
                                << 12;
        // The 96 DPI values times 1.25: 85 gives 106.25 and so 106, 135 gives 168.75 and so 169,
        // 175 gives 218.75 and so 219. The last column decides the rounding: 50 gives 62.5, which
        // has to become 63, where rounding halves to even would give 62. The spacing of 12 becomes
        // 15.
        QTest::newRow("120 DPI, halves away from zero")
            << QStringLiteral("120") << QList<int>{100, 106, 169, 219, 219, 63} << 15;
    }

    // Each row in a process of its own, with a screen of that DPI.
    void firstStartDefaults()
    {
        // The same function runs in parent and child. The child takes this branch, reads the
        // expected numbers from its environment instead of the data row, and returns before the
        // part that would start another child.
        if (isChildTestRun()) {
            TeamFixture f;
            f.createView();
            // Makes sure the requested DPI really reached the widgets. Without this a failed width
            // comparison would not tell a wrong default from an ignored environment variable.
            QCOMPARE(f.table()->logicalDpiY(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
            QCOMPARE(sectionWidths(f.header()),
                     QList<int>({qEnvironmentVariableIntValue("QM_W0"),
                                 qEnvironmentVariableIntValue("QM_W1"),
                                 qEnvironmentVariableIntValue("QM_W2"),
                                 qEnvironmentVariableIntValue("QM_W3"),
                                 qEnvironmentVariableIntValue("QM_W4"),
                                 qEnvironmentVariableIntValue("QM_W5")}));
            QCOMPARE(f.header()->sortIndicatorSection(), 0);
            QCOMPARE(f.header()->sortIndicatorOrder(), Qt::AscendingOrder);
            QCOMPARE(f.table()->tableModel()->sortColumn(), 0);
            // Creating the list with an empty stored layout writes the defaults back at once,
            // without a pass of the event loop.
            QCOMPARE(f.storedLayout(), f.header()->saveState());
            QCOMPARE(f.header()->minimumSectionSize(), 20);
            QVERIFY(!f.view->toolBar()->isHidden());
            const QLayout* bar = f.view->toolBar()->layout();
            QCOMPARE(bar->contentsMargins(), QMargins(1, 1, 1, 2));
            QCOMPARE(bar->spacing(), qEnvironmentVariableIntValue("QM_SPACING"));
            return;
        }
        QFETCH(QString, dpi);
        QFETCH(QList<int>, widths);
        QFETCH(int, spacing);
        // With high-DPI scaling off, Qt does not turn the DPI into a device pixel ratio, so the
        // widgets see it as their logical DPI and the widths have to grow by themselves.
        QList<QPair<QString, QString>> environment{
            {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
            {QStringLiteral("QT_FONT_DPI"), dpi},
            {QStringLiteral("QM_SPACING"), QString::number(spacing)}};
        // One variable per column, QM_W0 to QM_W5. At 120 DPI, for instance, QM_W2 is 169. The
        // child's branch reads the same six names, so both places have to change together.
        for (int column = 0; column < widths.size(); ++column)
            environment.append(
                {QStringLiteral("QM_W%1").arg(column), QString::number(widths[column])});
        // A failed comparison in the child shows up here as a non-zero exit code, and the child's
        // output becomes the failure message, as it would otherwise be lost.
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("firstStartDefaults"), environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void layoutIsStoredAtOnceAndReused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("moved") << QStringLiteral("moved");
        QTest::newRow("resized") << QStringLiteral("resized");
        QTest::newRow("sorted") << QStringLiteral("sorted");
    }

    void layoutIsStoredAtOnceAndReused()
    {
        QFETCH(QString, change);
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Away)});
        f.createView();
        const QByteArray first = f.storedLayout();
        // moveSection takes visual positions while the column constants are logical indexes, hence
        // the visualIndex call for the source. The target 0 is the leftmost place.
        if (change == QLatin1String("moved"))
            f.header()->moveSection(f.header()->visualIndex(OperatorTableModel::RoomsColumn), 0);
        else if (change == QLatin1String("resized"))
            f.header()->resizeSection(OperatorTableModel::FullNameColumn, 222);
        else
            f.table()->sortByColumn(OperatorTableModel::NickNameColumn, Qt::DescendingOrder);
        const QByteArray expected = f.header()->saveState();
        // Guards the test itself: if the change left the header's state as it was, the comparison
        // with the stored layout below would pass without anything having been stored.
        QVERIFY(expected != first);
        // The watcher reports from the event loop: one pass stores it.
        QCoreApplication::processEvents();
        QCOMPARE(f.storedLayout(), expected);

        // The first list has to be gone before the second is made, so that the second can get its
        // layout from the store alone.
        delete f.view;
        f.createView();
        // Each data row checks all three properties, so a restore that brings back the change but
        // disturbs the rest fails too. Untouched values are the defaults: visual position 5, width
        // 135, sorted by column 0 ascending.
        QCOMPARE(f.header()->visualIndex(OperatorTableModel::RoomsColumn),
                 change == QLatin1String("moved") ? 0 : 5);
        QCOMPARE(f.header()->sectionSize(OperatorTableModel::FullNameColumn),
                 change == QLatin1String("resized") ? 222 : 135);
        const bool sorted = change == QLatin1String("sorted");
        QCOMPARE(f.header()->sortIndicatorSection(), sorted ? 1 : 0);
        // The header's indicator and the model's sorting are separate states. Restoring the header
        // alone would show an arrow over rows in another order, so both are compared.
        QCOMPARE(f.table()->tableModel()->sortColumn(), sorted ? 1 : 0);
        QCOMPARE(f.table()->tableModel()->sortOrder(),
                 sorted ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    void unreadableLayoutGivesTheDefaults()
    {
        const QByteArray stored("not a header state");
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob"))});
        // Written before createView, which is when the list reads its layout. The bytes are no
        // header state, so Qt refuses them. The list then has its default widths and stores a
        // valid state over the bad one.
        UiPrefs(f.views.profile()->profileName(), QStringLiteral("OperatorTable"))
            .setValue(QStringLiteral("Layout"), stored);
        f.createView();
        QCOMPARE(sectionWidths(f.header()), QList<int>({80, 85, 135, 175, 175, 50}));
        QCOMPARE(f.storedLayout(), f.header()->saveState());
    }

    // Qt fits a state of another column count to the table; the list keeps
    // its six columns and works.
    void layoutOfAnotherTableKeepsSixColumns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("three") << 3;
        QTest::newRow("nine") << 9;
    }

    void layoutOfAnotherTableKeepsSixColumns()
    {
        QFETCH(int, columns);
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob"))});
        UiPrefs(f.views.profile()->profileName(), QStringLiteral("OperatorTable"))
            .setValue(QStringLiteral("Layout"), headerStateOfColumns(columns));
        f.createView();
        f.view->resize(900, 300);
        f.view->show();
        QCOMPARE(f.header()->count(), 6);
        // Three columns are compared because that is how many both data rows have saved widths
        // for. The state of three columns says nothing about the widths of the other three.
        QCOMPARE(sectionWidths(f.header()).mid(0, 3), QList<int>({30, 31, 32}));
        f.table()->sortByColumn(OperatorTableModel::NickNameColumn, Qt::AscendingOrder);
        QCOMPARE(f.table()->tableModel()->operatorAt(0)->nickName(), QStringLiteral("Ann"));
        QVERIFY(!f.view->grab().isNull());
    }

    void hideColumnOnRoomsHidesItAndClearsTheSetting()
    {
        TeamFixture f;
        f.createView();
        // The six default widths add up to 700 at 96 DPI, so at 900 the Rooms column is in sight
        // and the middle of its section is a point inside the header.
        f.view->resize(900, 300);
        f.view->show();
        ContextMenu* menu = f.openMenu(false, f.sectionMiddle(OperatorTableModel::RoomsColumn));
        QVERIFY(menu);
        QCOMPARE(f.table()->contextMenuColumn(), int(OperatorTableModel::RoomsColumn));
        QAction* hide = menuEntry(menu, QStringLiteral("Hide Column"));
        QVERIFY(hide && hide->isEnabled());
        hide->trigger();
        closeMenu(menu);
        QVERIFY(f.table()->isColumnHidden(OperatorTableModel::RoomsColumn));
        // Hiding goes through the profile's settings and not just the header. The flag for another
        // column and the loop over the columns before Rooms show that nothing else was hidden.
        const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(f.views.profile());
        QVERIFY(!config.m_showRoomsColumn);
        QVERIFY(config.m_showEmailAddressColumn);
        for (int column = 0; column < OperatorTableModel::RoomsColumn; ++column)
            QVERIFY(!f.table()->isColumnHidden(column));
    }

    void columnsFollowTheSettings()
    {
        TeamFixture f;
        f.createView();
        // getFrom's result is copied, so changing the flags has no effect until saveTo puts them
        // into the profile. The list then reacts to the profile, which is waited for below. Both
        // flags are saved together, so waiting for one column is enough.
        OperatorListViewConfig config = OperatorListViewConfig::getFrom(f.views.profile());
        config.m_showStatusColumn = false;
        config.m_showEmailAddressColumn = false;
        config.saveTo(f.views.profile());
        QTRY_VERIFY_WITH_TIMEOUT(f.table()->isColumnHidden(OperatorTableModel::StatusColumn),
                                 generousWaitMs);
        QVERIFY(f.table()->isColumnHidden(OperatorTableModel::EmailAddressColumn));
        QVERIFY(!f.table()->isColumnHidden(OperatorTableModel::NickNameColumn));

        // A column the settings show again comes back in the next list too,
        // though the stored layout had it hidden.
        QCoreApplication::processEvents();
        // The pass above lets the layout with the hidden columns be stored, which is the situation
        // this part needs. The setting then changes while no list exists, so the next one has to
        // apply it when it is created.
        delete f.view;
        config.m_showStatusColumn = true;
        config.saveTo(f.views.profile());
        QCoreApplication::processEvents();
        f.createView();
        QVERIFY(!f.table()->isColumnHidden(OperatorTableModel::StatusColumn));
        QVERIFY(f.table()->isColumnHidden(OperatorTableModel::EmailAddressColumn));
    }

    void headerMenuOffersTheOtherOrderForTheClickedColumn()
    {
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Away)});
        f.createView();
        f.view->resize(900, 300);
        f.view->show();

        // A new list is sorted ascending, so the menu offers descending, also for a column that is
        // not the sorted one. Choosing it sorts by the clicked column, not by the one sorted
        // before.
        ContextMenu* menu = f.openMenu(false, f.sectionMiddle(OperatorTableModel::FullNameColumn));
        QVERIFY(menu);
        QVERIFY(!menuEntry(menu, QStringLiteral("Ascending Order")));
        QAction* descending = menuEntry(menu, QStringLiteral("Descending Order"));
        QVERIFY(descending);
        // The header's menu has no entries for an operator.
        QVERIFY(!menuEntry(menu, QStringLiteral("Call")));
        descending->trigger();
        closeMenu(menu);
        QCOMPARE(f.header()->sortIndicatorSection(), int(OperatorTableModel::FullNameColumn));
        QCOMPARE(f.header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The full names are Ann Doe, Bob Doe and Cid Doe, so descending order puts Cid on top
        // even though he is Away and the others are Online.
        QCOMPARE(f.table()->tableModel()->operatorAt(0)->nickName(), QStringLiteral("Cid"));

        // The order is now descending, so the offer turns round to ascending, again for whichever
        // column was clicked.
        menu = f.openMenu(false, f.sectionMiddle(OperatorTableModel::NickNameColumn));
        QVERIFY(menu);
        QVERIFY(!menuEntry(menu, QStringLiteral("Descending Order")));
        QAction* ascending = menuEntry(menu, QStringLiteral("Ascending Order"));
        QVERIFY(ascending);
        ascending->trigger();
        closeMenu(menu);
        QCOMPARE(f.header()->sortIndicatorSection(), int(OperatorTableModel::NickNameColumn));
        QCOMPARE(f.header()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(f.table()->tableModel()->operatorAt(0)->nickName(), QStringLiteral("Ann"));
    }

    void menuBesideEveryColumnHasNoColumnEntries()
    {
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob"))});
        f.createView();
        f.view->resize(1400, 300);
        f.view->show();
        // The default sections end at 700, so this is x = 740, well inside the 1400 wide view. The
        // check below makes sure that the point lies in the header and yet beside every section.
        const int besideAll = f.header()->length() + 40;
        QVERIFY(besideAll < f.header()->width());
        const QByteArray layout = f.header()->saveState();
        const OperatorListViewConfig before = OperatorListViewConfig::getFrom(f.views.profile());

        for (const bool rowsMenu : {false, true}) {
            ContextMenu* menu = f.openMenu(rowsMenu, besideAll);
            QVERIFY(menu);
            QVERIFY(menu);
            // -1 stands for "no column". The entries that act on a column stay in the menu but are
            // disabled.
            QCOMPARE(f.table()->contextMenuColumn(), -1);
            for (const char* text :
                 {"Descending Order", "Resize Column to Contents", "Hide Column"}) {
                QAction* entry = menuEntry(menu, QString::fromLatin1(text));
                QVERIFY2(entry && !entry->isEnabled(), text);
                // Triggering a disabled action does nothing. The comparisons of layout and
                // settings after the loop would notice if one of them had acted all the same.
                entry->trigger();
            }
            QVERIFY(menuEntry(menu, QStringLiteral("Options"))->isEnabled());
            QCOMPARE(menuEntry(menu, QStringLiteral("Call")) != nullptr, rowsMenu);
            closeMenu(menu);
        }
        // Layout changes are reported from the event loop, so a late effect gets its chance to
        // happen before the state is compared.
        QCoreApplication::processEvents();
        QCOMPARE(f.header()->saveState(), layout);
        QVERIFY(OperatorListViewConfig::getFrom(f.views.profile()).equals(before));

        // On a column again, the entries are back.
        ContextMenu* menu = f.openMenu(false, f.sectionMiddle(OperatorTableModel::StatusColumn));
        QVERIFY(menu);
        QVERIFY(menuEntry(menu, QStringLiteral("Hide Column"))->isEnabled());
        closeMenu(menu);
    }

    void hidingAColumnOutsideTheTableIsLogged()
    {
        TeamFixture f;
        f.createView();
        const OperatorListViewConfig before = OperatorListViewConfig::getFrom(f.views.profile());
        // Has to be announced before the call. It also makes the message compulsory: the test
        // fails if the message does not arrive. The argument -1 is the value contextMenuColumn has
        // beside the columns.
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here");
        f.table()->hideTableColumn(-1);
        QVERIFY(OperatorListViewConfig::getFrom(f.views.profile()).equals(before));
    }

    void rowsMenuEntriesInOrder()
    {
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob"))});
        f.createView();
        f.view->resize(900, 300);
        f.view->show();
        f.select(QStringLiteral("Bob"));
        ContextMenu* menu = f.openMenu(true, f.sectionMiddle(OperatorTableModel::NickNameColumn));
        QVERIFY(menu);
        QStringList texts;
        // Separators are written as "-", so the comparison covers the grouping as well as the
        // order of the entries.
        for (const QAction* action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        // The invite entry of the test's room actions reads the operator's number.
        QCOMPARE(texts, QStringList({"Call", "2", "Mail to", "-", "Descending Order",
                                     "Resize Column to Contents", "Hide Column", "-", "Options"}));
        closeMenu(menu);
    }

    void withoutCurrentRoomTheInviteEntriesAreForRoomMinusOne()
    {
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob"))});
        f.createView();
        f.view->resize(900, 300);
        f.view->show();
        QCOMPARE(f.views.context()->currentRoomId(), -1);
        f.select(QStringLiteral("Bob"));
        // The button is kept across the change of room below, while its action is asked for anew
        // each time, because a change of room may give the button another action.
        const operator_list_view_impl::InviteOperatorButton* button =
            f.view->toolBar()->inviteButton();
        QCOMPARE(button->roomId(), -1);
        QCOMPARE(button->operatorNumber(), 2);
        QCOMPARE(button->action()->property("roomId").toLongLong(), -1);

        ContextMenu* menu = f.openMenu(true, f.sectionMiddle(OperatorTableModel::NickNameColumn));
        QVERIFY(menu);
        // The invite entry comes second, after Call, as rowsMenuEntriesInOrder checks. value()
        // gives null for a menu that is too short, where at() would assert.
        QAction* invite = menu->actions().value(1);
        QVERIFY(invite);
        QCOMPARE(invite->property("roomId").toLongLong(), -1);
        QCOMPARE(invite->property("operatorNumber").toLongLong(), 2);
        closeMenu(menu);

        // With a room current, the tool bar's button follows it.
        f.createPrivateRoom(300, 20);
        // The room becomes current through the context's own pick while createPrivateRoom
        // processes events. The test never sets it, and the selection stays on Bob.
        QCOMPARE(f.views.context()->currentRoomId(), 300);
        QCOMPARE(button->roomId(), 300);
        QCOMPARE(button->action()->property("roomId").toLongLong(), 300);
    }

    void selectionFollowsTheOperatorAcrossRebuilds()
    {
        TeamFixture f;
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Away),
                        teamOperator(4, 40, QStringLiteral("Dan"))});
        f.createView();
        Actions* actions = f.view->actions();
        f.select(QStringLiteral("Cid"));
        // The first sorting puts Online operators before Away ones. Ann, Bob and Dan take rows 0
        // to 2, and Cid, being Away, is last in row 3.
        QCOMPARE(f.table()->selectionModel()->selectedRows().first().row(), 3);

        // Cid comes Online: the rows reorder, Cid stays selected.
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid")),
                        teamOperator(4, 40, QStringLiteral("Dan"), OperatorPresenceStatus::Away)});
        QCOMPARE(f.selectedNickName(), QStringLiteral("Cid"));
        // Dan is now the one who is Away and takes the last row. A selection kept by row number
        // would have ended up on him, so the selection has to be kept by operator.
        QVERIFY(f.table()->selectionModel()->selectedRows().first().row() != 3);
        QCOMPARE(actions->mailToOperatorAction()->toolTip(), QStringLiteral("Write E-Mail to Cid"));

        // With Offline operators hidden, Cid going Offline leaves no selection.
        OperatorListViewConfig config = OperatorListViewConfig::getFrom(f.views.profile());
        config.m_hideOfflineOperators = true;
        config.saveTo(f.views.profile());
        QCoreApplication::processEvents();
        // Cid is Online at this point, so hiding Offline operators must not cost him the
        // selection. He loses it when his own record goes Offline below.
        QCOMPARE(f.selectedNickName(), QStringLiteral("Cid"));
        f.setOperators({teamOperator(2, 20, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Offline),
                        teamOperator(4, 40, QStringLiteral("Dan"), OperatorPresenceStatus::Away)});
        // Ann, Bob and Dan are left. With the selected row gone the selection is empty and does
        // not move to a neighbour, and the actions and the invite button go back to their state
        // without an operator.
        QCOMPARE(f.table()->tableModel()->rowCount(), 3);
        QCOMPARE(f.selectedNickName(), QString());
        QVERIFY(!actions->mailToOperatorAction()->isEnabled());
        QCOMPARE(actions->mailToOperatorAction()->toolTip(),
                 QStringLiteral("Select an operator first"));
        QVERIFY(!actions->callToOperatorAction()->isEnabled());
        QCOMPARE(f.view->toolBar()->inviteButton()->operatorNumber(), -1);
    }

    // Hiding Offline operators drops Dan, whose private room the call button
    // offered, from the rows: the button no longer offers it.
    void hiddenOperatorLeavesNoCallOrRoomOffer()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(QStringLiteral("Dan"));
        QAction* call = f.view->actions()->callToOperatorAction();
        QCOMPARE(call->text(), QStringLiteral("Room"));

        OperatorListViewConfig config = OperatorListViewConfig::getFrom(f.views.profile());
        config.m_hideOfflineOperators = true;
        config.saveTo(f.views.profile());
        QCoreApplication::processEvents();
        // rowOf gives -1 for an operator without a row. Dan, number 4, is still in the pool and is
        // just filtered out of the list.
        QCOMPARE(f.table()->tableModel()->rowOf(4), -1);
        QCOMPARE(f.selectedNickName(), QString());
        QVERIFY(!call->isEnabled());
        QCOMPARE(call->text(), QStringLiteral("Call"));
        QCOMPARE(call->toolTip(),
                 QStringLiteral("Cannot call to operator because no operator selected"));
        QVERIFY(f.view->toolBar()->callButton()->icon() == OperatorListViewIcons::instance().call);
        const qint64 room = f.views.context()->currentRoomId();
        // Setting up may have sent commands of its own. Clearing them here lets the empty list
        // below show that this click sent nothing.
        f.views.network()->clearCommands();
        f.view->toolBar()->callButton()->click();
        QCOMPARE(f.views.context()->currentRoomId(), room);
        QVERIFY(f.views.network()->commands().isEmpty());
    }

    void toolBarMenuHidesTheToolBar()
    {
        TeamFixture f;
        f.createView();
        f.view->show();
        QVERIFY(f.view->toolBar()->isVisible());
        emit f.view->toolBar()->customContextMenuRequested(QPoint(5, 5));
        ToolBarContextMenu* menu = nullptr;
        // The menu pops up after the signal has returned, so each poll searches again and assigns
        // the result. The pointer is set once the macro succeeds.
        QTRY_VERIFY_WITH_TIMEOUT((menu = f.view->toolBar()->findChild<ToolBarContextMenu*>()) &&
                                     menu->isVisible(),
                                 generousWaitMs);
        QCOMPARE(menu->actions().size(), 3);
        QVERIFY(menu->toolBarAction()->isChecked());
        QCOMPARE(menu->actions().last(), f.view->actions()->optionsAction());
        menu->toolBarAction()->trigger();
        closeMenu(menu);
        // The setting changes as soon as the action is triggered, while the tool bar follows the
        // profile and may do so later, hence the direct check here and the polling below.
        QVERIFY(!OperatorListViewConfig::getFrom(f.views.profile()).m_showToolBar);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->toolBar()->isVisible(), generousWaitMs);
    }

    void optionsOpenTheOperatorsPage()
    {
        TeamFixture f;
        f.createView();
        // The spy has to exist before the click, as it records from its creation on. The signal's
        // second argument names the page to open, given as the qualified name of the settings
        // type.
        QSignalSpy requests(f.views.profile(), &Profile::showOptionsWidgetRequested);
        f.view->toolBar()->optionsButton()->click();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(1).toString(),
                 QStringLiteral("operator_list_view_impl::OperatorListViewConfig"));
    }

    void callState_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("switchIcon");
        QTest::newRow("nothing selected")
            << QString() << "Call"
            << "Cannot call to operator because no operator selected" << false << false;
        QTest::newRow("own record")
            << "Ann"
            << "Call"
            << "Cannot call to operator Ann because Ann is you" << false << false;
        QTest::newRow("Offline") << "Cid"
                                 << "Call"
                                 << "Cannot call to Cid because Cid is Offline" << false << false;
        // Dan is Offline like Cid, yet the action is enabled: an open private room comes before
        // the Offline check, because switching to a room does not need the other side to be there.
        QTest::newRow("Offline with an open private room")
            << "Dan"
            << "Room"
            << "Switch to private room with operator Dan" << true << true;
        QTest::newRow("private room is current")
            << "Eve"
            << "Call"
            << "Cannot call to operator Eve because you are already in current room with this "
               "operator."
            << false << false;
        QTest::newRow("callable") << "Bob"
                                  << "Call"
                                  << "Call to operator Bob" << true << false;
        // Room 203 holds Ann, Fay and Bob. If the search for a private room looked just for a room
        // with Fay in it, this row would offer a switch instead of a call.
        QTest::newRow("a room of three is not private") << "Fay"
                                                        << "Call"
                                                        << "Call to operator Fay" << true << false;
    }

    void callState()
    {
        QFETCH(QString, selected);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        QFETCH(bool, switchIcon);
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(selected);
        // select clears the selection silently when it does not find the name. This check keeps a
        // misspelt or missing operator from being tested as "nothing selected".
        QCOMPARE(f.selectedNickName(), selected);
        const QAction* call = f.view->actions()->callToOperatorAction();
        QCOMPARE(call->text(), text);
        QCOMPARE(call->toolTip(), toolTip);
        QCOMPARE(call->isEnabled(), enabled);
        const MButton* button = f.view->toolBar()->callButton();
        QCOMPARE(button->text(), text);
        QCOMPARE(button->isEnabled(), enabled);
        const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
        QVERIFY(button->icon() == (switchIcon ? icons.switchToRoom : icons.call));
    }

    void ownRecordWhileAwayCannotBeCalled()
    {
        TeamFixture f;
        // A second login under the same session with another argument than the fixture's.
        // setOperators is not called, so the test depends on the login supplying Ann's record.
        // Without it select would find nothing and the tooltip would speak of no selection.
        f.views.logIn(ownSessionId, 3);
        f.createView();
        f.select(QStringLiteral("Ann"));
        const QAction* call = f.view->actions()->callToOperatorAction();
        QVERIFY(!call->isEnabled());
        QCOMPARE(call->toolTip(), QStringLiteral("Cannot call to operator Ann because Ann is you"));
    }

    void roomSwitchesToThePrivateRoom()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(QStringLiteral("Dan"));
        QAction* call = f.view->actions()->callToOperatorAction();
        f.views.network()->clearCommands();
        // Dan's private room 201 is already open, so the switch happens locally and sends no
        // command. It also makes 201 the current room, which turns the same action into a disabled
        // "Call" without the selection having changed.
        call->trigger();
        QCOMPARE(f.views.context()->currentRoomId(), 201);
        QVERIFY(f.views.network()->commands().isEmpty());
        QVERIFY(!call->isEnabled());
        QCOMPARE(call->text(), QStringLiteral("Call"));
        QVERIFY(f.view->toolBar()->callButton()->icon() == OperatorListViewIcons::instance().call);
    }

    void anotherCurrentRoomOffersTheSwitch()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(QStringLiteral("Eve"));
        QAction* call = f.view->actions()->callToOperatorAction();
        QVERIFY(!call->isEnabled());
        // Eve's private room 202 was current, which had disabled the action. Leaving it for 203
        // has to update the action at once, with no new selection and no pass of the event loop.
        f.views.context()->setCurrentRoomId(203);
        QVERIFY(call->isEnabled());
        QCOMPARE(call->text(), QStringLiteral("Room"));
        QCOMPARE(call->toolTip(), QStringLiteral("Switch to private room with operator Eve"));
        QVERIFY(f.view->toolBar()->callButton()->icon() ==
                OperatorListViewIcons::instance().switchToRoom);
    }

    void callSendsTheSessionIdAndChangesNothing()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(QStringLiteral("Bob"));
        QAction* call = f.view->actions()->callToOperatorAction();
        const qint64 room = f.views.context()->currentRoomId();
        const int rows = f.table()->tableModel()->rowCount();
        f.views.network()->clearCommands();
        f.view->toolBar()->callButton()->click();
        QCOMPARE(f.views.network()->commands().size(), 1);
        QCOMPARE(f.views.network()->commands().first().name, QStringLiteral("CALLOP"));
        // Bob's session id is 123 while his operator number is 2, so the argument shows which of
        // the two is sent.
        QCOMPARE(f.views.network()->commands().first().args.toArgsString(), QStringLiteral("123"));
        // A call is just a request to the server. Events are processed so that a follow-up change
        // would show, and then room, rows, selection and action have to be as before.
        QCoreApplication::processEvents();
        QCOMPARE(f.views.context()->currentRoomId(), room);
        QCOMPARE(f.table()->tableModel()->rowCount(), rows);
        QCOMPARE(f.selectedNickName(), QStringLiteral("Bob"));
        QVERIFY(call->isEnabled());
        QCOMPARE(call->toolTip(), QStringLiteral("Call to operator Bob"));
    }

    void callWithoutSelectionIsLogged()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.views.network()->clearCommands();
        QTest::ignoreMessage(QtCriticalMsg, "No selected operator");
        // A disabled action refuses triggers; force the slot's own guard.
        f.view->actions()->callToOperatorAction()->setEnabled(true);
        f.view->actions()->callToOperatorAction()->trigger();
        QVERIFY(f.views.network()->commands().isEmpty());
    }

    void mailWithoutAddress()
    {
        TeamFixture f;
        f.setOperators({teamOperatorWithEmail(2, 20, QStringLiteral("Bob"),
                                              OperatorPresenceStatus::Online, QString())});
        OpenedLinks links;
        const QList<QUrl>& opened = links.urls;
        f.createView();
        f.view->resize(900, 300);
        f.view->show();
        const QAction* mail = f.view->actions()->mailToOperatorAction();
        // Nothing is selected yet. After the click on Bob's row the action stays disabled, but for
        // another reason, so the two tooltips are what tells the cases apart.
        QVERIFY(!mail->isEnabled());
        QCOMPARE(mail->toolTip(), QStringLiteral("Select an operator first"));
        const int row = f.table()->tableModel()->rowOf(2);
        // Cell rectangles are in viewport coordinates and depend on the laid out view, which is
        // why the list was resized and shown first.
        const QRect cell = f.table()->visualRect(
            f.table()->tableModel()->index(row, OperatorTableModel::EmailAddressColumn));
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(f.selectedNickName(), QStringLiteral("Bob"));
        QVERIFY(!mail->isEnabled());
        QCOMPARE(mail->text(), QStringLiteral("Mail to"));
        QCOMPARE(mail->toolTip(), QStringLiteral("Operator Bob doesn't have email address"));
        QVERIFY(opened.isEmpty());
        // From Ann's address to Bob's empty cell: the hand goes again.
        const QRect annsCell = f.table()->visualRect(f.table()->tableModel()->index(
            f.table()->tableModel()->rowOf(1), OperatorTableModel::EmailAddressColumn));
        hover(f.table(), annsCell.center());
        QCOMPARE(f.table()->viewport()->cursor().shape(), Qt::PointingHandCursor);
        hover(f.table(), cell.center());
        QCOMPARE(f.table()->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void mailAddressIsOnePath_data()
    {
        QTest::addColumn<QString>("address");
        // Each address holds characters that mean something in a link. Parsed as part of a whole
        // URL, this one would end at "a" and add a cc recipient as a query. The list has to hand
        // it over as a plain path.
        QTest::newRow("question mark") << QStringLiteral("a?cc=b@x");
        QTest::newRow("number sign") << QStringLiteral("a@x#body=hi");
        QTest::newRow("ampersand and body") << QStringLiteral("a@x&body=hi");
        // Parsed as link text, %3F would turn into a question mark. The percent sign itself has to
        // be encoded for the address to come back unchanged.
        QTest::newRow("percent stays literal") << QStringLiteral("a%3Fcc=b@x");
        QTest::newRow("another scheme inside") << QStringLiteral("javascript:alert(1)");
    }

    void mailAddressIsOnePath()
    {
        QFETCH(QString, address);
        TeamFixture f;
        f.setOperators({teamOperatorWithEmail(2, 20, QStringLiteral("Bob"),
                                              OperatorPresenceStatus::Online, address),
                        teamOperator(3, 30, QStringLiteral("Cid"))});
        OpenedLinks links;
        const QList<QUrl>& opened = links.urls;
        f.createView();
        f.view->resize(900, 300);
        f.view->show();
        f.select(QStringLiteral("Bob"));
        QAction* mail = f.view->actions()->mailToOperatorAction();
        QVERIFY(mail->isEnabled());
        QCOMPARE(mail->toolTip(), QStringLiteral("Write E-Mail to Bob"));
        f.view->toolBar()->mailButton()->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
        // path() decodes fully by default, so it equals the stored address if each special
        // character was encoded on the way in. The missing query and fragment show that nothing
        // was split off.
        QCOMPARE(opened.first().path(), address);
        QVERIFY(!opened.first().hasQuery());
        QVERIFY(!opened.first().hasFragment());

        // A click on another operator's address selects and writes to them.
        const int row = f.table()->tableModel()->rowOf(3);
        const QRect cell = f.table()->visualRect(
            f.table()->tableModel()->index(row, OperatorTableModel::EmailAddressColumn));
        hover(f.table(), cell.center());
        QCOMPARE(f.table()->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.size(), 2);
        // The click selects Cid's row and opens Cid's address, although Bob was selected when the
        // button was pressed down.
        QCOMPARE(opened.last(), QUrl(QStringLiteral("mailto:cid@example.com")));
        QCOMPARE(f.selectedNickName(), QStringLiteral("Cid"));

        // Another cell of the row writes nothing.
        const QRect nameCell = f.table()->visualRect(
            f.table()->tableModel()->index(row, OperatorTableModel::NickNameColumn));
        hover(f.table(), nameCell.center());
        QCOMPARE(f.table()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, nameCell.center());
        // Still two links: clicking the nickname selects the row but opens nothing, and the hand
        // cursor is gone there.
        QCOMPARE(opened.size(), 2);
    }

    // The window closes with its context first; the list goes after it.
    void listOutlivesItsContext()
    {
        TeamFixture f;
        setUpCallFixture(f);
        f.createView();
        f.select(QStringLiteral("Dan"));
        // Destroys the context while the list is alive and has Dan selected, whose private room it
        // was offering. The list was made without a parent, so it does not go with the window, as
        // the check below confirms.
        f.views.closeWindow();
        QVERIFY(f.view);
        delete f.view;
        // Deletions the list has put off run here, inside the test, with the context already gone,
        // so one that still touched it would show up in this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // Calls teamListPicture for each palette through lightAndDarkSheet. An empty result means
        // success, otherwise it is the message to report.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("operator_list_view.png"),
            [] { return lightAndDarkSheet(&teamListPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Bob (session 123) callable, Cid Offline, Dan Offline in private room
    // 201, Eve in private room 202 (current), Fay in room 203 with Bob too.
    static void setUpCallFixture(TeamFixture& f)
    {
        // The operators come first, because the rooms refer to them by session id: 40 is Dan, 50
        // is Eve, 60 is Fay. Bob's 123 differs from his number so that a call shows which one it
        // sends.
        f.setOperators({teamOperator(2, 123, QStringLiteral("Bob")),
                        teamOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Offline),
                        teamOperator(4, 40, QStringLiteral("Dan"), OperatorPresenceStatus::Offline),
                        teamOperator(5, 50, QStringLiteral("Eve")),
                        teamOperator(6, 60, QStringLiteral("Fay"))});
        f.createPrivateRoom(201, 40);
        f.createPrivateRoom(202, 50);
        f.views.createRoom(203);
        f.views.context()->model()->roomPool()->findRoomById(203)->setOnlineTalkers(
            {ModelFixtures::talker(ownSessionId, QStringLiteral("Ann")),
             ModelFixtures::talker(60, QStringLiteral("Fay")),
             ModelFixtures::talker(123, QStringLiteral("Bob"))});
        QCoreApplication::processEvents();
        // Comes last on purpose. The context picks a current room by itself while events are
        // processed, so setting 202 any earlier could be overridden and Eve's case would not hold.
        f.views.context()->setCurrentRoomId(202);
    }

    // Lives from initTestCase to cleanupTestCase, so it outlasts every fixture and is released
    // while the QApplication still exists.
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(OperatorListViewTest)
#include "tst_operator_list_view.moc"
