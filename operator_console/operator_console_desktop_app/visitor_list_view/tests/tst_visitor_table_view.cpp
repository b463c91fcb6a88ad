/*
 * Tests the visitor table from the outside: a fixture feeds visitors, chat relations and config
 * changes in, and the checks read back the header, the stored layout, the current row, cell data,
 * the cursor and emitted signals. The helpers at the top read and write the saved header state
 * under the fixture's profile and reduce a header to comparable values. Mouse and keyboard input
 * goes through QTest, while link opening is diverted to a backend that records URLs. Tests that
 * need a restart build a second table over the same profile. The last test saves pictures instead
 * of comparing values.
 */
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_column.h"
#include "impl/visitor_table_sort_filter_model.h"
#include "visitor_table_view_fixture.h"

#include "graphics/dpi_info.h"
#include "links/link_opener.h"
#include "picture_sheet.h"
#include "ui_prefs/ui_prefs.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using visitor_list_view_impl::VisitorListToolTip;
using visitor_list_view_impl::VisitorListViewTexts;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;
using visitor_list_view_impl::VisitorTableView;

namespace table_view_test {

using ColumnSetting = bool VisitorTableConfig::*;
using HeaderChange = std::function<void(QHeaderView*)>;

// Group and key must match the ones the table itself saves under, or the layout tests would
// compare against an entry the table never touches. Without a stored value the result is an empty
// array.
QByteArray storedLayout(const Profile* profile)
{
    return UiPrefs(profile->profileName(), QStringLiteral("VisitorList"))
        .value(QStringLiteral("Layout"), QByteArray())
        .toByteArray();
}

void storeLayout(const Profile* profile, const QByteArray& layout)
{
    UiPrefs(profile->profileName(), QStringLiteral("VisitorList"))
        .setValue(QStringLiteral("Layout"), layout);
}

// What a restored header must show again.
struct HeaderLayout
{
    // Indexed by logical section, as is visualIndices, so VisitorTableColumn values can be used as
    // positions in both lists. A hidden section is recorded as -1.
    QList<int> sizes;
    QList<int> visualIndices;
    int sortSection = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    // QCOMPARE needs the equality operator. Being defaulted, it also takes in any field added
    // later, but the toString specialization below has to be extended by hand.
    bool operator==(const HeaderLayout&) const = default;
};

HeaderLayout layoutOf(const QHeaderView* header)
{
    HeaderLayout layout;
    for (int section = 0; section < header->count(); ++section) {
        // Qt reports size 0 for a hidden section, so -1 keeps hidden apart from merely narrow.
        layout.sizes.append(header->isSectionHidden(section) ? -1 : header->sectionSize(section));
        layout.visualIndices.append(header->visualIndex(section));
    }
    layout.sortSection = header->sortIndicatorSection();
    layout.sortOrder = header->sortIndicatorOrder();
    return layout;
}

// The position is in viewport coordinates, since an item view receives its mouse events through
// the viewport and not through the outer widget.
void press(QWidget* viewport, Qt::MouseButton button, const QPoint& position)
{
    QTest::mousePress(viewport, button, Qt::NoModifier, position);
    QTest::mouseRelease(viewport, button, Qt::NoModifier, position);
}

} // namespace table_view_test

// Both types travel through QVariant in addColumn and QFETCH, which requires a declared metatype.
// The macro has to stand at global scope, hence the qualified names.
Q_DECLARE_METATYPE(table_view_test::ColumnSetting)
Q_DECLARE_METATYPE(table_view_test::HeaderChange)

namespace QTest {
// Lets a failed QCOMPARE print both layouts instead of only reporting a difference. It must be
// declared before the first comparison of HeaderLayout values. QTest releases the returned text
// with delete[], which is why it comes from qstrdup.
template <>
inline char* toString(const table_view_test::HeaderLayout& layout)
{
    QStringList sizes;
    for (int size : layout.sizes)
        sizes.append(QString::number(size));
    QStringList visual;
    for (int index : layout.visualIndices)
        visual.append(QString::number(index));
    return qstrdup(qPrintable(QStringLiteral("sizes %1; order %2; sorted by %3 %4")
                                  .arg(sizes.join(' '), visual.join(' '))
                                  .arg(layout.sortSection)
                                  .arg(layout.sortOrder)));
}
} // namespace QTest

