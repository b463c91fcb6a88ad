/*
 * Drives the visitor table model through pool events, setting changes, freezing, hovering,
 * searching and clock steps, and checks the rows, cell data and signals that come out. A test
 * takes a model from the fixture, feeds the fixture's pool through addVisitor and removeFromPool,
 * and reads the outcome back through rowOf and data. Where the signals themselves matter, a spy is
 * set up after the preparation, and changesOf turns its record into Change values that compare as
 * a whole list. Arrivals and removals shift row numbers, so many checks look the row up again by
 * visitor id.
 */
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_sort_filter_model.h"
#include "visitor_table_fixture.h"

#include "palette/m_palette.h"
#include "visitor_model_events.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include <limits>
#include <memory>

using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;
using visitor_list_view_impl::VisitorTableSortFilterModel;

namespace table_model_test {

// Green marks a visitor whose chat room is the current one, and also a cell that matches the find
// text. Grey marks a row that a frozen list keeps although its visitor has left.
const QColor lightGreen(0xbaefba);
const QColor lightGrey(0xd3d3d3);

// One dataChanged: top-left and bottom-right as (row, column) and the roles.
struct Change
{
    // The bottom and right edges are inclusive, as in the signal: three rows of column 8 are (0,8)
    // to (2,8).
    int top, left, bottom, right;
    QList<int> roles;
    // Compares member by member, so the order of the roles counts too: display then decoration is
    // not equal to decoration then display.
    bool operator==(const Change&) const = default;
};

// Expects a spy on dataChanged, whose arguments are the two corner indexes and the role list, and
// keeps the order of emission. The spy holds copies of the indexes, so the numbers are those at
// the time of the signal even if rows have gone since. Without signals the list is empty.
QList<Change> changesOf(const QSignalSpy& spy)
{
    QList<Change> changes;
    for (const QList<QVariant>& arguments : spy) {
        const auto topLeft = arguments.at(0).value<QModelIndex>();
        const auto bottomRight = arguments.at(1).value<QModelIndex>();
        changes.append({topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column(),
                        arguments.at(2).value<QList<int>>()});
    }
    return changes;
}

} // namespace table_model_test

// Lets lists of Change travel as a test data column. The macro specialises a Qt template, so it
// has to stand outside the namespaces and name the type in full.
Q_DECLARE_METATYPE(table_model_test::Change)

namespace QTest {
// When two lists of Change differ, QCOMPARE prints the differing elements through this function;
// without it the failure would not show which cells or roles were announced.
template <>
inline char* toString(const table_model_test::Change& change)
{
    QString roles;
    for (int role : change.roles)
        roles += QString::number(role) + ' ';
    // QTest frees the text with delete[], hence the qstrdup copy instead of a pointer into the
    // temporary string. Display and decoration are roles 0 and 1, so rows 1 to 3 over all 14
    // columns print as "(1,0)-(3,13) roles 0 1".
    return qstrdup(qPrintable(QStringLiteral("(%1,%2)-(%3,%4) roles %5")
                                  .arg(change.top)
                                  .arg(change.left)
                                  .arg(change.bottom)
                                  .arg(change.right)
                                  .arg(roles)));
}
} // namespace QTest

using namespace table_model_test;

