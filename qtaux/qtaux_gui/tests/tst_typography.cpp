/*
 * Checks the program's set of fonts and the helpers around it: emoji ranges and sizes, emoji
 * images, scaling, fallback families and loading of font files. The loading of system fonts is
 * started once before the tests, and the shared Typography instance is then used by them all. The
 * expected emoji family is fixed, so that font has to be available on the machine.
 */
#include "fonts/typography.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Four bytes in UTF-8, a surrogate pair in QString: each emoji counts as two characters in the
// ranges below.
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x8A");
}

class TypographyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test program has no fonts folder beside it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Font directory not found: "));
        // As the program starts: the fonts below are chosen from what it read.
        Typography::startLoadingSystemFonts();
        // The warning announced above has to arrive before this function returns, or the test
        // counts it as missing.
        Typography::instance();
    }

    void theFontSet()
    {
        const Typography& t = Typography::instance();
        // The family differs between machines, so it is compared with what Qt reports and not with
        // a fixed name.
        QCOMPARE(t.applicationFont().family(),
                 QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(t.applicationFont().pointSizeF(), 9.0);
        QCOMPARE(t.menuFont().pointSizeF(), 10.0);
        QCOMPARE(t.buttonFont().pointSizeF(), 10.0);
        QCOMPARE(t.baseButtonFont().pointSizeF(), 10.5);
        QCOMPARE(t.inputFont().pointSizeF(), 10.5);
        for (const QFont* f : {&t.menuFont(), &t.buttonFont(), &t.baseButtonFont(), &t.inputFont()})
            QCOMPARE(f->family(), t.applicationFont().family());

        QCOMPARE(t.monospacedFont().family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QCOMPARE(t.monospacedFont().pointSizeF(), 9.0);

        QCOMPARE(t.emojiFont().family(), QStringLiteral("Noto Color Emoji"));
        QCOMPARE(t.emojiFont().pointSizeF(), 14.0);
        QCOMPARE(t.emojiFont().hintingPreference(), QFont::PreferNoHinting);
    }

    void emojiFormatRanges_data()
    {
        QTest::addColumn<QString>("text");
        // A flat list of pairs, start then length, for each range in turn.
        QTest::addColumn<QList<int>>("startsAndLengths");
        QTest::newRow("no surrogates") << "plain text" << QList<int>{};
        QTest::newRow("a, emoji, b") << "a" + smile + "b" << QList<int>{1, 2};
        // Adjacent emoji form one range of 4, not two ranges of 2.
        QTest::newRow("two emoji run together") << smile + smile << QList<int>{0, 4};
        // The first emoji takes 0 and 1 and the three characters between take 2 to 4, so the
        // second starts at 5.
        QTest::newRow("two runs") << smile + " x " + smile << QList<int>{0, 2, 5, 2};
        QTest::newRow("emoji of the basic plane are not surrogates")
            << QString::fromUtf8("\xE2\x98\xBA") << QList<int>{};
    }

    void emojiFormatRanges()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, startsAndLengths);
        QFont font = Typography::instance().inputFont();
        // No lines are laid out: the ranges must come from the text and font alone.
        const QTextLayout layout(text, font);
        const QList<QTextLayout::FormatRange> ranges = Typography::emojiFormatRanges(layout);
        QList<int> actual;
        for (const QTextLayout::FormatRange& range : ranges) {
            actual << range.start << range.length;
            QCOMPARE(range.format.font().family(), Typography::instance().emojiFont().family());
            // The emoji size follows the font of the layout, not the fixed size of emojiFont().
            QCOMPARE(range.format.font().pointSizeF(), Typography::emojiFontFor(font).pointSizeF());
        }
        QCOMPARE(actual, startsAndLengths);
    }

    void emojiFontForMatchesTheTextSize()
    {
        QFont points;
        points.setPointSizeF(12);
        points.setBold(true);
        QFont pixels;
        pixels.setPixelSize(16);
        // The dpi is taken from the metrics since it depends on the screen; at 96 dpi, 16 pixels
        // would be 16 * 72 / 96 = 12 points.
        const double dpi = QFontMetrics(pixels).fontDpi();
        QCOMPARE(Typography::pointSizeOf(pixels), 16 * 72 / dpi);

        const QFont fromPoints = Typography::emojiFontFor(points);
        QCOMPARE(fromPoints.family(), QStringLiteral("Noto Color Emoji"));
        // What the emoji font does not set comes from the text font.
        QVERIFY(fromPoints.bold());
        QVERIFY(fromPoints.pointSizeF() > 0);

        QFont pointsAtDpi;
        pointsAtDpi.setPointSizeF(16 * 72 / dpi);
        // A font set in pixels and one of the same size in points must lead to the same emoji
        // size.
        QCOMPARE(Typography::emojiFontFor(pixels).pointSizeF(),
                 Typography::emojiFontFor(pointsAtDpi).pointSizeF());

        // 1.36 a - (e - a): larger text, larger emoji.
        QFont larger = points;
        larger.setPointSizeF(18);
        QVERIFY(Typography::emojiFontFor(larger).pointSizeF() > fromPoints.pointSizeF());
    }

    void emojiToImage()
    {
        // One pixel is too small for an emoji, and the answer is a null image.
        QVERIFY(Typography::emojiToImage(smile, 1).isNull());
        const QImage first = Typography::emojiToImage(smile, 24);
        QCOMPARE(first.size(), QSize(24, 24));
        QCOMPARE(first.devicePixelRatio(), 1.0);
        int coloured = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb p = first.pixel(x, y);
                // Grey or black pixels have equal red and blue, so a plain outline glyph adds
                // nothing to the count. Nearly transparent edge pixels are left out.
                coloured += qAlpha(p) > 200 && qRed(p) != qBlue(p);
            }
        QVERIFY2(coloured > 50, "the colour emoji font draws the emoji");

        // Images are kept per emoji and size: another emoji or size is drawn anew,
        // and the first comes back unchanged after them.
        const QString apple = QString::fromUtf8("\xF0\x9F\x8D\x8E");
        const QImage other = Typography::emojiToImage(apple, 24);
        QCOMPARE(other.size(), QSize(24, 24));
        QVERIFY(other != first);
        QCOMPARE(Typography::emojiToImage(smile, 32).size(), QSize(32, 32));
        // Asked for again after another emoji and another size, so an image stored under only one
        // of the two would come back wrong.
        QCOMPARE(Typography::emojiToImage(smile, 24), first);
        QCOMPARE(Typography::emojiToImage(apple, 24), other);
    }

    void scaleFont_data()
    {
        QTest::addColumn<bool>("inPixels");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("expected");
        QTest::newRow("10 pt by 1.5") << false << 10.0 << 1.5 << 15.0;
        // 13 * 1.5 = 19.5 becomes 20, and in the next row 11 * 0.5 = 5.5 becomes 6; cutting off
        // the fraction would give 19 and 5.
        QTest::newRow("13 px by 1.5 rounds away from zero") << true << 13.0 << 1.5 << 20.0;
        QTest::newRow("11 px by 0.5 rounds away from zero") << true << 11.0 << 0.5 << 6.0;
    }

    void scaleFont()
    {
        QFETCH(bool, inPixels);
        QFETCH(double, size);
        QFETCH(double, factor);
        QFETCH(double, expected);
        QFont font;
        // A QFont holds its size either in points or in pixels, and setting one unsets the other.
        // Scaling must keep the unit, as the check at the end reads the one set here.
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
        QWidget widget;
        // The widget takes its font before scaleFont changes it in place. Set afterwards, it would
        // be scaled twice: 10 points by 1.5 would end at 22.5.
        widget.setFont(font);
        Typography::scaleFont(factor, font);
        Typography::scaleWidgetFont(factor, &widget);
        for (const QFont& f : {font, widget.font()})
            QCOMPARE(inPixels ? double(f.pixelSize()) : f.pointSizeF(), expected);
    }

    void withFallbackFamilies()
    {
        const Typography& t = Typography::instance();
        const QFont font = Typography::withFallbackFamilies(t.inputFont(), t.emojiFont());
        // The order matters: the text family comes first and the emoji family only fills in for
        // characters it lacks.
        QCOMPARE(font.families(),
                 QStringList({t.inputFont().family(), QStringLiteral("Noto Color Emoji")}));
        QCOMPARE(font.pointSizeF(), t.inputFont().pointSizeF());
    }

    void aBadFontFileDoesNotStopTheLoading()
    {
        QTemporaryDir dir;
        QFile garbage(dir.filePath("garbage.ttf"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a font");
        garbage.close();
        const QString missing = dir.filePath("missing.ttf");
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Cannot open font file: \"" + missing + "\""));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Failed to load font: \"" + garbage.fileName() + "\""));
        // Both warnings are required, so the loader must go on to the second file after failing to
        // open the first.
        Typography::loadFontFiles({missing, garbage.fileName()});
    }
};

QTEST_MAIN(TypographyTest)
#include "tst_typography.moc"
