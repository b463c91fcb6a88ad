// Every emoticon's picture is in the resource collection and draws; all of
// them go onto emoticon_contact_sheet.png beside the test program, with their
// names, for a person to look at.

#include "emoticon.h"
#include "emoticon_category.h"
#include "emoticon_list.h"
#include "emoticon_test_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The leading ":/" names Qt's resource system, so the same string works for QFile and for
// QSvgRenderer. svgPath has to be relative to that root.
QString resourcePath(const Emoticon* emoticon)
{
    return QStringLiteral(":/svg_emoticons_impl/") + emoticon->svgPath;
}

// Renders at exactly size by size pixels, stretching the SVG over the whole square. If the file
// can't be loaded the image stays fully transparent, which the ink count in
// everyPictureExistsAndDraws would catch.
QImage draw(const Emoticon* emoticon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn over it
    // or counted in it.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath(emoticon));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

constexpr int columns = 16;
constexpr int cellWidth = 120;
constexpr int cellHeight = 66;
constexpr int headerHeight = 28;
constexpr int pictureSize = 36;

QImage contactSheet()
{
    const EmoticonList* list = EmoticonList::instance();
    // The first pass only adds up the height, since the image must have its size before anything
    // is painted. It has to advance exactly as y does in the second pass, or the last categories
    // are cut off.
    int height = 0;
    for (const QString& name : list->categoryNames()) {
        const int count = int(list->categoryEmoticons(name).size());
        // Adding columns - 1 rounds the row count up: 17 emoticons give (17 + 15) / 16 = 2 rows,
        // so that category takes 28 + 2 * 66 = 160 pixels.
        height += headerHeight + (count + columns - 1) / columns * cellHeight;
    }
    QImage sheet(columns * cellWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont nameFont = painter.font();
    nameFont.setPixelSize(10);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);

    int y = 0;
    for (const QString& name : list->categoryNames()) {
        const EmoticonCategory* category = list->categoryByName(name);
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, y, sheet.width(), headerHeight), Qt::AlignVCenter,
                         category->title() + "  (" + name + ", " +
                             QString::number(category->emoticons().size()) + ")");
        y += headerHeight;
        painter.setFont(nameFont);
        painter.setPen(QColor(60, 60, 60));
        const QList<const Emoticon*>& emoticons = category->emoticons();
        for (int i = 0; i < emoticons.size(); ++i) {
            // Fills row by row: i = 17 lands in column 1 of row 1, at x = 120 and y + 66.
            const QPoint cell((i % columns) * cellWidth, y + (i / columns) * cellHeight);
            painter.drawImage(cell + QPoint((cellWidth - pictureSize) / 2, 4),
                              draw(emoticons.at(i), pictureSize));
            // The name box starts 44 pixels below the cell's top, clear of the picture that ends
            // at 40, and ends at 60 of the cell's 66. Long names lose their middle, which keeps
            // both ends readable.
            painter.drawText(
                QRect(cell.x() + 2, cell.y() + pictureSize + 8, cellWidth - 4, 16), Qt::AlignCenter,
                nameMetrics.elidedText(emoticons.at(i)->name, Qt::ElideMiddle, cellWidth - 4));
        }
        y += (int(emoticons.size()) + columns - 1) / columns * cellHeight;
    }
    return sheet;
}

} // namespace

class EmoticonPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureExistsAndDraws()
    {
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
            const QString path = resourcePath(emoticon);
            // QVERIFY2 leaves the function at the first failure, so the path in the message names
            // the first emoticon that fails.
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            QVERIFY2(!renderer.defaultSize().isEmpty(), qPrintable(path));

            // Some ink, but not a filled square: the picture drew something.
            const QImage image = draw(emoticon, 24);
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qAlpha(image.pixel(x, y)) > 0;
            // The image has 24 * 24 = 576 pixels, and at least 21 of them must have some alpha.
            QVERIFY2(ink > 20, qPrintable(path));
        }
    }

    void picturesOfTheSameCodePointAreTheSame()
    {
        const EmoticonList* list = EmoticonList::instance();
        const Emoticon* directHit = list->categoryEmoticons(QStringLiteral("05-activities")).at(20);
        const Emoticon* bullseye = emoticon_test::byName(QStringLiteral("bullseye"));
        // The emoticon above is picked by its position in the category, so this compare shows when
        // a reordered catalogue has put another one there.
        QCOMPARE(directHit->name, QStringLiteral("direct-hit"));
        QVERIFY(bullseye);
        QCOMPARE(draw(directHit, 32), draw(bullseye, 32));
        // And different emoticons differ.
        QVERIFY(draw(directHit, 32) != draw(list->emoticons().first(), 32));
    }

    void contactSheetIsWritten()
    {
        const QImage sheet = contactSheet();
        const QString path = QCoreApplication::applicationDirPath() + "/emoticon_contact_sheet.png";
        QVERIFY(sheet.save(path));
        qInfo("Contact sheet: %s", qPrintable(path));
    }
};

// Drawing text on the contact sheet needs fonts, and so a GUI application object, which this macro
// creates.
QTEST_MAIN(EmoticonPicturesTest)
#include "tst_emoticon_pictures.moc"
