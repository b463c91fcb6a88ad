/*
 * Checks the table model against a real visitor pool and a real table view. A helper sets up the
 * pool, the view and the model together with Qt's model tester, and a recorder writes down the row
 * signals as text. The tests then change the pool or call the model directly, and compare both the
 * signals and the resulting rows, so an update that ends up right but by way of a reset still
 * fails where signals are compared.
 */
#include "impl/visitor_navigation_table_model.h"

#include "model.h"
#include "model_fixtures.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace visitor_navigations_view_impl;

namespace {

constexpr qint64 visitorId = 7;
constexpr qint64 start = 1767603600000; // 2026-01-05 09:00 UTC
constexpr qint64 second = 1000;

// Pages open a minute apart and last ten seconds unless told otherwise: page(2, 25) opens at
// 09:02:00 and ends at 09:02:25 UTC.
WebPage page(int number, qint64 seconds = 10, const QString& url = QString())
{
    const qint64 enter = start + number * 60 * second;
    return WebPage(number,
                   url.isEmpty() ? QStringLiteral("https://shop.example/p%1").arg(number) : url,
                   enter, enter + seconds * second);
}

// Every signal that changes rows, as "name first last" lines.
class ModelSignals
{
public:
    // The lambdas hold this object by pointer and stay connected as long as the model lives, so
    // the recorder has to be in scope for every change made to the model after it.
    explicit ModelSignals(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                         [this](const QModelIndex&, int first, int last) {
                             lines << QStringLiteral("inserted %1 %2").arg(first).arg(last);
                         });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                         [this](const QModelIndex&, int first, int last) {
                             lines << QStringLiteral("removed %1 %2").arg(first).arg(last);
                         });
        // Qt reports the destination as the row to land in front of, counted before the move:
        // "moved 1 to 3" ends on row 2.
        QObject::connect(model, &QAbstractItemModel::rowsMoved, model,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             lines << QStringLiteral("moved %1 to %2").arg(first).arg(to);
                         });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this](const QModelIndex& topLeft) {
                             lines << QStringLiteral("changed %1").arg(topLeft.row());
                         });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, model,
                         [this] { lines << QStringLiteral("layout"); });
        QObject::connect(model, &QAbstractItemModel::modelReset, model,
                         [this] { lines << QStringLiteral("reset"); });
    }

    QStringList lines;
};

struct Navigation
{
    explicit Navigation(const QList<WebPage>& pages)
    {
        pool()->setVisitorMonitoringOn();
        pool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(visitorId, pages));
        tableModel = new VisitorNavigationTableModel(fixture.context()->model(), &view);
        view.setModel(tableModel);
        // Attached before the visitor is set, so that the first reset is checked too. In this mode
        // a broken model rule fails the running test.
        tester = std::make_unique<QAbstractItemModelTester>(
            tableModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tableModel->setVisitorId(visitorId);
    }

    VisitorPool* pool() const { return fixture.context()->model()->visitorPool(); }

    // Page numbers as the rows show them.
    QList<int> numbers() const
    {
        QList<int> result;
        for (int row = 0; row < tableModel->rowCount(); ++row)
            result.append(tableModel->pageAt(row).pageNumber());
        return result;
    }

    // Gives -1 unless exactly one whole row is selected, so a lost or a grown selection shows up
    // as a mismatch.
    int selectedNumber() const
    {
        const QModelIndexList rows = view.selectionModel()->selectedRows();
        return rows.size() == 1 ? tableModel->pageAt(rows[0].row()).pageNumber() : -1;
    }

    void select(int pageNumber) { view.selectRow(numbers().indexOf(pageNumber)); }

    // Members are destroyed from the last to the first: the tester goes before the view, which
    // deletes the model as its child, and the fixture with the pool goes last.
    ViewContextFixture fixture;
    QTableView view;
    VisitorNavigationTableModel* tableModel;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class VisitorNavigationTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void newPageOnTopKeepsTheSelection()
    {
        Navigation navigation({page(0), page(1), page(2)});
        navigation.view.setSelectionBehavior(QAbstractItemView::SelectRows);
        navigation.tableModel->sort(0, Qt::DescendingOrder);
        navigation.select(1);
        ModelSignals signals_(navigation.tableModel);
        // Descending, the rows show 2, 1, 0, so page 3 belongs at row 0 and the selected page 1
        // slides from row 1 to row 2.
        navigation.pool()->updateVisitorNavigations(visitorId, {page(3)});
        QCOMPARE(signals_.lines, QStringList{QStringLiteral("inserted 0 0")});
        QCOMPARE(navigation.numbers(), QList<int>({3, 2, 1, 0}));
        QCOMPARE(navigation.selectedNumber(), 1);
    }

