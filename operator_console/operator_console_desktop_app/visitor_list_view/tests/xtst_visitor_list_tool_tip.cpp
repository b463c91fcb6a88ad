/*
 * Drives the tool tip of the visitor table with synthetic mouse, wheel, key and palette events and
 * checks when it shows, what it holds, where it stands and what takes it down. ShownTable puts
 * three visitors into the pool and shows the table's window; a test then waits for that window to
 * become active before it expects a tip. Instead of waiting out the rest time, tests call the
 * tip's timeout slot themselves. The last part grabs real tips into a picture sheet in both
 * palettes, with no comparison.
 */
#include "generous_wait.h"
#include "impl/visitor_table_column.h"
#include "impl/visitor_table_sort_filter_model.h"
#include "visitor_table_view_fixture.h"

#include "details_html.h"
#include "visitor_details_view.h"

#include "graphics/dpi_info.h"
#include "picture_sheet.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

using visitor_list_view_impl::VisitorListToolTip;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;
using visitor_list_view_impl::VisitorTableView;

namespace tool_tip_test {

// A table in the active window with three visitors; visitor 1 has browsed
// eight pages, "/p1" to "/p8".
class ShownTable
{
public:
    // Only visitor 1 has a city, so the text "Leipzig" tells its tip from those of the other two.
    // A palette, if given, must outlive this object.
    explicit ShownTable(MPalette* palette = nullptr, const QPoint& position = QPoint(20, 400))
        : f(palette)
    {
        VisitorTestData browsing;
        browsing.id = 1;
        browsing.city = QStringLiteral("Leipzig");
        browsing.pageUrls.clear();
        for (int page = 1; page <= 8; ++page)
            browsing.pageUrls.append(QStringLiteral("https://shop.example/p%1").arg(page));
        f.add(browsing);
        f.addVisitor(2);
        f.addVisitor(3);
        // The real pointer stays out of the way: the test moves the mouse by events.
        QCursor::setPos(2, 2);
        f.window()->move(position);
        f.window()->show();
        f.window()->activateWindow();
    }

    // Returns the result instead of verifying it here, because QVERIFY leaves only the function it
    // stands in and the test would run on.
    bool isActive() { return QTest::qWaitForWindowActive(f.window(), generousWaitMs); }
    VisitorListToolTip* tip() const { return f.toolTip(); }

    // Moves over the cell and fires the rest timer, as a second without a move would.
    void restOn(const QModelIndex& cell)
    {
        // The timeout is fired only if the move left the timer running. Where the move started
        // none, a tip that shows afterwards is the work of the move alone, not of a forced
        // timeout.
        f.moveTo(cell);
        if (tip()->timer()->isActive())
            tip()->timeOutToolTip();
    }

    VisitorTableViewFixture f;
};

using Hider = std::function<void(ShownTable&)>;

} // namespace tool_tip_test

// Makes the function type usable as a data column, so that hides() can fetch the action to run.
Q_DECLARE_METATYPE(tool_tip_test::Hider)

using namespace tool_tip_test;