using namespace table_view_test;

// For each slot Qt Test runs init, the slot and cleanup, and repeats this for each row when a slot
// of the same name ending in _data exists. No state therefore passes from one row to the next
// through the fixture object.
class VisitorTableViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<VisitorTableViewFixture>(); }
    void cleanup()
    {
        // The table goes first, then the link backend. The backend set in linkCells captures a
        // local list by reference, so leaving it installed would let a later test write to a list
        // that no longer exists. Cleanup also runs after a failed check, when the rest of the test
        // body is skipped.
        m_fixture.reset();
        LinkOpener::setBackend({});
    }

    void firstStartShowsDefaultWidthsSortedByLocationDescending()
    {
        VisitorTableView* table = m_fixture->table();
        QHeaderView* header = table->horizontalHeader();
        const DpiInfo dpi(table);
        // Unscaled widths in logical column order. The lists are compared as a whole, so a new
        // column needs an entry here even if its width is of no interest.
        const QList<int> widths{120, 90, 100, 100, 90, 40, 30, 60, 100, 90, 90, 90, 90, 70};
        QList<int> sizes;
        for (int section = 0; section < header->count(); ++section)
            sizes.append(header->sectionSize(section));
        QList<int> expected;
        for (int width : widths)
            expected.append(dpi.scaled(width));
        QCOMPARE(sizes, expected);
        QCOMPARE(header->sortIndicatorSection(), int(VisitorTableColumn::LocationColumn));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The header only draws the indicator while the proxy does the sorting. The two are
        // separate states, so both are checked.
        QCOMPARE(table->proxyModel()->sortColumn(), int(VisitorTableColumn::LocationColumn));
        QCOMPARE(table->proxyModel()->sortOrder(), Qt::DescendingOrder);
        // The defaults are written at once.
        QCOMPARE(storedLayout(profile()), header->saveState());
    }

    void unreadableLayoutGivesDefaults()
    {
        // The fixture's own table already exists at this point. The bytes must be stored before
        // the second table is built, because that is the one expected to read them.
        storeLayout(profile(), QByteArray("not a header state"));
        QWidget parent;
        VisitorTableView* table = m_fixture->makeTable(&parent);
        QCOMPARE(table->horizontalHeader()->sectionSize(VisitorTableColumn::LocationColumn),
                 DpiInfo(table).scaled(120));
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The bad bytes must also be replaced in the store, not just ignored for this run.
        QCOMPARE(storedLayout(profile()), table->horizontalHeader()->saveState());
    }

    // Each row changes one aspect of the saved state: order, width or sorting. The sorting row
    // differs from the default, Location descending, in both column and direction.
    void layoutIsSavedOnlyOnceWatched_data()
    {
        QTest::addColumn<HeaderChange>("change");
        // moveSection takes visual positions, so the logical column is translated first.
        QTest::newRow("section moved") << HeaderChange([](QHeaderView* header) {
            header->moveSection(header->visualIndex(VisitorTableColumn::HostColumn), 0);
        });
        QTest::newRow("section resized") << HeaderChange([](QHeaderView* header) {
            header->resizeSection(VisitorTableColumn::UserAgentColumn, 233);
        });
        QTest::newRow("sorted") << HeaderChange([](QHeaderView* header) {
            header->setSortIndicator(VisitorTableColumn::HitsColumn, Qt::AscendingOrder);
        });
    }

    // Runs in three phases: a change while the watch timer is still running must not be stored, a
    // change after watching starts must be stored, and a second table must come up with the same
    // layout.
    void layoutIsSavedOnlyOnceWatched()
    {
        QFETCH(HeaderChange, change);
        VisitorTableView* table = m_fixture->table();
        QHeaderView* header = table->horizontalHeader();
        // Serves as the reference for "nothing written yet" in the checks before the watcher runs.
        const QByteArray defaults = storedLayout(profile());

        // Within the first seconds a change stays unwritten.
        header->moveSection(header->visualIndex(VisitorTableColumn::IspColumn), 1);
        QCoreApplication::processEvents();
        QCOMPARE(storedLayout(profile()), defaults);

        // The timer's settings are checked here because the test never waits for it to fire.
        QTimer* timer = table->layoutWatchTimer();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 5000);
        // Calls the slot by name in place of a five second wait. The name is resolved at run time,
        // so after a renaming this fails as a check and not as a compile error.
        QVERIFY(QMetaObject::invokeMethod(table, "createHeaderViewChangeWatcher"));
        QVERIFY(!timer->isActive());
        // Starting to watch must not write by itself, even though the header already differs from
        // the stored defaults.
        QCOMPARE(storedLayout(profile()), defaults);

        change(header);
        QCoreApplication::processEvents();
        QCOMPARE(storedLayout(profile()), header->saveState());
        // Taken as values so that the restarted table is compared by what it shows and not by raw
        // state bytes.
        const HeaderLayout saved = layoutOf(header);
        // The early move went out with the later change.
        QVERIFY(saved.visualIndices.at(VisitorTableColumn::IspColumn) <= 2);

        // A second table over the same profile stands for the next program start. Its proxy is
        // checked as well, since a restored indicator alone would not prove that the rows are
        // sorted.
        QWidget parent;
        VisitorTableView* restarted = m_fixture->makeTable(&parent);
        QCOMPARE(layoutOf(restarted->horizontalHeader()), saved);
        QCOMPARE(restarted->proxyModel()->sortColumn(), saved.sortSection);
        QCOMPARE(restarted->proxyModel()->sortOrder(), saved.sortOrder);
    }

    // Pairs each column with the config flag that controls it. The same rows serve
    // hideColumnTurnsTheSettingOff, so a new column added here is tested in both directions.
    void columnSetting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<ColumnSetting>("setting");
        using C = VisitorTableColumn;
        using V = VisitorTableConfig;
        // The typed parameters turn the column enumerators into int. QTest checks the type of each
        // streamed value against its addColumn declaration, and a bare enumerator would not match.
        const auto row = [](const char* name, int column, ColumnSetting setting) {
            QTest::newRow(name) << column << setting;
        };
        row("Location", C::LocationColumn, &V::m_showLocationColumn);
        row("Local Time", C::LocalTimeColumn, &V::m_showLocalTimeColumn);
        row("IP Address", C::IpAddressColumn, &V::m_showIpAddressColumn);
        row("Host", C::HostColumn, &V::m_showHostColumn);
        row("ISP", C::IspColumn, &V::m_showIspColumn);
        row("Chat", C::ChatStatusColumn, &V::m_showChatStatusColumn);
        row("Hits", C::HitsColumn, &V::m_showHitsColumn);
        row("Duration", C::DurationColumn, &V::m_showDurationColumn);
        row("Current Page", C::CurrentPageColumn, &V::m_showCurrentPageColumn);
        row("Custom Fields", C::CustomFieldsColumn, &V::m_showCustomFieldsColumn);
        row("Referrer", C::ReferrerColumn, &V::m_showReferrerColumn);
        row("Browser", C::BrowserColumn, &V::m_showBrowserColumn);
        row("OS", C::OsColumn, &V::m_showOsColumn);
        row("User Agent", C::UserAgentColumn, &V::m_showUserAgentColumn);
    }

    // Goes from config to table. Comparing the full list of hidden columns also catches a flag
    // wired to the wrong column or to more than one.
    void columnSetting()
    {
        QFETCH(int, column);
        QFETCH(ColumnSetting, setting);
        VisitorTableView* table = m_fixture->table();
        m_fixture->changeConfig([&](VisitorTableConfig& config) { config.*setting = false; });
        QCOMPARE(hiddenColumns(table), QList<int>{column});

        // Switching back on proves that the running table follows changes both ways. The flag is
        // then turned off again so that the new table finds it off when it is built.
        m_fixture->changeConfig([&](VisitorTableConfig& config) { config.*setting = true; });
        QCOMPARE(hiddenColumns(table), QList<int>());

        // A new table hides it from the start.
        m_fixture->changeConfig([&](VisitorTableConfig& config) { config.*setting = false; });
        QWidget parent;
        QCOMPARE(hiddenColumns(m_fixture->makeTable(&parent)), QList<int>{column});
    }

    void hideColumnTurnsTheSettingOff_data() { columnSetting_data(); }

    // The reverse of columnSetting: the request starts at the table and must end up in the
    // profile's config.
    void hideColumnTurnsTheSettingOff()
    {
        QFETCH(int, column);
        QFETCH(ColumnSetting, setting);
        VisitorTableView* table = m_fixture->table();
        table->hideColumn(column);
        QVERIFY(!(VisitorTableConfig::getFrom(profile()).*setting));
        // The setting is checked right after the call, but the table's own columns only after a
        // pass of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(hiddenColumns(table), QList<int>{column});
    }

    void hideColumnOutsideTheTable_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("before the first") << -1;
        // ColumnsCount is one past the last valid column, so this row and -1 are the nearest
        // values outside the range.
        QTest::newRow("after the last") << int(VisitorTableColumn::ColumnsCount);
    }

    void hideColumnOutsideTheTable()
    {
        QFETCH(int, column);
        const VisitorTableConfig before = VisitorTableConfig::getFrom(profile());
        // Has to come before the call that logs. It also makes the message mandatory: the test
        // fails if the text never appears.
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here");
        m_fixture->table()->hideColumn(column);
        QVERIFY(VisitorTableConfig::getFrom(profile()) == before);
        QCOMPARE(hiddenColumns(m_fixture->table()), QList<int>());
    }

    // Another visitor is removed first to show that this alone leaves the current row in place.
    // Qt's item views normally move the current index to a neighbouring row when its own row goes;
    // here it must become invalid instead, so no other visitor becomes current unasked.
    void removingTheCurrentVisitorLeavesNoCurrentRow()
    {
        VisitorTableView* table = m_fixture->table();
        for (qint64 id : {1, 2, 3})
            m_fixture->addVisitor(id);
        table->setCurrentVisitor(2);
        QCOMPARE(currentVisitorId(), 2);

        QVERIFY(m_fixture->removeFromPool({3}));
        QCOMPARE(currentVisitorId(), 2);
        QVERIFY(m_fixture->removeFromPool({2}));
        QVERIFY(!table->currentIndex().isValid());
        QCOMPARE(table->currentVisitor(), nullptr);
    }

    void emptiedSelectionClearsTheCurrentRow()
    {
        VisitorTableView* table = m_fixture->table();
        m_fixture->addVisitor(1);
        m_fixture->addVisitor(2);
        QSignalSpy changes(table, &VisitorTableView::currentModelIndexChanged);
        table->setCurrentVisitor(1);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(currentVisitorId(), 1);

        // clearSelection on Qt's selection model leaves the current index as it is, so the table
        // has to reset it. That reset counts as a change: the spy goes from 1 to 2.
        table->selectionModel()->clearSelection();
        QVERIFY(!table->currentIndex().isValid());
        QCOMPARE(changes.size(), 2);
    }

    // The selection model announces arrivals in the sorted table as a
    // selection change that selects nothing new: the visitor the operator
    // picked stays picked.
    void arrivingVisitorsKeepTheCurrentRow()
    {
        VisitorTableView* table = m_fixture->table();
        const auto arrive = [this](qint64 id, const QString& countryCode) {
            VisitorTestData data;
            data.id = id;
            data.countryCode = countryCode;
            m_fixture->add(data);
        };
        arrive(1, QStringLiteral("DE"));
        arrive(2, QStringLiteral("FR"));
        arrive(3, QStringLiteral("BR"));
        // Uses a real click, so that selection and current index are set the way an operator would
        // set them.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          m_fixture->centreOf(m_fixture->cell(2, 0)));
        QCOMPARE(currentVisitorId(), 2);

        // Sorted by location, before and after the picked row.
        arrive(4, QStringLiteral("US"));
        arrive(5, QStringLiteral("CA"));
        arrive(6, QStringLiteral("JP"));
        QCOMPARE(currentVisitorId(), 2);
        // Current index and selection are kept separately by the selection model, and an arrival
        // could disturb one without the other.
        QVERIFY(table->selectionModel()->isRowSelected(table->currentIndex().row()));
    }

    // Asking for a visitor who is loaded but filtered out clears the current row. An id that is
    // not loaded at all leaves it alone, see unknownVisitorKeepsTheCurrentRow.
    void currentVisitorHiddenByTheFilter()
    {
        VisitorTableView* table = m_fixture->table();
        m_fixture->addVisitor(1);
        m_fixture->addVisitor(2);
        m_fixture->context().createRoom(100);
        // Visitor 1 is tied to room 100 and visitor 2 to none, so the filter leaves only visitor 1
        // in the table.
        m_fixture->setRelations({{1, 100}});
        m_fixture->changeConfig(
            [](VisitorTableConfig& config) { config.m_showOnlyVisitorsInChat = true; });
        table->setCurrentVisitor(1);
        QCOMPARE(currentVisitorId(), 1);

        table->setCurrentVisitor(2);
        QVERIFY(!table->currentIndex().isValid());
    }

    void unknownVisitorKeepsTheCurrentRow()
    {
        VisitorTableView* table = m_fixture->table();
        m_fixture->addVisitor(1);
        table->setCurrentVisitor(1);
        QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId=77.");
        // The failed lookup is logged and must not touch the current row, so the id is still 1
        // afterwards.
        table->setCurrentVisitor(77);
        QCOMPARE(currentVisitorId(), 1);
    }

    void leftClickClearsTheFindMarks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
    }

    void leftClickClearsTheFindMarks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, cleared);
        m_fixture->addVisitor(1);
        // The second argument turns case sensitivity on. With false, the upper-case text still
        // matches the lower-case host name.
        m_fixture->table()->find(QStringLiteral("EXAMPLE"), false);
        QVERIFY(
            VisitorTableFixture::isFindMarked(m_fixture->cell(1, VisitorTableColumn::HostColumn)));
        // Also a click on no row.
        press(m_fixture->table()->viewport(), button, QPoint(5, 280));
        // The cell is looked up again after the click, and only the left button is expected to
        // have removed its mark.
        QCOMPARE(
            VisitorTableFixture::isFindMarked(m_fixture->cell(1, VisitorTableColumn::HostColumn)),
            !cleared);
    }

    // The same word is searched in both spellings, so the missing mark in the first half is down
    // to case and not to a host name without that text.
    void findIsCaseSensitiveWhenAsked()
    {
        m_fixture->addVisitor(1);
        m_fixture->table()->find(QStringLiteral("EXAMPLE"), true);
        QVERIFY(
            !VisitorTableFixture::isFindMarked(m_fixture->cell(1, VisitorTableColumn::HostColumn)));
        m_fixture->table()->find(QStringLiteral("example"), true);
        QVERIFY(
            VisitorTableFixture::isFindMarked(m_fixture->cell(1, VisitorTableColumn::HostColumn)));
    }

    // An empty "opened" means that no URL may reach the backend. For columns other than Referrer
    // the referrer is only filler.
    void linkCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<Qt::CursorShape>("cursor");
        using C = VisitorTableColumn;
        const QString web = QStringLiteral("https://ref.example/from?q=a%20b");
        QTest::newRow("ISP") << int(C::IspColumn) << web << "http://www.example.net"
                             << Qt::PointingHandCursor;
        QTest::newRow("Current Page") << int(C::CurrentPageColumn) << web
                                      << "https://shop.example/lamps" << Qt::PointingHandCursor;
        QTest::newRow("Referrer") << int(C::ReferrerColumn) << web << web << Qt::PointingHandCursor;
        // The hand cursor is expected although nothing opens: the cell still counts as a link, and
        // the scheme is refused only when opening is tried.
        QTest::newRow("file referrer") << int(C::ReferrerColumn) << "file:///etc/passwd"
                                       << "" << Qt::PointingHandCursor;
        QTest::newRow("unknown referrer") << int(C::ReferrerColumn) << "Unknown"
                                          << "" << Qt::ArrowCursor;
        QTest::newRow("Host") << int(C::HostColumn) << web << "" << Qt::ArrowCursor;
        QTest::newRow("Hits") << int(C::HitsColumn) << web << "" << Qt::ArrowCursor;
    }

    void linkCells()
    {
        QFETCH(int, column);
        QFETCH(QString, referrer);
        QFETCH(QString, opened);
        QFETCH(Qt::CursorShape, cursor);
        QList<QUrl> openedUrls;
        // Returning true reports the link as opened, so no real browser is started.
        LinkOpener::setBackend([&](const QUrl& url) {
            openedUrls.append(url);
            return true;
        });
        VisitorTestData data;
        data.referrer = referrer;
        m_fixture->add(data);
        const QModelIndex cell = m_fixture->cell(data.id, column);

        // Hovering comes before the press because the cursor shape is set by mouse movement.
        m_fixture->moveTo(cell);
        QCOMPARE(m_fixture->table()->viewport()->cursor().shape(), cursor);
        // Announced for the file row only, as an expected message that never arrives fails the
        // test.
        if (referrer.startsWith(QLatin1String("file:")))
            QTest::ignoreMessage(QtWarningMsg, "Link not opened, scheme not allowed: \"file\"");
        press(m_fixture->table()->viewport(), Qt::LeftButton, m_fixture->centreOf(cell));
        QCOMPARE(openedUrls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        // Only the left button opens.
        press(m_fixture->table()->viewport(), Qt::RightButton, m_fixture->centreOf(cell));
        QCOMPARE(openedUrls.size(), opened.isEmpty() ? 0 : 1);
    }

    // A room id of -1 means that no room is current, so the rows ending in -1 expect the click to
    // do nothing. The last row shows that with texts off even the operator's own room offers
    // neither hand cursor nor click.
    void chatCells_data()
    {
        QTest::addColumn<bool>("myRoom");
        QTest::addColumn<bool>("chatTexts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<qint64>("currentRoomAfterClick");
        QTest::newRow("my room") << true << true << VisitorListViewTexts::myRoom()
                                 << Qt::PointingHandCursor << qint64(100);
        QTest::newRow("other operators") << false << true << VisitorListViewTexts::otherOperators()
                                         << Qt::ArrowCursor << qint64(-1);
        QTest::newRow("my room, texts off")
            << true << false << QString() << Qt::ArrowCursor << qint64(-1);
    }

    void chatCells()
    {
        QFETCH(bool, myRoom);
        QFETCH(bool, chatTexts);
        QFETCH(QString, text);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(qint64, currentRoomAfterClick);
        m_fixture->changeConfig(
            [&](VisitorTableConfig& config) { config.m_showChatStatusText = chatTexts; });
        m_fixture->addVisitor(1);
        if (myRoom)
            m_fixture->context().createRoom(100);
        // Room 100 has been created in this context, while 900 never is, which makes the visitor
        // belong to other operators.
        m_fixture->setRelations({{1, myRoom ? 100 : 900}});
        ViewContext* context = m_fixture->context().context();
        // Starts from no current room, so that a room found afterwards can only come from the
        // click.
        context->setCurrentRoomId(-1);
        const QModelIndex cell = m_fixture->cell(1, VisitorTableColumn::ChatStatusColumn);
        QCOMPARE(cell.data().toString(), text);

        m_fixture->moveTo(cell);
        QCOMPARE(m_fixture->table()->viewport()->cursor().shape(), cursor);
        press(m_fixture->table()->viewport(), Qt::LeftButton, m_fixture->centreOf(cell));
        QCOMPARE(context->currentRoomId(), currentRoomAfterClick);
    }

    void leavingClearsUnderlineAndCursor()
    {
        m_fixture->addVisitor(1);
        const QModelIndex isp = m_fixture->cell(1, VisitorTableColumn::IspColumn);
        m_fixture->moveTo(isp);
        // The underline is read through the index's font role, so the hover state has to reach the
        // model data and not only the painting.
        QVERIFY(isp.data(Qt::FontRole).value<QFont>().underline());
        QCOMPARE(m_fixture->table()->viewport()->cursor().shape(), Qt::PointingHandCursor);

        m_fixture->leave();
        QVERIFY(!isp.data(Qt::FontRole).value<QFont>().underline());
        QCOMPARE(m_fixture->table()->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void draggingWithTheLeftButtonMovesTheCurrentRow()
    {
        for (qint64 id : {1, 2})
            m_fixture->addVisitor(id);
        VisitorTableView* table = m_fixture->table();
        table->setCurrentVisitor(1);
        // With the left button held, moving the mouse takes the current row along. The second
        // move, back to visitor 1 without a button, is plain hovering and must leave visitor 2
        // current.
        m_fixture->moveTo(m_fixture->centreOf(m_fixture->cell(2, 0)), Qt::LeftButton);
        QCOMPARE(currentVisitorId(), 2);
        m_fixture->moveTo(m_fixture->centreOf(m_fixture->cell(1, 0)), Qt::NoButton);
        QCOMPARE(currentVisitorId(), 2);
    }

    void findShortcutAsksForTheFindDialog()
    {
        VisitorTableView* table = m_fixture->table();
        QSignalSpy requests(table, &VisitorTableView::showPopupFindDialog);
        // A neighbouring shortcut goes first, to show that Ctrl alone with some letter does not
        // raise the request.
        QTest::keyClick(table, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(requests.size(), 0);
        QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(requests.size(), 1);
    }

    void freezing()
    {
        VisitorTableView* table = m_fixture->table();
        QSignalSpy changes(table, &VisitorTableView::signalFreezeUnfreezeVisitorList);
        table->freezeUnfreezeVisitorList(true);
        table->freezeUnfreezeVisitorList(true);
        QVERIFY(table->isFrozen());
        table->freezeUnfreezeVisitorList(false);
        QVERIFY(!table->isFrozen());
        // Three calls give three signals: the repeated freeze is announced too, although the state
        // did not change. Entry 1 is that repeat and entry 2 the unfreeze.
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.at(1).at(0).toBool(), true);
        QCOMPARE(changes.at(2).at(0).toBool(), false);
    }

    void toolTipPlacement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1920, 1080);
        const QSize tip(400, 300);
        // The tip keeps one pixel clear of the anchor. To the left, x = 1000 - 400 - 1 = 599, and
        // above, y = 600 - 300 - 1 = 299. On the other side it starts at anchor + 1, as in the
        // next row. Each axis is decided on its own.
        QTest::newRow("away from the edges: above and left")
            << QPoint(1000, 600) << tip << screen << QPoint(599, 299);
        QTest::newRow("near the top-left corner: below and right")
            << QPoint(30, 20) << tip << screen << QPoint(31, 21);
        QTest::newRow("near the top edge: below and left")
            << QPoint(1000, 20) << tip << screen << QPoint(599, 21);
        // To the left x would be 401 - 400 - 1 = 0, exactly the screen edge. That already counts
        // as too close, so the tip flips to 401 + 1 = 402.
        QTest::newRow("touching the left edge counts as near")
            << QPoint(401, 600) << tip << screen << QPoint(402, 299);
        // Left would give 500 - 601 = -101, and right would end beyond 1000. The tip is then
        // pushed against the far edges with one pixel to spare: 1000 - 600 - 1 = 399 and 800 - 500
        // - 1 = 299. It covers the anchor in this case.
        QTest::newRow("fitting neither way: right and bottom edges")
            << QPoint(500, 400) << QSize(600, 500) << QRect(0, 0, 1000, 800) << QPoint(399, 299);
        // The limit is the screen's own left edge, not zero: 1930 - 401 = 1529 lies left of 1920,
        // so the tip goes to 1931.
        QTest::newRow("second screen")
            << QPoint(1930, 200) << tip << QRect(1920, 0, 1280, 1024) << QPoint(1931, 201);
    }

    void toolTipPlacement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(QPoint, topLeft);
        const std::optional<QPoint> placed = VisitorListToolTip::placement(anchor, size, screen);
        QVERIFY(placed.has_value());
        QCOMPARE(*placed, topLeft);
        // Holds for each row whatever its expected point, so a wrongly worked out row cannot pass
        // with a tip that sticks out.
        QVERIFY(screen.contains(QRect(*placed, size)));
    }

    // The first two rows exceed the screen by a single pixel in one direction. A default QRect has
    // no area, so not even a 1 by 1 tip fits.
    void toolTipLargerThanTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::newRow("too wide") << QSize(801, 100) << QRect(0, 0, 800, 600);
        QTest::newRow("too high") << QSize(100, 601) << QRect(0, 0, 800, 600);
        QTest::newRow("on no screen") << QSize(1, 1) << QRect();
    }

    void toolTipLargerThanTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QVERIFY(!VisitorListToolTip::placement(QPoint(10, 10), size, screen).has_value());
    }

    // Pictures for a person to look at: find marks on the current pages, the
    // hovered ISP link, a visitor in the current chat and two who left while
    // the list was frozen; light and dark, ratio 1 above 2.
    void pictures()
    {
        // The helper returns a failure text, empty on success, which QVERIFY2 then prints.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("visitor_table.png"),
            [] { return lightAndDarkSheet(&tablePicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Static because it is handed over as a plain function pointer. It builds a fixture of its own
    // for each palette and leaves m_fixture alone.
    static QImage tablePicture(MPalette* palette)
    {
        VisitorTableViewFixture f(palette);
        f.window()->resize(1100, 190);
        const QStringList cities{"Leipzig", "Lyon", "Porto", "Graz", "Turku"};
        const QStringList countries{"DE", "FR", "PT", "AT", "FI"};
        const QStringList pages{"https://shop.example/lamps", "https://shop.example/chairs",
                                "https://shop.example/lamps/desk", "https://shop.example/",
                                "https://shop.example/tables"};
        for (int i = 0; i < 5; ++i) {
            VisitorTestData data;
            data.id = i + 1;
            data.city = cities.at(i);
            data.countryCode = countries.at(i);
            data.ipAddress = QStringLiteral("192.0.2.%1").arg(10 + i);
            data.hostName = QStringLiteral("host-%1.example").arg(i + 1);
            data.pageUrls = {pages.at(i)};
            data.durationMillis = 60'000 * (i + 1);
            data.referrer =
                i == 3 ? QStringLiteral("Unknown") : QStringLiteral("https://ref.example/");
            f.add(data);
        }
        f.context().createRoom(100);
        f.setRelations({{1, 100}, {2, 900}});
        f.context().context()->setCurrentRoomId(100);
        // The freeze comes before visitors 4 and 5 are fed in again, since the picture has to show
        // them leaving a frozen list.
        f.table()->freezeUnfreezeVisitorList(true);
        f.addVisitor(4, 2);
        f.addVisitor(5, 2);
        // Matches the pages of visitors 1 and 3. The hover further down presses no button, so the
        // marks survive until the grab.
        f.table()->find(QStringLiteral("lamps"), false);
        // Shown before the mouse is moved, so that the cell has its final position when the hover
        // is aimed at it.
        f.window()->show();
        f.moveTo(f.cell(3, VisitorTableColumn::IspColumn));
        return f.window()->grab().toImage();
    }

    Profile* profile() const { return m_fixture->context().profile(); }

    // Gives -1 when no visitor is current, so a comparison fails with a readable number and never
    // dereferences null. The tests use ids from 1 upwards.
    qint64 currentVisitorId() const
    {
        const Visitor* visitor = m_fixture->table()->currentVisitor();
        return visitor ? visitor->visitorId() : -1;
    }

    // Lists logical columns in ascending order, whatever their order on screen, so the result can
    // be compared with a literal list.
    static QList<int> hiddenColumns(const VisitorTableView* table)
    {
        QList<int> hidden;
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            if (table->isColumnHidden(column))
                hidden.append(column);
        }
        return hidden;
    }

    std::unique_ptr<VisitorTableViewFixture> m_fixture;
};

// The application object is created here, before any fixture builds a widget. The moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(VisitorTableViewTest)
#include "tst_visitor_table_view.moc"