    void growingDurationMovesOncePast()
    {
        Navigation navigation({page(0, 10), page(1, 30), page(2, 20)});
        navigation.tableModel->sort(2, Qt::AscendingOrder);
        QCOMPARE(navigation.numbers(), QList<int>({0, 2, 1}));
        ModelSignals signals_(navigation.tableModel);
        // Page 2 is on row 1, between durations of 10 and 30 seconds. At 25 and 29 it still fits
        // there and is only updated; at 31 it has to pass page 1, which takes a single move.
        navigation.pool()->updateVisitorNavigations(visitorId, {page(2, 25)});
        navigation.pool()->updateVisitorNavigations(visitorId, {page(2, 29)});
        QCOMPARE(signals_.lines, QStringList({"changed 1", "changed 1"}));
        navigation.pool()->updateVisitorNavigations(visitorId, {page(2, 31)});
        QCOMPARE(signals_.lines.size(), 3);
        QCOMPARE(signals_.lines.last(), QStringLiteral("moved 1 to 3"));
        QCOMPARE(navigation.numbers(), QList<int>({0, 1, 2}));
        QCOMPARE(navigation.tableModel->data(navigation.tableModel->index(2, 2), Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("00:00:31"));
    }

    void urlsSortByCodeUnits()
    {
        Navigation navigation({page(0, 10, QStringLiteral("https://b.example/")),
                               page(1, 10, QStringLiteral("https://B.example/")),
                               page(2, 10, QStringLiteral("https://a.example/"))});
        navigation.tableModel->sort(3, Qt::AscendingOrder);
        // In code units "B" is 66, "a" 97 and "b" 98, so the upper case address comes first, ahead
        // of "a".
        QCOMPARE(navigation.numbers(), QList<int>({1, 2, 0}));
    }

    void sortingKeepsTheSelectedPage()
    {
        Navigation navigation({page(0, 50), page(1, 10), page(2, 30), page(3, 20)});
        navigation.view.setSelectionBehavior(QAbstractItemView::SelectRows);
        navigation.tableModel->sort(0, Qt::AscendingOrder);
        navigation.select(2);
        navigation.tableModel->sort(2, Qt::DescendingOrder);
        // Durations of 50, 10, 30 and 20 seconds, longest first, give pages 0, 2, 3, 1. The
        // selected page 2 goes from row 2 to row 1, and the selection has to go with it.
        QCOMPARE(navigation.numbers(), QList<int>({0, 2, 3, 1}));
        QCOMPARE(navigation.view.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(navigation.selectedNumber(), 2);
    }

    void droppedPagesGoInRunsHighestFirst_data()
    {
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QStringList>("removals");
        // The name counts pages as the table shows them, from 1: the dropped page numbers are 1 to
        // 3, which sit on rows 1 to 3.
        QTest::newRow("pages 2-4 of 6") << QList<int>{0, 4, 5} << QStringList{"removed 1 3"};
        // Pages 1, 3 and 4 go. Rows 3 and 4 are neighbours and leave in one step, before row 1, so
        // that their numbers are still right when they are removed.
        QTest::newRow("two runs") << QList<int>{0, 2, 5}
                                  << QStringList{"removed 3 4", "removed 1 1"};
    }

    void droppedPagesGoInRunsHighestFirst()
    {
        QFETCH(QList<int>, kept);
        QFETCH(QStringList, removals);
        QList<WebPage> pages;
        for (int number = 0; number < 6; ++number)
            pages.append(page(number));
        Navigation navigation(pages);
        navigation.tableModel->sort(0, Qt::AscendingOrder);
        QList<WebPage> left;
        for (int number : kept)
            left.append(page(number));
        ModelSignals signals_(navigation.tableModel);
        // Called directly with the full list that should remain: whatever is missing from it
        // counts as dropped.
        navigation.tableModel->mergePages(left);
        QCOMPARE(signals_.lines, removals);
        QCOMPARE(navigation.numbers(), kept);
    }

    void theSameListAgainSaysNothing()
    {
        Navigation navigation({page(0), page(1), page(2)});
        ModelSignals signals_(navigation.tableModel);
        // The record is identical to the one held, so the merge finds no difference. The direct
        // call below checks the same for the whole list.
        navigation.pool()->updateVisitorNavigations(visitorId, {page(1)});
        navigation.tableModel->mergePages({page(0), page(1), page(2)});
        QVERIFY(signals_.lines.isEmpty());
    }

    void departedVisitorKeepsItsRows()
    {
        Navigation navigation({page(0), page(1)});
        navigation.pool()->clear();
        QCOMPARE(navigation.tableModel->visitorId(), 0);
        QCOMPARE(navigation.tableModel->rowCount(), 2);
        // The same id comes back, but the model has set its own to 0 and must not pick the visitor
        // up again by itself. Only a new setVisitorId() would do that.
        navigation.pool()->addOrUpdateVisitor(
            ModelFixtures::visitorSnapshot(visitorId, {page(0), page(1)}));
        ModelSignals signals_(navigation.tableModel);
        navigation.pool()->updateVisitorNavigations(visitorId, {page(2)});
        QVERIFY(signals_.lines.isEmpty());
        QCOMPARE(navigation.tableModel->rowCount(), 2);
    }

    void columnFourIsNoIndex()
    {
        Navigation navigation({page(0)});
        // Has to be announced before the call that logs it; the test fails if the message does not
        // come. Column 4 is one past the last, so index() already returns an invalid index.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid index");
        QVERIFY(!navigation.tableModel->data(navigation.tableModel->index(0, 4), Qt::DisplayRole)
                     .isValid());
    }

    void removeRowsRefuses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("underACell");
        QTest::newRow("row before the first") << -1 << 1 << false;
        // With two rows, 0 and 1, row 2 is the first that does not exist.
        QTest::newRow("row past the last") << 2 << 1 << false;
        QTest::newRow("no rows") << 0 << 0 << false;
        QTest::newRow("negative count") << 0 << -1 << false;
        QTest::newRow("under a cell") << 0 << 1 << true;
    }

    void removeRowsRefuses()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, underACell);
        Navigation navigation({page(0), page(1)});
        // Cells have no children, so removing rows beneath one has to be refused even where the
        // row and count would fit the table itself.
        const QModelIndex parent = underACell ? navigation.tableModel->index(0, 0) : QModelIndex();
        QVERIFY(!navigation.tableModel->removeRows(row, count, parent));
        QCOMPARE(navigation.tableModel->rowCount(), 2);
    }

    void cells()
    {
        // 25 hours are 90000 seconds, and 61 more make a minute and a second, hence 25:01:01
        // below. Page number 4 is shown as 5.
        Navigation navigation({page(4, 25 * 3600 + 61)});
        VisitorNavigationTableModel* model = navigation.tableModel;
        QCOMPARE(model->data(model->index(0, 0), Qt::DisplayRole).toInt(), 5);
        // Total hours: more than a day keeps counting.
        QCOMPARE(model->data(model->index(0, 2), Qt::DisplayRole).toString(),
                 QStringLiteral("25:01:01"));
        QCOMPARE(model->data(model->index(0, 3), Qt::UserRole).toString(),
                 QStringLiteral("https://shop.example/p4"));
        // The sums of Qt's alignment flags: left (1) or horizontally centred (4), each with
        // vertically centred (128).
        QCOMPARE(model->data(model->index(0, 3), Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(model->data(model->index(0, 1), Qt::TextAlignmentRole).toInt(), 132);
        QVERIFY(model->data(model->index(0, 3), Qt::ForegroundRole).isValid());
        QVERIFY(!model->data(model->index(0, 2), Qt::ForegroundRole).isValid());
    }

    void addressToolTipShowsNoMarkup()
    {
        const QString url = QStringLiteral(
            "https://shop.example/?q=<b>x</b><img src='https://tracker.example/p.png'>");
        Navigation navigation({page(0, 10, url)});
        VisitorNavigationTableModel* model = navigation.tableModel;
        QCOMPARE(model->data(model->index(0, 3), Qt::DisplayRole).toString(), url);
        const QString tip = model->data(model->index(0, 3), Qt::ToolTipRole).toString();
        QVERIFY2(!tip.contains(QStringLiteral("<img")), qPrintable(tip));
        QVERIFY2(!tip.contains(QStringLiteral("<b>")), qPrintable(tip));
        QTextDocument shown;
        // Qt renders a tool tip that looks like markup as rich text. Reading the tip back as HTML
        // must give the exact address, so the escaping neither loses nor adds characters.
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText(), url);
    }

    void plainToolTipsStayAsTheyAre()
    {
        Navigation navigation({page(2)});
        VisitorNavigationTableModel* model = navigation.tableModel;
        QCOMPARE(model->data(model->index(0, 3), Qt::ToolTipRole).toString(),
                 QStringLiteral("https://shop.example/p2"));
        // The number's tip stays an int, since only strings go through the escaping.
        QCOMPARE(model->data(model->index(0, 0), Qt::ToolTipRole).toInt(), 3);
    }
};

// The test class is declared in a source file, so the moc output has to be included here, after
// the class.
QTEST_MAIN(VisitorNavigationTableModelTest)
#include "tst_visitor_navigation_table_model.moc"