// Slots ending in _data supply the rows for the slot of the same name. Each test builds its own
// table, so no tip, timer or setting object passes from one to the next.
class VisitorListToolTipTest : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndEmpty()
    {
        ShownTable table;
        QVERIFY(!table.tip()->isVisible());
        QVERIFY(!table.tip()->timer()->isActive());
        QVERIFY(table.tip()->html().isEmpty());
        QVERIFY(table.tip()->isWindow());
        QVERIFY(table.tip()->windowFlags().testFlag(Qt::ToolTip));
    }

    void settingOffShowsNoTipButAKeyStillHidesOne()
    {
        ShownTable table;
        QVERIFY(table.isActive());
        table.f.changeConfig(
            [](VisitorTableConfig& config) { config.m_showGeneralInfoTooltip = false; });
        table.f.moveTo(table.f.cell(2, VisitorTableColumn::HostColumn));
        QVERIFY(!table.tip()->timer()->isActive());
        // Even a timeout that arrives with the setting off must not bring up a tip.
        table.tip()->timeOutToolTip();
        QVERIFY(!table.tip()->isVisible());

        table.f.changeConfig(
            [](VisitorTableConfig& config) { config.m_showGeneralInfoTooltip = true; });
        table.restOn(table.f.cell(2, VisitorTableColumn::HostColumn));
        QVERIFY(table.tip()->isVisible());
        // The setting goes off while the tip is up, so the key press below meets a visible tip
        // with the feature already disabled and still has to hide it.
        table.f.changeConfig(
            [](VisitorTableConfig& config) { config.m_showGeneralInfoTooltip = false; });
        QTest::keyClick(table.f.table(), Qt::Key_Down);
        QVERIFY(!table.tip()->isVisible());
    }

    void showsOnlyOnceTheMouseRests()
    {
        ShownTable table;
        QVERIFY(table.isActive());
        // Three moves in a row, none followed by a timeout: the timer must run after each, and the
        // tip must stay down.
        for (qint64 id : {1, 2, 3}) {
            table.f.moveTo(table.f.cell(id, VisitorTableColumn::HostColumn));
            QVERIFY(table.tip()->timer()->isActive());
            QVERIFY(!table.tip()->isVisible());
        }
        QCOMPARE(table.tip()->timer()->interval(), 1000);
        QVERIFY(table.tip()->timer()->isSingleShot());

        table.tip()->timeOutToolTip();
        QVERIFY(table.tip()->isVisible());
        // Kept before the next move. The anchor must be the point of the last move, the centre of
        // visitor 3's cell, and not that of the first.
        const QPoint anchor = table.tip()->anchor();
        QCOMPARE(anchor, table.f.table()->viewport()->mapToGlobal(
                             table.f.centreOf(table.f.cell(3, VisitorTableColumn::HostColumn))));
        // The expected corner comes from the same placement function the class offers, so this
        // checks that the tip's window really stands there, not the placement rule itself. The
        // result is optional and must be checked before it is dereferenced.
        const std::optional<QPoint> topLeft = VisitorListToolTip::placement(
            anchor, table.tip()->size(), QGuiApplication::screenAt(anchor)->geometry());
        QVERIFY(topLeft.has_value());
        QCOMPARE(table.tip()->geometry(), QRect(*topLeft, table.tip()->size()));

        // Up, it follows the rows at once.
        table.f.moveTo(table.f.cell(1, VisitorTableColumn::HostColumn));
        QVERIFY(table.tip()->isVisible());
        QVERIFY(table.tip()->html().contains(QLatin1String("Leipzig")));
    }

    void content_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("pages");
        QTest::newRow("Current Page: the pages")
            << int(VisitorTableColumn::CurrentPageColumn) << true;
        QTest::newRow("Location: general information")
            << int(VisitorTableColumn::LocationColumn) << false;
        QTest::newRow("Referrer: general information")
            << int(VisitorTableColumn::ReferrerColumn) << false;
    }

    void content()
    {
        QFETCH(int, column);
        QFETCH(bool, pages);
        ShownTable table;
        QVERIFY(table.isActive());
        const QModelIndex cell = table.f.cell(1, column);
        table.restOn(cell);
        QVERIFY(table.tip()->isVisible());
        const QString html = table.tip()->html();
        const Visitor* visitor = cell.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
        const DpiInfo dpi(table.tip());
        if (pages) {
            QCOMPARE(html, cell.data(VisitorTableModel::PagesToolTipRole).toString());
            // Of the eight pages the tip names seven, 2 to 8, and drops the oldest. The "<" after
            // the number asks for a place where the address ends right before a tag, so "/p1<"
            // would not match "/p10".
            for (int page = 2; page <= 8; ++page)
                QVERIFY(html.contains(QStringLiteral("/p%1<").arg(page)));
            QVERIFY(!html.contains(QLatin1String("/p1<")));
            // Measured on the viewport, since the frame of the tip adds to its outer size. The
            // width constant is in unscaled units and goes through the screen's scale first.
            QCOMPARE(table.tip()->viewport()->width(), dpi.scaled(VisitorListToolTip::pagesWidth));
        } else {
            QCOMPARE(html, VisitorDetailsView::visitorGeneralInfoHtml(
                               visitor, MPalette::forObject(table.f.table())));
            QCOMPARE(table.tip()->viewport()->width(),
                     dpi.scaled(VisitorListToolTip::generalInfoWidth));
        }
        // The document's height is fractional while the widget's is whole, hence the rounding.
        QCOMPARE(table.tip()->viewport()->height(),
                 qRound(table.tip()->document()->size().height()));
    }

    void hides_data()
    {
        QTest::addColumn<Hider>("hide");
        QTest::addColumn<bool>("focusOnTable");
        QTest::newRow("click") << Hider([](ShownTable& table) {
            QTest::mouseClick(table.f.table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table.f.centreOf(table.f.cell(2, 0)));
        }) << true;
        QTest::newRow("wheel") << Hider([](ShownTable& table) {
            QWidget* viewport = table.f.table()->viewport();
            const QPoint position = table.f.centreOf(table.f.cell(2, 0));
            // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user.
            QWheelEvent wheel(position, viewport->mapToGlobal(position), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }) << true;
        QTest::newRow("leaving") << Hider([](ShownTable& table) { table.f.leave(); }) << true;
        QTest::newRow("moving off the rows") << Hider([](ShownTable& table) {
            // Five pixels above the lower edge of the viewport, which three rows do not reach, so
            // the mouse is still inside the table but over no cell.
            table.f.moveTo(QPoint(5, table.f.table()->viewport()->height() - 5));
        }) << true;
        // The new window covers y 100 to 300, the table's window starts at y 400, so the two do
        // not overlap and it is the change of the active window that has to hide the tip. Closing
        // it also deletes it.
        const Hider anotherWindow([](ShownTable&) {
            auto* other = new QWidget(nullptr, Qt::Window);
            other->setAttribute(Qt::WA_DeleteOnClose);
            other->setGeometry(900, 100, 200, 100);
            other->show();
            other->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(other, generousWaitMs));
            other->close();
        });
        QTest::newRow("another window") << anotherWindow << true;
        QTest::newRow("another window, the focus elsewhere") << anotherWindow << false;
    }

    void hides()
    {
        QFETCH(Hider, hide);
        QFETCH(bool, focusOnTable);
        ShownTable table;
        QVERIFY(table.isActive());
        // The tip must go down on a window change even when the table has no focus to lose, so a
        // line edit in the same window takes the focus first.
        if (!focusOnTable) {
            // As when the operator types a reply while the mouse rests on the list.
            auto* edit = new QLineEdit(table.f.window());
            table.f.window()->layout()->addWidget(edit);
            edit->show();
            edit->setFocus();
            QVERIFY(!table.f.table()->hasFocus());
        } else {
            table.f.table()->setFocus();
        }
        table.restOn(table.f.cell(1, VisitorTableColumn::HostColumn));
        QVERIFY(table.tip()->isVisible());

        hide(table);
        QVERIFY(!table.tip()->isVisible());
        // Hidden is not enough: the content must be gone and the timer stopped, and a late timeout
        // must not bring the tip back.
        QVERIFY(table.tip()->html().isEmpty());
        QVERIFY(!table.tip()->timer()->isActive());
        table.tip()->timeOutToolTip();
        QVERIFY(!table.tip()->isVisible());
    }

    void aClickBeforeTheSecondKeepsTheTipDown()
    {
        ShownTable table;
        QVERIFY(table.isActive());
        // The move starts the timer and the click on the same cell has to cancel it; the direct
        // timeout call then stands for one that was already on its way.
        table.f.moveTo(table.f.cell(1, VisitorTableColumn::HostColumn));
        QTest::mouseClick(table.f.table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.f.centreOf(table.f.cell(1, VisitorTableColumn::HostColumn)));
        QVERIFY(!table.tip()->timer()->isActive());
        table.tip()->timeOutToolTip();
        QVERIFY(!table.tip()->isVisible());
    }

    void paletteSwitchRebuildsAVisibleTip()
    {
        // Declared before the table, so that it is destroyed after it; the table's window holds a
        // watcher on this palette.
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        ShownTable table(&palette);
        QVERIFY(table.isActive());
        const QModelIndex cell = table.f.cell(1, VisitorTableColumn::HostColumn);
        const Visitor* visitor = cell.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
        table.restOn(cell);
        QVERIFY(table.tip()->isVisible());
        const QString light = table.tip()->html();

        palette.setDarkPalette(QColor(0x808080));
        QVERIFY(table.tip()->isVisible());
        // Without this check the next comparison could pass for a tip whose text does not depend
        // on the palette at all.
        QVERIFY(table.tip()->html() != light);
        QCOMPARE(table.tip()->html(),
                 VisitorDetailsView::visitorGeneralInfoHtml(visitor, &palette));
        QCOMPARE(table.tip()->palette().color(QPalette::Base),
                 table.f.table()->palette().color(QPalette::Base));
    }

    void linksAreNotFollowedAndNothingOutsideIsLoaded()
    {
        ShownTable table;
        VisitorListToolTip* tip = table.tip();
        QVERIFY(!tip->openLinks());
        QVERIFY(!tip->openExternalLinks());
        // The file exists and its content is flushed to disk, so an invalid resource means that
        // the tip declined to load it, not that there was nothing to read.
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("not to be read");
        file.flush();
        const QUrl local = QUrl::fromLocalFile(file.fileName());
        QVERIFY(!tip->document()->resource(QTextDocument::ImageResource, local).isValid());
        QVERIFY(!tip->document()
                     ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("x.png")))
                     .isValid());
        // Images carried inside the HTML as data must still load: one blue pixel goes in as PNG
        // and must come out blue.
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(Qt::blue);
        const QString inlineImage = DetailsHtml::pngDataUrl(dot);
        const QVariant loaded =
            tip->document()->resource(QTextDocument::ImageResource, QUrl(inlineImage));
        QCOMPARE(loaded.value<QPixmap>().toImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    // Pictures for a person to look at: the general information and the
    // pages; light and dark, ratio 1 above 2.
    void pictures()
    {
        // The returned text is the failure message; empty means success.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("visitor_list_tool_tips.png"),
            [] { return tipsSheet(); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // One window for both palettes: the switch is the user's own way there.
    static QImage tipsSheet()
    {
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        // Near the top left: at ratio 2 the screen is half as large.
        ShownTable table(&palette, QPoint(10, 10));
        QHeaderView* header = table.f.table()->horizontalHeader();
        // Puts the Current Page column second from the left, where the mouse can reach its cell.
        // moveSection counts by visual position, so the column number is translated first.
        header->moveSection(header->visualIndex(VisitorTableColumn::CurrentPageColumn), 1);
        if (!table.isActive())
            return QImage();
        // The light picture has to be taken before the switch, since both come from the same
        // table. A null picture from either makes the whole sheet null, which is how a missing tip
        // is passed on.
        const QImage light = tipsPicture(table);
        palette.setDarkPalette(QColor(0x808080));
        const QImage dark = tipsPicture(table);
        if (light.isNull() || dark.isNull())
            return QImage();
        return sideBySide(light, dark);
    }

    static QImage tipsPicture(ShownTable& table)
    {
        table.restOn(table.f.cell(1, VisitorTableColumn::LocationColumn));
        if (!table.tip()->isVisible())
            return QImage();
        const QImage general = table.tip()->grab().toImage();
        // The first tip may still be up here; restOn copes with both cases. The grab above must
        // come first, as this move replaces the content.
        table.restOn(table.f.cell(1, VisitorTableColumn::CurrentPageColumn));
        if (!table.tip()->isVisible())
            return QImage();
        const QImage pages = table.tip()->grab().toImage();
        return oneAboveTheOther(general, pages);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_MAIN(VisitorListToolTipTest)
#include "xtst_visitor_list_tool_tip.moc"
