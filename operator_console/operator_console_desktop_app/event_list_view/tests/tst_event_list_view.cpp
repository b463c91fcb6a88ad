/*
 * Checks the event list view against the model and the profile that a fixture supplies. The tests
 * add events to the fixture's list, where needed under a manual clock made before the fixture, and
 * then read the shown rows, the header's state or the source model's data. Layout tests compare
 * the header with what the profile's preferences hold. The last test renders pictures instead of
 * comparing values.
 */
#include "impl/custom_sort_filter_proxy_model.h"
#include "impl/display_events_table_icons.h"
#include "impl/event_list_view_impl.h"
#include "impl/events_table_model.h"
#include "impl/events_table_view.h"

#include "table_layout_prefs.h"
#include "ui_prefs/ui_prefs.h"

#include "display_event_list.h"
#include "model.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "manual_clock.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include "graphics/dpi_info.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <memory>

using namespace event_list_view_impl;

namespace {

TableLayoutPrefs layoutPrefs(const Profile* profile)
{
    return TableLayoutPrefs(profile->profileName(), QStringLiteral("DisplayEventsTable"));
}

// The texts of column 1 as the table shows them, top to bottom.
QStringList shownTexts(const EventsTableView* table)
{
    // The table's model is the proxy, so the rows come in sorted order and not in the list's.
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts.append(table->model()->index(row, EventsTableModel::DetailsColumn).data().toString());
    return texts;
}

DisplayEventList* events(const ViewContextFixture& fixture)
{
    return fixture.context()->model()->displayEventList();
}

std::unique_ptr<EventListViewImpl> makeView(const ViewContextFixture& fixture)
{
    // The window is the view's parent and would delete it too. The tests declare the view after
    // the fixture, so the view goes first and takes itself off the window.
    return std::make_unique<EventListViewImpl>(fixture.profile(), fixture.context()->model(),
                                               fixture.window());
}

// Lets the header's change watcher report.
void settle()
{
    // No test runs an event loop of its own. This delivers what is already posted; the next call
    // handles what else is pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class EventListViewTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the other tests, so the widgets they make are measured and drawn in
    // this style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void emptyListShowsHeadersOnly()
    {
        ViewContextFixture fixture;
        auto view = makeView(fixture);
        EventsTableView* table = view->tableView();
        QCOMPARE(table->model()->rowCount(), 0);
        QCOMPARE(table->model()->columnCount(), 2);
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Date & Time"));
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Details"));
        // Without rows the column titles must still be there; the row header is hidden.
        QVERIFY(!table->horizontalHeader()->isHidden());
        QVERIFY(table->verticalHeader()->isHidden());
    }

    void firstStartIsNewestFirstAndStored()
    {
        ManualClock clock;
        ViewContextFixture fixture;
        // Confirms that the profile starts without a stored layout, as otherwise the defaults
        // checked below would not apply.
        QVERIFY(layoutPrefs(fixture.profile()).storedState().isEmpty());
        events(fixture)->addInfoDisplayEvent(QStringLiteral("first"));
        clock.advance(5000);
        events(fixture)->addInfoDisplayEvent(QStringLiteral("second"));
        auto view = makeView(fixture);
        EventsTableView* table = view->tableView();
        const DpiInfo dpi(table);
        // The larger width wins: if the time text needs 230 px against a default of 200, the
        // column gets 230; if it needs 180, it keeps 200.
        QCOMPARE(table->horizontalHeader()->sectionSize(0),
                 std::max(dpi.scaled(200), table->dateAndTimeColumnWidth()));
        QCOMPARE(table->horizontalHeader()->sectionSize(1), dpi.scaled(400));
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(shownTexts(table), QStringList({"second", "first"}));
        // The constructor alone must have stored the layout, since nothing has changed the header
        // or called settle() here.
        QCOMPARE(layoutPrefs(fixture.profile()).storedState(),
                 table->horizontalHeader()->saveState());
    }

    // The year shows whole in the longest time text at the first start.
    void longestTimeTextFitsAtFirstStart()
    {
        // September with two digits in each number gives the longest text: 23:59:58, September 30,
        // 2026.
        ManualClock clock(QDateTime(QDate(2026, 9, 30), QTime(23, 59, 58), Qt::LocalTime));
        ViewContextFixture fixture;
        events(fixture)->addWarningDisplayEvent(QStringLiteral("Missed call"));
        auto view = makeView(fixture);
        EventsTableView* table = view->tableView();
        const DpiInfo dpi(table);
        const QString text = table->model()->index(0, 0).data().toString();
        QVERIFY2(text.endsWith(QLatin1String("2026")), qPrintable(text));
        const int width = table->horizontalHeader()->sectionSize(0);
        QVERIFY(width >= dpi.scaled(200));
        // What the cell's delegate leaves for the text beside the icon.
        const int textWidth = width - dpi.scaled(4) - dpi.scaled(16);
        // elidedText() returns the text unchanged only if it fits the width, so equality means
        // that nothing was cut.
        QCOMPARE(table->fontMetrics().elidedText(text, Qt::ElideRight, textWidth), text);
        QCOMPARE(layoutPrefs(fixture.profile()).storedState(),
                 table->horizontalHeader()->saveState());
    }

    void layoutIsKeptPerProfile()
    {
        // Only the first profile's layout is changed; the other shows that the change does not
        // spread.
        ViewContextFixture fixture;
        ViewContextFixture other;
        {
            // This view is destroyed at the end of the block, so the next one can take the layout
            // only from the preferences.
            auto view = makeView(fixture);
            QHeaderView* header = view->tableView()->horizontalHeader();
            // moveSection() takes visual positions, but resizeSection() takes the logical column.
            // The details column therefore moves to the front and is also the one that becomes 333
            // px wide.
            header->moveSection(1, 0);
            header->resizeSection(1, 333);
            settle();
            QCOMPARE(layoutPrefs(fixture.profile()).storedState(), header->saveState());
        }
        auto again = makeView(fixture);
        QHeaderView* header = again->tableView()->horizontalHeader();
        QCOMPARE(header->visualIndex(1), 0);
        QCOMPARE(header->sectionSize(1), 333);

        // Made after the first profile's layout was stored, so a shared setting would show up here
        // as a moved or 333 px wide column.
        auto otherView = makeView(other);
        QHeaderView* otherHeader = otherView->tableView()->horizontalHeader();
        QCOMPARE(otherHeader->visualIndex(1), 1);
        QCOMPARE(otherHeader->sectionSize(1), DpiInfo(otherView->tableView()).scaled(400));
    }

    void unreadableLayoutIsReplaced()
    {
        ViewContextFixture fixture;
        // The bytes are put where the layout is looked up, before the view exists, because its
        // constructor reads them.
        UiPrefs(fixture.profile()->profileName(), QStringLiteral("DisplayEventsTable"))
            .setValue(QStringLiteral("Layout"), QByteArray("not a header state"));
        auto view = makeView(fixture);
        QHeaderView* header = view->tableView()->horizontalHeader();
        QCOMPARE(header->sectionSize(0), std::max(DpiInfo(view->tableView()).scaled(200),
                                                  view->tableView()->dateAndTimeColumnWidth()));
        // The default layout has replaced the stored bytes, so it is what the next start finds.
        QCOMPARE(layoutPrefs(fixture.profile()).storedState(), header->saveState());
    }

    void timeOrder_data()
    {
        // A row gives the pause between the two events in milliseconds and the texts expected from
        // top to bottom in descending order.
        QTest::addColumn<qint64>("step");
        QTest::addColumn<QStringList>("descending");
        // Within one second the older stays above in either direction.
        QTest::newRow("same second") << qint64(300) << QStringList({"older", "newer"});
        QTest::newRow("next second") << qint64(1000) << QStringList({"newer", "older"});
        // Across midnight: the text would sort the other way.
        QTest::newRow("next day") << qint64(2000) << QStringList({"newer", "older"});
    }
    void timeOrder()
    {
        QFETCH(qint64, step);
        QFETCH(QStringList, descending);
        // The step also picks the start. For 2000 the events fall at 23:59:59 and at 00:00:01 of
        // the next day, and the later one has the smaller text. The other steps start at
        // 9:00:00.100, so 300 ms ends at .400 of the same second and 1000 ms reaches the next
        // second.
        const QDateTime start =
            step == 2000 ? QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59), Qt::LocalTime).toUTC()
                         : QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0, 100), Qt::UTC);
        ManualClock clock(start);
        ViewContextFixture fixture;
        events(fixture)->addInfoDisplayEvent(QStringLiteral("older"));
        clock.advance(step);
        events(fixture)->addInfoDisplayEvent(QStringLiteral("newer"));
        auto view = makeView(fixture);
        QCOMPARE(shownTexts(view->tableView()), descending);
        // Both events have the same sort key, so turning the direction must leave the rows where
        // they are.
        if (step == 300) {
            view->tableView()->sortByColumn(0, Qt::AscendingOrder);
            QCOMPARE(shownTexts(view->tableView()), descending);
        }
    }

    void timeText()
    {
        // Built as local time and turned back into local time by timeText(), so the expected text
        // does not depend on the time zone of the machine.
        const QDateTime local(QDate(2025, 4, 4), QTime(14, 5, 9), Qt::LocalTime);
        QCOMPARE(EventsTableModel::timeText(local.toMSecsSinceEpoch()),
                 QStringLiteral("14:05:09, April 4, 2025"));
    }

    void detailsSortCaseSensitively()
    {
        ViewContextFixture fixture;
        // QString compares by character code, where capitals come before small letters: B is 66
        // and a is 97, so Beta stands above alpha.
        for (const char* text : {"beta", "Beta", "alpha", "Alpha"})
            events(fixture)->addInfoDisplayEvent(QString::fromLatin1(text));
        auto view = makeView(fixture);
        view->tableView()->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(shownTexts(view->tableView()), QStringList({"Alpha", "Beta", "alpha", "beta"}));
    }

    void kindIcons()
    {
        ViewContextFixture fixture;
        events(fixture)->addWarningDisplayEvent(QStringLiteral("Missed call"));
        events(fixture)->addInfoDisplayEvent(QStringLiteral("Call accepted"));
        auto view = makeView(fixture);
        // The source model keeps the list's order, so the warning is row 0 and the info row 1
        // however the table is sorted.
        EventsTableModel* model = view->tableView()->tableModel();
        const DpiInfo dpi(view->tableView());
        const DisplayEventsTableIcons& icons = DisplayEventsTableIcons::instance();
        QCOMPARE(model->index(0, 0).data(Qt::DecorationRole).value<QImage>(),
                 icons.warn.toImage(QSizeF(16, 16), dpi, Qt::KeepAspectRatio));
        QCOMPARE(model->index(1, 0).data(Qt::DecorationRole).value<QImage>(),
                 icons.info.toImage(QSizeF(16, 16), dpi, Qt::KeepAspectRatio));
        // If both icons came out the same, for example both empty, the two comparisons above would
        // still pass.
        QVERIFY(icons.warn.toImage(QSizeF(16, 16), dpi, Qt::KeepAspectRatio) !=
                icons.info.toImage(QSizeF(16, 16), dpi, Qt::KeepAspectRatio));
        QVERIFY(!model->index(0, 1).data(Qt::DecorationRole).isValid());
        QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Missed call"));
        // Column 2 is one past the last, so index() gives an invalid index, and that has no data.
        QVERIFY(!model->index(0, 2).data().isValid());
    }

    void detailsToolTipShowsMarkupAsText()
    {
        ViewContextFixture fixture;
        const QString text = QStringLiteral("Missed call. Nickname <img src='x'><b>Bob</b>.");
        events(fixture)->addWarningDisplayEvent(text);
        auto view = makeView(fixture);
        const QString tip =
            view->tableView()->tableModel()->index(0, 1).data(Qt::ToolTipRole).toString();
        QVERIFY(!tip.contains(QStringLiteral("<img")));
        QVERIFY(!tip.contains(QStringLiteral("<b>")));
        // Read as HTML, the tip must give back the exact text. This shows that the markup was
        // escaped and not just removed.
        QTextDocument shown;
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText(), text);
    }

    void newEventResetsTheSelection()
    {
        ViewContextFixture fixture;
        events(fixture)->addInfoDisplayEvent(QStringLiteral("one"));
        auto view = makeView(fixture);
        EventsTableView* table = view->tableView();
        table->selectRow(0);
        QVERIFY(table->selectionModel()->hasSelection());
        // The view already exists, so this event resets its model. The new row and the lost
        // selection are visible at once, without handling events first.
        events(fixture)->addInfoDisplayEvent(QStringLiteral("two"));
        QCOMPARE(table->model()->rowCount(), 2);
        QVERIFY(!table->selectionModel()->hasSelection());
    }

    void oldestLeaveBeyondTheBound()
    {
        ViewContextFixture fixture;
        auto view = makeView(fixture);
        const qsizetype bound = DisplayEventList::maxDisplayEventCount;
        // Adds one event more than the bound, with the numbers as texts. With a bound of 3, the
        // events 0 to 3 go in, 0 drops out, and 1 to 3 remain.
        for (qsizetype i = 0; i <= bound; ++i)
            events(fixture)->addInfoDisplayEvent(QString::number(i));
        EventsTableModel* model = view->tableView()->tableModel();
        QCOMPARE(model->rowCount(), int(bound));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(int(bound) - 1, 1).data().toString(), QString::number(bound));
    }

    // For a person to look at: a few events, light and dark.
    void pictures()
    {
        // Each call builds its own clock, fixture and events from the same start time, so the
        // palette is the only input that differs between calls.
        const auto render = [](MPalette* palette) {
            ManualClock clock(QDateTime(QDate(2026, 9, 30), QTime(10, 15, 0), Qt::UTC));
            ViewContextFixture fixture;
            new MPaletteWatcher(palette, fixture.window());
            events(fixture)->addInfoDisplayEvent(QStringLiteral("Visitor 17 is calling"));
            clock.advance(4000);
            events(fixture)->addWarningDisplayEvent(QStringLiteral("Missed call from visitor 17"));
            clock.advance(61000);
            events(fixture)->addInfoDisplayEvent(QStringLiteral("Operator Anna is online"));
            auto* view = new EventListViewImpl(fixture.profile(), fixture.context()->model(),
                                               fixture.window());
            // The window takes ownership of the view here, so this view is not held by a
            // unique_ptr.
            fixture.window()->setCentralWidget(view);
            fixture.window()->resize(640, 160);
            fixture.window()->show();
            // Delivers the pending layout requests, so that the grab shows the final geometry.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return view->grab().toImage();
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "event_list.png", [&render] { return lightAndDarkSheet(render); });
        // An empty string means success; otherwise it is printed as the reason of the failure.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the QApplication that widgets need. The class with Q_OBJECT stands in a .cpp file, so
// its moc output has to be included below.
QTEST_MAIN(EventListViewTest)
#include "tst_event_list_view.moc"
