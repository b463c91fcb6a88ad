// Renders every glyph in the light and the dark palette, three badges and a
// line with emoji into glyph_sheet.png beside the test program, for a person
// to look at; checks what a machine can tell about the glyphs on the way.

#include "fonts/typography.h"
#include "graphics/tag_drawer.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <functional>
#include <utility>

namespace {

using GlyphFunction = const SvgIcon& (*)();

// Each entry's name is also its row name in the tests and its caption on the sheet.
// hasNoStraightStroke() and onlyTheSnippingToolKeepsItsColours() find glyphs by this text, so a
// name changed here must change there too.
const QList<std::pair<const char*, GlyphFunction>>& allGlyphs()
{
    // Built on the first call and kept, so references taken from the list stay valid for the whole
    // run. The order sets the cell a glyph gets on the sheet.
    static const QList<std::pair<const char*, GlyphFunction>> glyphs = {
        {"arrowDown", &Glyphs::arrowDown},
        {"arrowLeft", &Glyphs::arrowLeft},
        {"arrowRight", &Glyphs::arrowRight},
        {"arrowUp", &Glyphs::arrowUp},
        {"asterisk", &Glyphs::asterisk},
        {"browseFiles", &Glyphs::browseFiles},
        {"circleCheckMark", &Glyphs::circleCheckMark},
        {"copyHyperlink", &Glyphs::copyHyperlink},
        {"copyImage", &Glyphs::copyImage},
        {"copySelection", &Glyphs::copySelection},
        {"copyText", &Glyphs::copyText},
        {"crescent", &Glyphs::crescent},
        {"cut", &Glyphs::cut},
        {"information", &Glyphs::information},
        {"openHyperlink", &Glyphs::openHyperlink},
        {"paperClip", &Glyphs::paperClip},
        {"paste", &Glyphs::paste},
        {"plus", &Glyphs::plus},
        {"redo", &Glyphs::redo},
        {"saveFile", &Glyphs::saveFile},
        {"search", &Glyphs::search},
        {"selectAll", &Glyphs::selectAll},
        {"settings", &Glyphs::settings},
        {"snippingTool", &Glyphs::snippingTool},
        {"squareMinus", &Glyphs::squareMinus},
        {"squarePlus", &Glyphs::squarePlus},
        {"sun", &Glyphs::sun},
        {"textEdit", &Glyphs::textEdit},
        {"threeBarMenu", &Glyphs::threeBarMenu},
        {"trashCan", &Glyphs::trashCan},
        {"undo", &Glyphs::undo},
        {"windowClose", &Glyphs::windowClose},
        {"windowUndock", &Glyphs::windowUndock},
    };
    return glyphs;
}

// A glyph drawn from curves and slanted strokes only: no stroke of it can be
// fully opaque at 16 px.
bool hasNoStraightStroke(const char* name)
{
    // A name that matches no glyph goes unnoticed here; the glyph meant by it then has to pass the
    // straight-stroke checks like the others.
    for (const char* curved : {"crescent", "cut", "circleCheckMark", "paperClip", "search"})
        if (qstrcmp(name, curved) == 0)
            return true;
    return false;
}

// The longest row (or column) of pixel pairs where a straight stroke of width 1
// lies on a whole-number coordinate and so covers two pixel rows (or columns)
// by halves.
int longestSmearedStroke(const QImage& image)
{
    // Half covered means an alpha from 64 to 191. Faint edge pixels and nearly solid ones fall
    // outside, so they break a run.
    const auto half = [&](int x, int y) {
        const int alpha = qAlpha(image.pixel(x, y));
        return alpha >= 64 && alpha < 192;
    };
    int longest = 0;
    // The first pass looks for horizontal strokes, the second swaps the coordinates and looks for
    // vertical ones. Both take the image to be at least 16 by 16 pixels.
    for (const bool alongRows : {true, false}) {
        for (int line = 0; line + 1 < 16; ++line) {
            int run = 0;
            for (int along = 0; along < 16; ++along) {
                const bool smeared = alongRows ? half(along, line) && half(along, line + 1)
                                               : half(line, along) && half(line + 1, along);
                // Only unbroken runs count: with half-covered pixels at x = 3 to 7 in rows 7 and
                // 8, the run climbs to 5 and falls back to 0 at x = 8.
                run = smeared ? run + 1 : 0;
                longest = qMax(longest, run);
            }
        }
    }
    return longest;
}

constexpr int columns = 11;
constexpr int cellWidth = 96;
constexpr int cellHeight = 64;

QImage glyphPanel(MPalette* palette)
{
    // Rounds up so that a last, partly filled row still gets its space: 33 glyphs give (33 + 10) /
    // 11 = 3 rows, and a 34th would open a fourth.
    const int rows = (int(allGlyphs().size()) + columns - 1) / columns;
    QImage panel(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed as well as being the background
    // the icons are judged against.
    panel.fill(palette->bg(0));
    QPainter painter(&panel);
    QFont font = Typography::instance().applicationFont();
    font.setPointSizeF(7);
    painter.setFont(font);
    painter.setPen(palette->text(1));
    for (int i = 0; i < allGlyphs().size(); ++i) {
        const auto& [name, glyph] = allGlyphs().at(i);
        // Cells fill from left to right, then downwards: glyph 13 lands in column 2 of row 1, at
        // (192, 64).
        const QPoint cell((i % columns) * cellWidth, (i / columns) * cellHeight);
        const QIcon icon = glyph().toIcon(palette);
        // The three drawings are the normal size, the double size and the disabled state. Their
        // offsets put all of them on one centre line, 22 px below the top of the cell: 14 + 8 and
        // 6 + 16.
        icon.paint(&painter, QRect(cell + QPoint(8, 14), QSize(16, 16)));
        icon.paint(&painter, QRect(cell + QPoint(32, 6), QSize(32, 32)));
        icon.paint(&painter, QRect(cell + QPoint(72, 14), QSize(16, 16)), Qt::AlignCenter,
                   QIcon::Disabled);
        // The caption takes 18 px from 42 down, which ends at 60 and so stays inside the 64 px
        // cell.
        painter.drawText(QRect(cell.x(), cell.y() + 42, cellWidth, 18), Qt::AlignCenter,
                         QString::fromLatin1(name));
    }
    return panel;
}

QImage badgeRow()
{
    QImage row(600, 80, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::white);
    QPainter painter(&row);
    int x = 8;
    const QStringList texts = {QStringLiteral("7"), QStringLiteral("42"), QStringLiteral("999+")};
    for (const QString& text : texts) {
        TagDrawer drawer;
        drawer.setText(text);
        const QImage badge = drawer.image();
        painter.drawImage(x, 8, badge);
        // The step follows the width of the badge just drawn, as longer texts may give wider
        // badges; 16 px stay free between them.
        x += badge.width() + 16;
    }
    // The counter form the panes use: small, no border, no shadow.
    TagDrawer counter;
    counter.setHeight(20);
    counter.setMargin(0);
    counter.setBorderWidth(0);
    counter.setShadowWidth(0);
    counter.setText(QStringLiteral("12"));
    painter.drawImage(x, 30, counter.image());
    return row;
}

QImage emojiLine()
{
    QImage line(600, 60, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::white);
    QPainter painter(&line);
    // A hex escape runs on for as long as hex digits follow. The space before "done" therefore
    // also ends the last escape, which would otherwise swallow the "d".
    QTextLayout layout(QString::fromUtf8("Hello \xF0\x9F\x98\x8A there \xF0\x9F\x91\x8D"
                                         "\xF0\x9F\x8E\x89 done"),
                       Typography::instance().inputFont());
    // The formats have to be in place before the layout begins, since they decide the fonts with
    // which the text is shaped and measured.
    layout.setFormats(Typography::emojiFormatRanges(layout));
    layout.beginLayout();
    // Just one line is created, so text that does not fit into 400 px would be missing from the
    // picture.
    layout.createLine().setLineWidth(400);
    layout.endLayout();
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(8, 4));
    int x = 8;
    // The same three emoji as in the text above, now as separate images, so that both ways of
    // drawing them can be compared on the sheet.
    for (const char* emoji : {"\xF0\x9F\x98\x8A", "\xF0\x9F\x91\x8D", "\xF0\x9F\x8E\x89"}) {
        painter.drawImage(x, 30, Typography::emojiToImage(QString::fromUtf8(emoji), 24));
        x += 30;
    }
    return line;
}

} // namespace

class GlyphSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void everyGlyphLoadsAndDrawsInsideItsBox()
    {
        for (const auto& [name, glyph] : allGlyphs()) {
            // Names the glyph in the failure message. A failed check leaves the function at once,
            // so the glyphs after it in the list go unchecked in that run.
            QVERIFY2(!glyph().isNull(), name);
            const QImage image = glyph().toImage(QSize(16, 16), Qt::KeepAspectRatio);
            // Counts every pixel with any alpha at all. Of the 256 pixels, 11 to 199 may be
            // touched, which rules out a nearly empty drawing as well as one that floods its box.
            int ink = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ink += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(ink > 10, name);
            QVERIFY2(ink < 200, name);
        }
    }

    void straightStrokesSitOnThePixelGrid_data()
    {
        QTest::addColumn<int>("index");
        // One row for each glyph, so a failure in one does not keep the others from being tested.
        // The row carries the index, and the test looks the glyph up again.
        for (int i = 0; i < allGlyphs().size(); ++i)
            QTest::newRow(allGlyphs().at(i).first) << i;
    }

    // At 16 px, the glyphs' normal size, a stroke of width 1 lies on a half-pixel
    // centre and so fills whole pixels; one drawn off the grid is two grey rows.
    void straightStrokesSitOnThePixelGrid()
    {
        QFETCH(int, index);
        const auto& [name, glyph] = allGlyphs().at(index);
        const QImage image = glyph().toImage(QSize(16, 16), Qt::KeepAspectRatio);
        // The loops count image pixels as if they were the 16 px of the glyph, which holds only at
        // a ratio of 1.
        QCOMPARE(image.devicePixelRatio(), 1.0);
        int solid = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                solid += qAlpha(image.pixel(x, y)) == 255;
        // For the curved glyphs the test ends here, with nothing but the pixel ratio checked.
        if (hasNoStraightStroke(name))
            return;
        QVERIFY2(solid >= 10, qPrintable(QStringLiteral("%1 solid pixels").arg(solid)));
        // Runs of one or two pairs are let through, as corners and curves can produce them; three
        // in a row count as a smeared stroke.
        QVERIFY2(longestSmearedStroke(image) < 3,
                 qPrintable(QStringLiteral("a stroke smeared over %1 pixel pairs")
                                .arg(longestSmearedStroke(image))));
    }

    void onlyTheSnippingToolKeepsItsColours()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        for (const auto& [name, glyph] : allGlyphs()) {
            // The pixmap may be larger than 32 px on a dense screen, hence the loops over the real
            // size. The conversion undoes premultiplied alpha: full red at alpha 150 would
            // otherwise read as red 150 and miss the limit of 200.
            const QImage image = glyph()
                                     .toIcon(&dark)
                                     .pixmap(QSize(32, 32))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            bool red = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    red = red || (qAlpha(p) > 128 && qRed(p) > 200 && qGreen(p) < 60);
                }
            // Works in both directions: the snipping tool must show some red, and any other glyph
            // with a red pixel fails.
            QCOMPARE(red, qstrcmp(name, "snippingTool") == 0);
        }
    }

    void writeSheet()
    {
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        const QImage lightPanel = glyphPanel(&light);
        const QImage darkPanel = glyphPanel(&dark);
        const QImage badges = badgeRow();
        const QImage emoji = emojiLine();

        // The panels set the width, 11 * 96 = 1056 px. The badge and emoji strips are 600 px wide,
        // so the white fill shows to their right.
        QImage sheet(lightPanel.width(),
                     lightPanel.height() + darkPanel.height() + badges.height() + emoji.height(),
                     QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage* part : {&lightPanel, &darkPanel, &badges, &emoji}) {
            painter.drawImage(0, y, *part);
            y += part->height();
        }
        // Drawing must be finished before the image is saved.
        painter.end();
        const QString path = QCoreApplication::applicationDirPath() + "/glyph_sheet.png";
        // The format follows from the file suffix, and a sheet from an earlier run is overwritten.
        QVERIFY(sheet.save(path));
        qInfo() << "Glyph sheet written to" << path;
    }
};

// Supplies a main() with a GUI application object, which fonts and pixmaps need.
QTEST_MAIN(GlyphSheetTest)
#include "tst_glyph_sheet.moc"
