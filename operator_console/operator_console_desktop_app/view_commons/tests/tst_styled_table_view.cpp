/*
 * Checks what the table view and its cell delegates draw by painting single cells into images and
 * examining the pixels. Table sets up a palette, a window, a view and a one-cell model; cellOption
 * builds the option for that cell, and paintCell draws it. The tests then search the image for a
 * colour, measure where something starts, or compare two images whole. The pictures test instead
 * renders whole windows into an image file for viewing.
 */
#include "custom_draw_item_delegate.h"
#include "styled_item_delegate.h"
#include "styled_table_view.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

namespace {

// The option a table hands its delegate for one cell.
QStyleOptionViewItem cellOption(QTableView* view, const QRect& rect, bool selected)
{
    QStyleOptionViewItem option;
    // Brings in the view's palette, font and font metrics, so the font set in Table reaches both
    // the drawing and the elision check in longCustomTextElides.
    option.initFrom(view);
    option.widget = view;
    option.rect = rect;
    // Replaces the state taken from the view, which is not shown in these tests and would not
    // count as active.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    // The size of the test pixmaps, so icons are drawn unscaled, and the 16 in the layout sums of
    // customCellLayout.
    option.decorationSize = QSize(16, 16);
    option.textElideMode = Qt::ElideRight;
    return option;
}

// One cell painted on transparent pixels, so a colour reads as drawn.
QImage paintCell(QStyledItemDelegate* delegate, const QStyleOptionViewItem& option,
                 const QModelIndex& index)
{
    // Leaves room to the right of the cell: one 200 wide at 10 ends in column 209, and the image
    // is 219 wide.
    QImage image(option.rect.right() + 10, option.rect.bottom() + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

// The match is exact, alpha included, so a colour that appears just in half-covered edge pixels is
// not found.
bool containsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// The first column, from the left, holding a pixel of that colour; -1 for none.
int firstColumnOf(const QImage& image, const std::function<bool(const QColor&)>& matches)
{
    // Columns are the outer loop, so the first hit is the leftmost one, whatever its row.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (matches(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

// A view with a one-cell model in a light or dark palette. The window owns the view, and the
// members are destroyed in reverse order: the model, then the window with its view, and the
// palette last, after everything that was attached to it.
struct Table
{
    explicit Table(bool dark)
    {
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        // Attached before the view is made, so the view can pick up the palette from its
        // construction on.
        MPalettePointer::attach(&palette, &window);
        view = new StyledTableView(&window);
        // Large bold letters have strokes thick enough for fully covered pixels, so containsColour
        // can find the exact text colour despite smooth edges.
        QFont font = view->font();
        font.setPixelSize(22);
        font.setBold(true);
        view->setFont(font);
        model.appendRow(new QStandardItem(QStringLiteral("MMMMMM")));
        view->setModel(&model);
    }

    MPalette palette;
    QWidget window;
    StyledTableView* view;
    QStandardItemModel model;
};

} // namespace

class StyledTableViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Set once before the first widget is made, so each view in these tests is drawn with this
    // style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void selectionColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("selection");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << false << QColor(188, 220, 244, 160) << QColor(Qt::black);
        // A factor of 250 divides the brightness by 2.5 and keeps the alpha: 188, 220, 244 becomes
        // about 75, 88, 98, still at 160.
        QTest::newRow("dark") << true << QColor(188, 220, 244, 160).darker(250)
                              << QColor(240, 240, 240);
    }

    void selectionColours()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, selection);
        QFETCH(QColor, text);
        Table table(dark);
        const QStyleOptionViewItem option = cellOption(table.view, QRect(0, 0, 200, 30), true);
        // The cast is not checked at run time: it relies on the view installing a delegate derived
        // from QStyledItemDelegate.
        const QImage image =
            paintCell(static_cast<QStyledItemDelegate*>(table.view->itemDelegate()), option,
                      table.model.index(0, 0));
        // Painting goes through premultiplied pixels: a unit of rounding either way.
        const QColor drawn = image.pixelColor(195, 2);
        // The sampled pixel, 195 across and 2 down, is near the top right corner of the 200 by 30
        // cell, away from the text on the left. Alpha has to match exactly, as premultiplying
        // rounds just the colour parts.
        QVERIFY2(qAbs(drawn.red() - selection.red()) <= 1 &&
                     qAbs(drawn.green() - selection.green()) <= 1 &&
                     qAbs(drawn.blue() - selection.blue()) <= 1 &&
                     drawn.alpha() == selection.alpha(),
                 qPrintable(drawn.name(QColor::HexArgb)));
        QVERIFY(containsColour(image, text));
    }

    void modelForegroundSurvivesSelection_data()
    {
        QTest::addColumn<bool>("customDrawn");
        QTest::newRow("styled") << false;
        QTest::newRow("custom drawn") << true;
    }

    void modelForegroundSurvivesSelection()
    {
        QFETCH(bool, customDrawn);
        Table table(false);
        table.model.item(0)->setForeground(QColor(200, 0, 0));
        // Declared after the table, so it is destroyed before the view it was given.
        CustomDrawItemDelegate custom(table.view);
        auto* delegate =
            customDrawn ? &custom : static_cast<QStyledItemDelegate*>(table.view->itemDelegate());
        const QImage image = paintCell(delegate, cellOption(table.view, QRect(0, 0, 200, 30), true),
                                       table.model.index(0, 0));
        QVERIFY(containsColour(image, QColor(200, 0, 0)));
        // Black is the selected text colour of the light palette, as selectionColours checks, so
        // finding none shows that the item's red replaced it throughout.
        QVERIFY(!containsColour(image, QColor(Qt::black)));
    }

    void customCellLayout_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::newRow("icon and text") << true;
        QTest::newRow("text only") << false;
    }

    void customCellLayout()
    {
        QFETCH(bool, icon);
        Table table(false);
        if (icon) {
            QPixmap pixmap(16, 16);
            pixmap.fill(QColor(0, 0, 255));
            table.model.item(0)->setData(pixmap, Qt::DecorationRole);
        }
        CustomDrawItemDelegate delegate(table.view);
        // Not zero, so a delegate that ignored the left edge of its rectangle would be caught.
        const int left = 10;
        const QImage image =
            paintCell(&delegate, cellOption(table.view, QRect(left, 0, 200, 30), false),
                      table.model.index(0, 0));
        const int iconColumn =
            firstColumnOf(image, [](const QColor& c) { return c == QColor(0, 0, 255); });
        // The blue limit skips the icon, whose blue is 255, and finds the dark text. The cell is
        // unselected, so no selection colour gets in the way.
        const int textColumn =
            firstColumnOf(image, [](const QColor& c) { return c.alpha() > 0 && c.blue() < 128; });
        // With an icon, it starts at 10 + 1 = 11 and the text box at 10 + 3 + 16 = 29, so the
        // first text pixel may be in columns 29 to 32. Without one, the text box starts at 10.
        QCOMPARE(iconColumn, icon ? left + 1 : -1);
        const int textLeft = icon ? left + 3 + 16 : left;
        // The glyph's own side bearing lies between the box and its first pixel.
        QVERIFY2(textColumn >= textLeft && textColumn <= textLeft + 3,
                 qPrintable(QString::number(textColumn)));
    }

    void longCustomTextElides()
    {
        Table table(false);
        const QString text = QStringLiteral("A long page title that cannot fit");
        table.model.item(0)->setText(text);
        CustomDrawItemDelegate delegate(table.view);
        const QStyleOptionViewItem option = cellOption(table.view, QRect(0, 0, 120, 30), false);
        const QImage drawn = paintCell(&delegate, option, table.model.index(0, 0));

        // Elided to the full 120 pixels of the cell, so the delegate must not keep a margin for
        // itself.
        const QString elided = option.fontMetrics.elidedText(text, Qt::ElideRight, 120);
        // Makes sure the text really is too long in this font; if it fitted, the two images would
        // match without showing anything.
        QVERIFY(elided.endsWith(QChar(0x2026)));
        // The shortened text fits and is drawn as it stands, so equal images mean the delegate cut
        // the long one at the same place.
        table.model.item(0)->setText(elided);
        QCOMPARE(paintCell(&delegate, option, table.model.index(0, 0)), drawn);
    }

    // A cell of outside text: an override in it reverses nothing, so the
    // cell reads like the same text without it.
    void overridesInACellReverseNothing_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("styled") << false;
        QTest::newRow("custom drawn") << true;
    }
    void overridesInACellReverseNothing()
    {
        QFETCH(bool, custom);
        Table table(false);
        StyledItemDelegate styled;
        CustomDrawItemDelegate customDrawn(table.view);
        QStyledItemDelegate* delegate =
            custom ? static_cast<QStyledItemDelegate*>(&customDrawn) : &styled;
        const QStyleOptionViewItem option = cellOption(table.view, QRect(0, 0, 300, 30), false);
        table.model.item(0)->setText(QStringLiteral("[gnp.exe] ok"));
        const QImage plain = paintCell(delegate, option, table.model.index(0, 0));
        // U+202E forces what follows to run right to left. If it took effect, gnp.exe would read
        // as exe.png and the image would differ from the plain one.
        table.model.item(0)->setText(QStringLiteral("[\u202Egnp.exe] ok"));
        QCOMPARE(paintCell(delegate, option, table.model.index(0, 0)), plain);
        // The model keeps what came, for copying.
        QCOMPARE(table.model.index(0, 0).data().toString(), QStringLiteral("[\u202Egnp.exe] ok"));
    }

    void followsThePalette()
    {
        Table table(false);
        // Switched after the view was built, with nothing attached again, so the view and both
        // headers have to follow by themselves.
        table.palette.setDarkPalette(QColor(0x808080));
        const QColor base = table.palette.palette().color(QPalette::Base);
        // No event loop runs in between, so the change has to have arrived by the time
        // setDarkPalette returns.
        QCOMPARE(table.view->palette().color(QPalette::Base), base);
        QCOMPARE(table.view->horizontalHeader()->palette().color(QPalette::Base), base);
        QCOMPARE(table.view->verticalHeader()->palette().color(QPalette::Window),
                 table.palette.palette().color(QPalette::Window));
    }

    // For a person to look at: a table with a selected row and a red row.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            QWidget window;
            MPalettePointer::attach(palette, &window);
            auto* view = new StyledTableView(&window);
            // Destroyed before the window and its view, which is fine as the image has been
            // grabbed by then.
            QStandardItemModel model;
            model.setHorizontalHeaderLabels({QStringLiteral("Page"), QStringLiteral("Time")});
            // The third title is wider than the 180 pixel column set below, so the sheet shows an
            // elided cell.
            const QStringList pages{QStringLiteral("Home"), QStringLiteral("Pricing"),
                                    QStringLiteral("A very long product page title that elides"),
                                    QStringLiteral("Contact")};
            for (int i = 0; i < pages.size(); ++i) {
                auto* page = new QStandardItem(pages[i]);
                QPixmap icon(16, 16);
                icon.fill(QColor(47, 128, 200));
                page->setData(icon, Qt::DecorationRole);
                auto* time = new QStandardItem(QStringLiteral("00:0%1:15").arg(i));
                // The last row is selected too, so the sheet shows a model colour on top of the
                // selection.
                if (i == 3)
                    time->setForeground(QColor(200, 0, 0));
                model.appendRow({page, time});
            }
            view->setModel(&model);
            // The first column gets the custom drawing while the second keeps the view's own
            // delegate, so both appear side by side.
            view->setItemDelegateForColumn(0, new CustomDrawItemDelegate(view));
            view->setColumnWidth(0, 180);
            view->selectRow(1);
            // Adds the last row to the selection; a second selectRow() would drop row 1.
            view->selectionModel()->select(model.index(3, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // No layout ties the two together, so the view and its window are sized separately.
            view->resize(330, 170);
            window.resize(330, 170);
            window.show();
            return view->grab().toImage();
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "styled_table_view.png", [&render] { return lightAndDarkSheet(render); });
        // The helper reports by text: an empty string means success, and anything else becomes the
        // failure message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(StyledTableViewTest)
#include "tst_styled_table_view.moc"
