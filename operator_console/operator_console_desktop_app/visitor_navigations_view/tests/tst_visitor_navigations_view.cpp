/*
 * Checks the list view and the table view of one visitor's page visits against a model built by a
 * fixture. Most tests follow one path: put a visitor with known pages into the fixture's visitor
 * pool, build a view on the same model, give it the visitor's id, then read back text, rows or
 * header sizes. Page times are set relative to the manual clock's start, so durations come out as
 * fixed numbers. Clicks are observed through a LinkOpener backend that records URLs in a local
 * list, which is why the backend is reset after each test.
 */
#include "impl/visitor_navigation_list_view_impl.h"
#include "impl/visitor_navigation_table.h"
#include "impl/visitor_navigation_table_model.h"
#include "impl/visitor_navigation_table_view_impl.h"
#include "visitor_navigations_view.h"

#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include "links/link_opener.h"
#include "manual_clock.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

using namespace visitor_navigations_view_impl;

namespace {

// Differs from 0, the id the list view reports once its visitor has gone.
constexpr qint64 shownVisitorId = 9;
// 2026-01-05 09:00 UTC, the manual clock's start.
constexpr qint64 nineOClock = 1767603600000;
// In milliseconds, like the times it is added to and subtracted from.
constexpr qint64 minute = 60000;

// The page is left one minute after it is entered. A page entered at 08:55 therefore ends at
// 08:56, well before the nine o'clock at which the views are read.
WebPage visitedPage(int number, const QString& url, qint64 enter)
{
    return WebPage(number, url, enter, enter + minute);
}

// Views show this visitor only if they are built on the same fixture's model, because the snapshot
// goes into that model's pool. The tests that need a visitor call this before they set the id on a
// view.
void addVisitor(ViewContextFixture& fixture, const QList<WebPage>& pages)
{
    VisitorPool* pool = fixture.context()->model()->visitorPool();
    pool->setVisitorMonitoringOn();
    pool->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(shownVisitorId, pages));
}

// Entries at 08:30, 08:40 and 08:55 in ascending page number, so a view showing the newest first
// must reverse them. The capital in Pricing shows whether a path keeps its case, and the script
// tag in the last query shows whether the list escapes what it puts into its HTML.
QList<WebPage> threePages()
{
    return {
        visitedPage(0, QStringLiteral("https://shop.example/"), nineOClock - 30 * minute),
        visitedPage(1, QStringLiteral("https://shop.example/Pricing"), nineOClock - 20 * minute),
        visitedPage(2, QStringLiteral("https://shop.example/contact?from=<script>x</script>"),
                    nineOClock - 5 * minute)};
}

} // namespace

class VisitorNavigationsViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins what would otherwise vary by machine: without the fixed locale and time zone, the
    // expected 07:55:00 in the golden text would shift with the local zone. The application's
    // current style is handed to MStyle as its base.
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QLocale::setDefault(QLocale::c());
        qputenv("TZ", "UTC");
    }
    // Runs after a failed test too. The recording backends capture a list local to their test by
    // reference, so one left in place would write to a list that no longer exists.
    void cleanup() { LinkOpener::setBackend({}); }

    // Compares the whole HTML string, so a change in markup, colour format or wording fails here.
    // The time is passed to html() directly, and the view never gets a visitor id.
    void listGoldenForOnePage()
    {
        ManualClock clock;
        ViewContextFixture fixture;
        // 25 h 05 min before 09:00 is 07:55 on the day before. Going past 24 hours shows that the
        // hours are not wrapped into days, and that the duration runs up to the given time, not to
        // the end of the one-minute stay.
        addVisitor(fixture, {visitedPage(0, QStringLiteral("https://shop.example/"),
                                         nineOClock - (25 * 60 + 5) * minute)});
        VisitorNavigationListViewImpl list(fixture.context()->model(), nullptr);
        const Visitor* visitor =
            fixture.context()->model()->visitorPool()->findVisitorById(shownVisitorId);
        // Colours come from the palette found for the list itself, so the expected text holds
        // whichever palette is in force.
        const MPalette* palette = MPalette::forObject(&list);
        // The font colour is written with its alpha part, eight hex digits, while the link colour
        // below has only six. Swapping the two name formats breaks the comparison.
        const QString font = QStringLiteral("<font color=") +
                             palette->text(2).name(QColor::HexArgb) + QStringLiteral(">");
        const QString link = QStringLiteral("<a style=\"color:") +
                             palette->link().name(QColor::HexRgb) +
                             QStringLiteral("\" href=\"https://shop.example/\">"
                                            "https://shop.example/</a>");
        // The single page appears twice, as the current page and as entry 1 of the visited pages,
        // so the same link text is used in both places. Page number 0 is shown as 1.
        const QString expected = QStringLiteral("<div><div>") + font +
                                 QStringLiteral("Entered at </font><b>07:55:00</b>"
                                                "</div><div>") +
                                 font + QStringLiteral("Visited </font><b>1</b>") + font +
                                 QStringLiteral(" pages in </font><b>25 h 05 min</b></div><div>") +
                                 font + QStringLiteral("Current page: </font>") + link +
                                 QStringLiteral("</div><div>") + font +
                                 QStringLiteral("Visited pages:</font><div><b>1</b>&nbsp;&nbsp;") +
                                 link + QStringLiteral("</div></div></div>");
        // The time is the second argument, so the result does not hang on when the test runs.
        QCOMPARE(list.html(visitor, nineOClock), expected);
    }

    // Covers the view through its browser's plain text: first with three pages, then after the
    // pool is emptied under it.
    void listEscapesAddressesAndEmptiesWhenTheVisitorGoes()
    {
        ManualClock clock;
        ViewContextFixture fixture;
        addVisitor(fixture, threePages());
        VisitorNavigationListViewImpl list(fixture.context()->model(), nullptr);
        list.setVisitorId(shownVisitorId);
        const QString text = list.textBrowser()->toPlainText();
        // The first page was entered 30 minutes before the manual clock's start, which gives 0 h
        // 30 min.
        QVERIFY(text.contains(QStringLiteral("Visited 3 pages in 0 h 30 min")));
        // Plain text shows the tag literally only if it was escaped in the HTML; an unescaped tag
        // would have been parsed as markup.
        QVERIFY(text.contains(QStringLiteral("contact?from=<script>x</script>")));
        // Newest first: shown number 3 stands above number 1. The two spaces are the two
        // non-breaking spaces of the markup, which toPlainText turns into ordinary ones.
        QVERIFY(text.indexOf(QStringLiteral("3  https")) <
                text.indexOf(QStringLiteral("1  https")));

        // Nothing is called on the list here, so the reset below must come from the list following
        // the pool.
        fixture.context()->model()->visitorPool()->clear();
        // The list forgets the id as well as the text, and falls back to zero values instead of
        // keeping the last visit on screen.
        QCOMPARE(list.visitorId(), 0);
        const QString empty = list.textBrowser()->toPlainText();
        QVERIFY(empty.contains(QStringLiteral("Entered at 00:00")));
        QVERIFY(empty.contains(QStringLiteral("Visited 0 pages in 0 h 00 min")));
        QVERIFY(!empty.contains(QStringLiteral("https")));
    }

    // Emits the browser's signal directly instead of clicking, so no visitor or layout is needed.
    void listLinksGoThroughTheOpener()
    {
        ViewContextFixture fixture;
        VisitorNavigationListViewImpl list(fixture.context()->model(), nullptr);
        QList<QUrl> opened;
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        // With openLinks on, QTextBrowser would try to load the address into itself, besides
        // announcing the click.
        QVERIFY(!list.textBrowser()->openLinks());
        emit list.textBrowser()->anchorClicked(QUrl(QStringLiteral("https://shop.example/")));
        QCOMPARE(opened.size(), 1);
    }

    // The first view shows the default layout and is then changed; the second, built on the same
    // profile, must come up with the changes.
    void tableFirstStartAndKeptLayout()
    {
        ViewContextFixture fixture;
        addVisitor(fixture, threePages());
        {
            // The inner scope destroys this view before the next one is made, so the layout can
            // reach the second view only through what the profile holds.
            VisitorNavigationTableViewImpl view(fixture.profile(), fixture.context()->model(),
                                                nullptr);
            view.setVisitorId(shownVisitorId);
            QHeaderView* header = view.table()->horizontalHeader();
            QCOMPARE(header->sectionSize(0), 25);
            QCOMPARE(header->sectionSize(1), 80);
            QCOMPARE(header->sectionSize(2), 95);
            QCOMPARE(header->sectionSize(3), 400);
            QCOMPARE(header->sortIndicatorSection(), 0);
            QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
            // Descending order on column 0 puts the highest page number, 2, in the top row.
            QCOMPARE(view.table()->tableModel()->pageAt(0).pageNumber(), 2);
            // moveSection takes visual positions and resizeSection takes a logical column. After
            // the move, column 3 sits at position 1 and columns 1 and 2 each shift one place
            // right, yet the resize still hits column 2, taking it from 95 to 130.
            header->moveSection(3, 1);
            header->resizeSection(2, 130);
            // The watcher says changed() from the event loop.
            QCoreApplication::processEvents();
        }
        // No visitor id is set: the layout must be restored by construction alone.
        VisitorNavigationTableViewImpl view(fixture.profile(), fixture.context()->model(), nullptr);
        QHeaderView* header = view.table()->horizontalHeader();
        QCOMPARE(header->visualIndex(3), 1);
        QCOMPARE(header->sectionSize(2), 130);
    }

    // Calls the table's click handler with model indexes, so no mouse position is involved.
    void urlClicksOpenThePage()
    {
        ViewContextFixture fixture;
        addVisitor(fixture, threePages());
        VisitorNavigationTableViewImpl view(fixture.profile(), fixture.context()->model(), nullptr);
        view.setVisitorId(shownVisitorId);
        QList<QUrl> opened;
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        VisitorNavigationTable* table = view.table();
        // A click outside the URL column must open nothing.
        table->onClicked(table->model()->index(0, 1));
        QVERIFY(opened.isEmpty());
        // Rows are sorted newest first, so row 0 holds page 2 and row 1 holds page 1, the Pricing
        // address.
        table->onClicked(table->model()->index(1, 3));
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://shop.example/Pricing"))});
    }

    // Moves a simulated pointer over the rows and reads the underline from the model's font role
    // and the cursor from the viewport.
    void underlineFollowsTheHover()
    {
        ViewContextFixture fixture;
        addVisitor(fixture, threePages());
        VisitorNavigationTableViewImpl view(fixture.profile(), fixture.context()->model(), nullptr);
        view.setVisitorId(shownVisitorId);
        // The four default columns add up to 25 + 80 + 95 + 400 = 600, so a width of 700 leaves
        // the URL column visible. Showing the view gives the cells real rectangles to aim at.
        view.resize(700, 200);
        view.show();
        VisitorNavigationTable* table = view.table();
        QAbstractItemModel* model = table->model();
        // Asks the model for column 3 only, the column that holds the address.
        const auto underlined = [model](int row) {
            return model->data(model->index(row, 3), Qt::FontRole).value<QFont>().underline();
        };
        // Sends the move straight to the viewport, whose coordinates visualRect uses. sendEvent
        // delivers at once, so the state can be checked on the next line.
        const auto moveTo = [table](int row, int column) {
            const QPoint at = table->visualRect(table->model()->index(row, column)).center();
            QMouseEvent move(QEvent::MouseMove, at, table->viewport()->mapToGlobal(at),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(table->viewport(), &move);
        };
        moveTo(0, 3);
        QVERIFY(underlined(0));
        QCOMPARE(table->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // Going from one address to another must clear the old row as well as mark the new one.
        moveTo(1, 3);
        QVERIFY(!underlined(0));
        QVERIFY(underlined(1));
        // Same row but another column: the underline belongs to the address cell, not to the row.
        moveTo(1, 1);
        QVERIFY(!underlined(1));
        QCOMPARE(table->viewport()->cursor().shape(), Qt::ArrowCursor);
        // Leaving the viewport brings no further move event, so the last underlined row has to be
        // cleared by the leave itself.
        moveTo(2, 3);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(table->viewport(), &leave);
        QVERIFY(!underlined(2));
    }

    // For a person to look at: the list and the table of one visit.
    void pictures()
    {
        ManualClock clock;
        // Builds a fresh fixture for each palette, so nothing of the light rendering carries over
        // into the dark one.
        const auto render = [](MPalette* palette) {
            ViewContextFixture fixture;
            // Attached to the window before the views are made, and owned by it.
            new MPaletteWatcher(palette, fixture.window());
            addVisitor(fixture, threePages());
            auto* host = new QWidget(fixture.window());
            fixture.window()->setCentralWidget(host);
            auto* list = VisitorNavigationsView::createListView(fixture.context()->model(), host);
            auto* table = VisitorNavigationsView::createTableView(fixture.profile(),
                                                                  fixture.context()->model(), host);
            list->setVisitorId(shownVisitorId);
            table->setVisitorId(shownVisitorId);
            // Side by side with no gap: the list takes 320 and the table 640, together the 960
            // that is grabbed.
            list->setGeometry(0, 0, 320, 220);
            table->setGeometry(320, 0, 640, 220);
            fixture.window()->resize(960, 220);
            fixture.window()->show();
            // The window sizes its central widget through posted layout requests. Delivering them
            // now gives the host its size before the grab.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return host->grab(QRect(0, 0, 960, 220)).toImage();
        };
        // An empty string means success; otherwise it is the text shown with the failure.
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "visitor_navigations_view.png",
                                          [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(VisitorNavigationsViewTest)
#include "tst_visitor_navigations_view.moc"