// QTest calls the private slots by name: a slot ending in _data fills the table for the test of
// the same name, which then runs once per table row. The helpers below the second "private" are
// not slots and so are not run as tests.
class VisitorTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and also before each data row, so pool, profile, clock and rooms start
    // afresh and no test depends on the one before it.
    void init() { m_fixture = std::make_unique<VisitorTableFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void scriptedPoolEventsKeepModelAndProxyConsistent()
    {
        VisitorTableModel* model = makeModel();
        auto* proxy = new VisitorTableSortFilterModel(m_fixture->view());
        // Sorting is requested while there is no source yet; the proxy has to remember the column
        // and apply it once the model is set.
        proxy->sort(VisitorTableColumn::IpAddressColumn);
        proxy->setSourceModel(model);
        // Both testers listen to the signals from here on, so they are created before the first
        // event. In QtTest mode a broken model rule, such as a row count that does not fit the
        // announced insertion, fails the test.
        QAbstractItemModelTester modelTester(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(
            proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

        for (qint64 id = 1; id <= 6; ++id)
            addVisitor(id);
        QCOMPARE(model->rowCount(), 6);
        // Adding an id that is already there updates the visitor in its row. The second page
        // brings the hits from 1 to 2, while the row count stays at 6.
        addVisitor(3, 1, {"https://shop.example/a", "https://shop.example/b"});
        QCOMPARE(model->data(model->index(model->rowOf(3), VisitorTableColumn::HitsColumn)), "2");
        // Presence 2 means the visitor is off the site, so a mere update takes the row away. That
        // leaves five rows, and the removal of visitor 5 leaves four.
        addVisitor(4, 2);
        QCOMPARE(model->rowOf(4), -1);
        removeFromPool({5});
        QCOMPARE(model->rowCount(), 4);
        pool()->clear();
        QCOMPARE(model->rowCount(), 0);
        for (qint64 id = 10; id <= 14; ++id)
            addVisitor(id);
        // Rows 10 to 14 must stand still while frozen: 20 gets no row yet, and 11 and 12 keep
        // theirs although one is away and the other is out of the pool. Thawing applies all three
        // at once, leaving 10, 13, 14 and 20, which is four rows in model and proxy alike.
        model->setFrozen(true);
        addVisitor(20);
        addVisitor(11, 2);
        removeFromPool({12});
        QCOMPARE(model->rowCount(), 5);
        model->setFrozen(false);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(proxy->rowCount(), 4);
    }

    void leavingVisitor()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        addVisitor(2);
        // Without freezing, a change to presence 2 removes the row at once; this is the contrast
        // to the frozen part that follows.
        addVisitor(2, 2);
        QCOMPARE(model->rowOf(2), -1);

        addVisitor(3);
        m_fixture->context().createRoom(100);
        // Maps visitor ids to room ids. Both visitors share room 100, so the two ways of leaving,
        // by presence and by removal from the pool, can be compared on the same chat state.
        setRelations({{3, 100}, {1, 100}});
        model->setFrozen(true);
        addVisitor(3, 2);
        const int row = model->rowOf(3);
        QVERIFY(row >= 0);
        // No current room is set in this test, so the grey does not have to compete with the green
        // of the current room. The visitor who is merely away still counts as being in the chat.
        QCOMPARE(model->data(model->index(row, 0), Qt::BackgroundRole).value<QColor>(), lightGrey);
        QCOMPARE(model->data(model->index(row, VisitorTableColumn::ChatStatusColumn)), "My room");

        // Gone from the pool while frozen: the row stays, no longer in a chat.
        removeFromPool({1});
        const int departed = model->rowOf(1);
        QVERIFY(departed >= 0);
        QCOMPARE(model->data(model->index(departed, VisitorTableColumn::ChatStatusColumn)), "");
        QCOMPARE(model->data(model->index(departed, 0), Qt::BackgroundRole).value<QColor>(),
                 lightGrey);
        // The pool no longer has this visitor, yet the row must go on answering with the full
        // data, so visitorAt cannot rely on a lookup in the pool for such a row.
        QCOMPARE(model->visitorAt(departed)->visitorId(), 1);
        QCOMPARE(model->data(model->index(departed, VisitorTableColumn::IpAddressColumn)),
                 "192.0.2.10");
    }

    void createdAwayGetsNoRow()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1, 2);
        QCOMPARE(model->rowCount(), 0);
        // Thawing makes the model catch up with the pool, and a catch-up that ignored presence
        // would list visitor 1 here. The later update to presence 1 must then insert a row for an
        // id that had none before.
        model->setFrozen(true);
        model->setFrozen(false);
        // Only visitors on the site are listed.
        QCOMPARE(model->rowCount(), 0);
        addVisitor(1, 1);
        QCOMPARE(model->rowCount(), 1);
    }

    void arrivalsWhileFrozen()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        addVisitor(2);
        model->setFrozen(true);
        QVERIFY(model->isFrozen());
        addVisitor(3);
        removeFromPool({2});
        // The count is 2 before and after the thaw, first for visitors 1 and 2, then for 1 and 3.
        // The count alone proves nothing, so the ids are checked as well.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->rowOf(3), -1);
        QVERIFY(model->rowOf(2) >= 0);
        model->setFrozen(false);
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(model->rowOf(3) >= 0);
        QCOMPARE(model->rowOf(2), -1);
    }

    void removalsInRunsFromTheBottom()
    {
        VisitorTableModel* model = makeModel();
        for (qint64 id = 1; id <= 10; ++id)
            addVisitor(id);
        // The ids are collected before anything is removed, because the row numbers stop being
        // valid with the first removal.
        QList<qint64> leaving;
        for (int row : {2, 3, 4, 7})
            leaving.append(model->visitorAt(row)->visitorId());
        // Arguments 1 and 2 of this signal are the first and last row, both inclusive. Rows 2, 3,
        // 4 and 7 form two runs, and 7 has to go first: if 2 to 4 went first, the old row 7 would
        // have become row 4.
        QSignalSpy removals(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        removeFromPool(leaving);
        QCOMPARE(removals.size(), 2);
        QCOMPARE(removals.at(0).at(1).toInt(), 7);
        QCOMPARE(removals.at(0).at(2).toInt(), 7);
        QCOMPARE(removals.at(1).at(1).toInt(), 2);
        QCOMPARE(removals.at(1).at(2).toInt(), 4);
        for (qint64 id : leaving)
            QCOMPARE(model->rowOf(id), -1);
    }

    void oneRectanglePerUpdateBatch()
    {
        VisitorTableModel* model = makeModel();
        for (qint64 id = 1; id <= 5; ++id)
            addVisitor(id);
        // Copies, since the event carries visitors by value and their rows are read off before it
        // is sent.
        const Visitor first = *model->visitorAt(1);
        const Visitor second = *model->visitorAt(3);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        // The event is emitted directly, without a change in the pool, and lists the lower row
        // first. The model must still announce one range from row 1 to row 3 over columns 0 to 13;
        // row 2 lies inside it although it did not change.
        emit m_fixture->context().context()->model()->modelEvent(
            VisitorPoolUpdatedModelEvent({}, {second, first}, {}));
        QCOMPARE(changesOf(changes),
                 QList<Change>({{1, 0, 3, 13, {Qt::DisplayRole, Qt::DecorationRole}}}));
    }

    void createdAndRemovedInOneBatch()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        // The event names an id that the pool does not hold, as happens when a visitor comes and
        // goes within one batch. The message is part of the expected behaviour: QTest fails the
        // test if it does not appear. No row may be inserted for the id.
        QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId=77.");
        emit m_fixture->context().context()->model()->modelEvent(
            VisitorPoolUpdatedModelEvent({77}, {}, {}));
        QCOMPARE(model->rowCount(), 1);
    }

    void oneColumnRangePerChangedSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<Change>>("expected");
        // The test adds three visitors, so a change of a whole column runs from row 0 to row 2.
        const int last = 2;
        const QList<int> display{Qt::DisplayRole};
        const QList<int> decoration{Qt::DecorationRole};
        const QList<int> both{Qt::DisplayRole, Qt::DecorationRole};
        // Both settings act on column 0, so they must merge into one change with both roles.
        // Further down, the two icon settings act on columns 10 and 12, which are not adjacent,
        // and must give two changes instead of one range that would take in column 11.
        QTest::newRow("region and flag") << "region+flag" << QList<Change>{{0, 0, last, 0, both}};
        QTest::newRow("browser name") << "browserName" << QList<Change>{{0, 11, last, 11, display}};
        QTest::newRow("only in chat") << "onlyInChat" << QList<Change>{{0, 5, last, 5, both}};
        QTest::newRow("url mode") << "urlMode" << QList<Change>{{0, 8, last, 8, display}};
        QTest::newRow("os icon and referrer icon")
            << "osIcon+referrerIcon"
            << QList<Change>{{0, 10, last, 10, decoration}, {0, 12, last, 12, decoration}};
        // A setting that no cell depends on must not cause a signal.
        QTest::newRow("tool bar") << "toolBar" << QList<Change>{};
    }
    void oneColumnRangePerChangedSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QList<Change>, expected);
        VisitorTableModel* model = makeModel();
        for (qint64 id = 1; id <= 3; ++id)
            addVisitor(id);
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_fixture->context().profile());
        for (const QString& name : setting.split('+')) {
            // Flags are flipped instead of set, so the setting differs from the profile whatever
            // its default is. A name missing from this chain gives a null pointer and changes no
            // flag; "urlMode" takes that way because its setting is a number.
            bool* flag = name == "region"         ? &config.m_showRegion
                         : name == "flag"         ? &config.m_showCountryFlag
                         : name == "browserName"  ? &config.m_showBrowserName
                         : name == "onlyInChat"   ? &config.m_showOnlyVisitorsInChat
                         : name == "osIcon"       ? &config.m_showOsIcon
                         : name == "referrerIcon" ? &config.m_showReferrerIcon
                         : name == "toolBar"      ? &config.m_showToolBar
                                                  : nullptr;
            if (flag)
                *flag = !*flag;
            if (name == "urlMode")
                config.m_currentPageUrlShowMode = 2;
        }
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        config.saveTo(m_fixture->context().profile());
        // Lets reactions that wait in the event loop run before the signals are counted.
        QCoreApplication::processEvents();
        QCOMPARE(changesOf(changes), expected);
        QCOMPARE(model->config().m_currentPageUrlShowMode, config.m_currentPageUrlShowMode);
        if (setting == "urlMode")
            QCOMPARE(model->data(model->index(0, VisitorTableColumn::CurrentPageColumn)), "lamps");
    }

    void hoverStaysUnderTheMouse()
    {
        VisitorTableModel* model = makeModel();
        for (qint64 id = 1; id <= 8; ++id)
            addVisitor(id);
        model->setHoveredIndex(model->index(5, VisitorTableColumn::IspColumn));
        QVERIFY(underlined(model, 5, VisitorTableColumn::IspColumn));
        QVERIFY(!underlined(model, 4, VisitorTableColumn::IspColumn));
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        // The hover belongs to the place under the mouse and not to the visitor. Once rows 1 and 2
        // are gone, row 5 shows the visitor who was in row 7, and that cell must be the underlined
        // one. Both ids are read before the removal starts.
        removeFromPool({model->visitorAt(1)->visitorId(), model->visitorAt(2)->visitorId()});
        QVERIFY(underlined(model, 5, VisitorTableColumn::IspColumn));
        const Change hovered{
            5, VisitorTableColumn::IspColumn, 5, VisitorTableColumn::IspColumn, {Qt::FontRole}};
        QCOMPARE(changesOf(changes).count(hovered), 2);

        // Six rows were left, so this leaves rows 0 to 4. Row 5 no longer exists, and the hover
        // must vanish instead of moving to another row.
        removeFromPool({model->visitorAt(0)->visitorId()});
        QCOMPARE(model->rowCount(), 5);
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(!underlined(model, row, VisitorTableColumn::IspColumn));
    }

    void findMarks()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        addVisitor(2);
        const int hostColumn = VisitorTableColumn::HostColumn;
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        model->setFindText("host");
        // One signal for each of the two visitors, whose host names both contain the text.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(background(model, 0, hostColumn), lightGreen);
        QCOMPARE(background(model, 0, VisitorTableColumn::IpAddressColumn), QColor());
        changes.clear();
        // Setting the same text again must stay silent, or the view would repaint for nothing.
        model->setFindText("host");
        QCOMPARE(changes.size(), 0);
        // The search is case-sensitive by default, so "HOST" matches nothing and both marks are
        // taken back. The spy is not cleared after this, so ignoring the case brings the total
        // from 2 to 4.
        model->setFindText("HOST");
        QCOMPARE(changes.size(), 2);
        QCOMPARE(background(model, 1, hostColumn), QColor());
        model->setFindCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(changes.size(), 4);
        QCOMPARE(background(model, 1, hostColumn), lightGreen);
        // New rows are marked as they come.
        addVisitor(3);
        QCOMPARE(background(model, model->rowOf(3), hostColumn), lightGreen);
        // An empty text means no search; it must not count as contained in every cell.
        model->setFindText(QString());
        QCOMPARE(background(model, 0, hostColumn), QColor());
    }

    void greenOnlyWhileTheRoomIsCurrent()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        addVisitor(2);
        addVisitor(3);
        m_fixture->context().createRoom(100);
        m_fixture->context().createRoom(200);
        setRelations({{1, 100}, {2, 200}});
        ViewContext* context = m_fixture->context().context();
        context->setCurrentRoomId(100);
        QCOMPARE(background(model, model->rowOf(1), 0), lightGreen);
        QCOMPARE(background(model, model->rowOf(2), 0), QColor());
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        // Two signals are enough: one for the visitor who loses the green and one for the visitor
        // who gains it. Visitor 3 has no room and is not affected.
        context->setCurrentRoomId(200);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(background(model, model->rowOf(1), 0), QColor());
        QCOMPARE(background(model, model->rowOf(2), 0), lightGreen);

        const int chat = VisitorTableColumn::ChatStatusColumn;
        // The chat cell looks like a link under the mouse even though room 100 is no longer
        // current. Visitor 3 is in no room, so hovering its chat cell must give neither a font nor
        // a colour.
        model->setHoveredIndex(model->index(model->rowOf(1), chat));
        QVERIFY(underlined(model, model->rowOf(1), chat));
        QCOMPARE(
            model->data(model->index(model->rowOf(1), chat), Qt::ForegroundRole).value<QColor>(),
            MPalette::forObject(m_fixture->view())->link());
        model->setHoveredIndex(model->index(model->rowOf(3), chat));
        QVERIFY(!model->data(model->index(model->rowOf(3), chat), Qt::FontRole).isValid());
        QVERIFY(!model->data(model->index(model->rowOf(3), chat), Qt::ForegroundRole).isValid());
    }

    void localTimeTurnsWithTheMinute()
    {
        // A short time format without seconds, as most people's is.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // QCOMPARE returns from the function on failure, so the locale is put back by a guard; a
        // plain call at the end would be skipped and later tests would inherit the locale.
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        VisitorTableModel* model = makeModel();
        addVisitor(1, 1, {"https://shop.example/"}, 60);
        const QModelIndex cell = model->index(0, VisitorTableColumn::LocalTimeColumn);
        QCOMPARE(model->data(cell), QLocale().toString(QTime(10, 0), QLocale::ShortFormat));
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        // The clock starts at 09:00:30 UTC, and the offset of 60 minutes makes that 10:00:30.
        // After 20 seconds the minute is still the same and nothing may be announced; 10 more
        // reach 10:01:00, and only column 1 changes.
        m_fixture->clock().advance(20'000);
        model->updateLocalTimes();
        QCOMPARE(changes.size(), 0);
        m_fixture->clock().advance(10'000);
        model->updateLocalTimes();
        QCOMPARE(changesOf(changes), QList<Change>({{0, 1, 0, 1, {Qt::DisplayRole}}}));
        QCOMPARE(model->data(cell), QLocale().toString(QTime(10, 1), QLocale::ShortFormat));
    }

    // Offsets come from the server: one no time zone has leaves the local
    // time unknown, in the cell and its tool tip, and the others still turn.
    void aWildTimeZoneOffsetLeavesTheLocalTimeUnknown_data()
    {
        QTest::addColumn<int>("offsetMins");
        QTest::addColumn<int>("daylightMins");
        QTest::newRow("100,000,000 minutes east") << 100'000'000 << 0;
        QTest::newRow("100,000,000 minutes west") << -100'000'000 << 0;
        QTest::newRow("daylight saving of 100,000,000 minutes") << 0 << 100'000'000;
        // The sum is 4,000,000,000, beyond the int limit of 2,147,483,647, so it has to be checked
        // without being added up as int.
        QTest::newRow("sum beyond int") << 2'000'000'000 << 2'000'000'000;
        // The lowest int has no positive counterpart in int, so a range check cannot simply negate
        // it.
        QTest::newRow("lowest int") << std::numeric_limits<int>::min() << 0;
        // Either part alone is within 18 hours; only their sum, 1081 minutes, goes past it.
        QTest::newRow("a minute past 18 hours") << 18 * 60 << 1;
        // The sum is 0 and would pass, so the parts have to be checked one by one as well.
        QTest::newRow("parts that cancel out") << 100'000'000 << -100'000'000;
    }
    void aWildTimeZoneOffsetLeavesTheLocalTimeUnknown()
    {
        QFETCH(int, offsetMins);
        QFETCH(int, daylightMins);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_fixture->context().profile());
        // The general tool tip would replace the one of the cell, which this test needs to read.
        config.m_showGeneralInfoTooltip = false;
        config.saveTo(m_fixture->context().profile());
        VisitorTableModel* model = makeModel();
        VisitorTestData wild;
        wild.id = 1;
        wild.timeZoneOffsetMins = offsetMins;
        wild.dayLightSavingMins = daylightMins;
        m_fixture->add(wild);
        // A normal visitor in the second row shows that the odd offset in the first row does not
        // stop the others from being updated.
        addVisitor(2, 1, {"https://shop.example/"}, 60);
        // The first row's time unknown: it cannot tell when the minute turns.
        QCOMPARE(model->rowOf(1), 0);
        const auto localTime = [model](qint64 id) {
            return model->data(model->index(model->rowOf(id), VisitorTableColumn::LocalTimeColumn))
                .toString();
        };
        QCOMPARE(localTime(1), QString());
        QCOMPARE(toolTip(model, model->rowOf(1), VisitorTableColumn::LocalTimeColumn), QString());
        QCOMPARE(localTime(2), QLocale().toString(QTime(10, 0), QLocale::ShortFormat));

        m_fixture->clock().advance(60'000);
        model->updateLocalTimes();
        QCOMPARE(localTime(1), QString());
        QCOMPARE(localTime(2), QLocale().toString(QTime(10, 1), QLocale::ShortFormat));
    }

    void servedData()
    {
        VisitorTableModel* model = makeModel();
        addVisitor(1);
        // One row and 14 columns exist, so row 1 and column 14 are the first ones outside; they
        // and an unknown role must yield an invalid value.
        QVERIFY(!model->data(model->index(1, 0)).isValid());
        QVERIFY(!model->data(model->index(0, 14)).isValid());
        QVERIFY(!model->data(model->index(0, 0), Qt::UserRole + 9).isValid());
        QCOMPARE(model->columnCount(), 14);
        QCOMPARE(model->headerData(VisitorTableColumn::DurationColumn, Qt::Horizontal), "Duration");
        const QModelIndex isp = model->index(0, VisitorTableColumn::IspColumn);
        QCOMPARE(model->data(isp, VisitorTableModel::LinkRole), "http://www.example.net");
        QVERIFY(!model->data(model->index(0, 0), VisitorTableModel::LinkRole).isValid());
        // Compares addresses: for a visitor in the pool the model hands out the pool's own object
        // and not a copy.
        QCOMPARE(model->data(isp, VisitorTableModel::VisitorRole).value<const Visitor*>(),
                 pool()->findVisitorById(1));
        QVERIFY(model->data(isp, VisitorTableModel::PagesToolTipRole)
                    .toString()
                    .contains("shop.example/lamps"));
        // 0x84 combines Qt::AlignHCenter (0x04) and Qt::AlignVCenter (0x80): numbers are centred,
        // while the provider name is only centred vertically.
        QCOMPARE(model->data(model->index(0, VisitorTableColumn::HitsColumn), Qt::TextAlignmentRole)
                     .toInt(),
                 0x84);
        QCOMPARE(model->data(isp, Qt::TextAlignmentRole).toInt(), 0x80);
        // The general-info tool tip is on by default and replaces the cell tool tips.
        QCOMPARE(model->data(isp, Qt::ToolTipRole), "");
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_fixture->context().profile());
        config.m_showGeneralInfoTooltip = false;
        config.m_showBrowserName = false;
        config.saveTo(m_fixture->context().profile());
        QCoreApplication::processEvents();
        QCOMPARE(toolTip(model, 0, VisitorTableColumn::IspColumn), "Example Net");
        // The cell no longer shows the browser name, but its tool tip still has to tell it.
        QCOMPARE(toolTip(model, 0, VisitorTableColumn::BrowserColumn), "Firefox 120");
        QCOMPARE(toolTip(model, 0, VisitorTableColumn::HostColumn), "host.example");
        QCOMPARE(toolTip(model, 0, VisitorTableColumn::CustomFieldsColumn), "");

        VisitorTestData hostile;
        hostile.id = 2;
        // This text looks like markup. Unless the model escapes it, the tool tip would show bold
        // text and lose the tags, and the rendered result would differ from the input.
        hostile.userAgent = "<b>bold</b> <img src=\"x.png\"> & 'q'";
        m_fixture->add(hostile);
        QCOMPARE(toolTip(model, model->rowOf(2), VisitorTableColumn::UserAgentColumn),
                 hostile.userAgent);
    }

private:
    VisitorPool* pool() const { return m_fixture->pool(); }
    VisitorTableModel* makeModel() { return m_fixture->makeModel(); }
    // Adds the visitor, or updates the one that already has this id. Presence 1 is on the site and
    // 2 is away; the single default page gives one hit.
    void addVisitor(qint64 id, int presence = 1,
                    const QStringList& pages = {"https://shop.example/lamps"}, int offsetMins = 0)
    {
        VisitorTestData data;
        data.id = id;
        data.presence = presence;
        data.pageUrls = pages;
        data.timeZoneOffsetMins = offsetMins;
        m_fixture->add(data);
    }
    // A failing QVERIFY marks the test as failed but returns only from this helper, so the calling
    // test runs on.
    void removeFromPool(const QList<qint64>& ids) { QVERIFY(m_fixture->removeFromPool(ids)); }
    void setRelations(const QHash<qint64, qint64>& relations)
    {
        m_fixture->setRelations(relations);
    }

    static bool underlined(VisitorTableModel* model, int row, int column)
    {
        return model->data(model->index(row, column), Qt::FontRole).value<QFont>().underline();
    }

    // As a tool tip shows it.
    static QString toolTip(VisitorTableModel* model, int row, int column)
    {
        // Text that Qt would take for rich text is rendered and read back as plain text, so the
        // tests compare what the user sees instead of the escaped source. Other text is returned
        // as it is, which includes the empty string.
        const QString text = model->data(model->index(row, column), Qt::ToolTipRole).toString();
        if (!Qt::mightBeRichText(text))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }

    static QColor background(VisitorTableModel* model, int row, int column)
    {
        return model->data(model->index(row, column), Qt::BackgroundRole).value<QColor>();
    }

    // The test functions never delete the models they get from makeModel, so those pointers are
    // not to be kept beyond a test.
    std::unique_ptr<VisitorTableFixture> m_fixture;
};

// Supplies the main function with the application object that widgets need. The class has Q_OBJECT
// inside a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(VisitorTableModelTest)
#include "tst_visitor_table_model.moc"
