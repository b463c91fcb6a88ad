/*
 * Pins down the exact numbers of DPI scaling, colour filtering and blending, and of the palettes
 * built from them. The early tests feed fixed inputs to DpiInfo, ColorFilter and ColorUtil; the
 * palette tests then use ColorFilter and ColorUtil to work out what they expect, so a fault there
 * can show up in both. Palette tests build an MPalette from a tint and read back its colours, its
 * dark flag and the derived QPalette. The last tests attach palettes to a small object tree and
 * check which one a lookup finds.
 */
#include "graphics/color_filter.h"
#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "message_recorder.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>

namespace {

QColor grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

// A saturation of -100 turns each colour into the mean of its channels, so red alone gives the
// level. This makes tinted backgrounds comparable with plain numbers.
QList<int> greyLevels(const MPalette& palette)
{
    QList<int> levels;
    for (int i = 0; i < 10; ++i)
        levels << ColorFilter(0, -100, 0, QColor()).apply(palette.bg(i)).red();
    return levels;
}

// The colour a row of the palette table names: "bg3", "text1", "accent",
// "avg(bg0,bg1)", "inverted(text0)" or a literal "#aarrggbb".
QColor resolve(const MPalette& p, const QString& name)
{
    if (name.startsWith('#'))
        return QColor::fromString(name);
    if (name.startsWith("avg(")) {
        // "avg(bg0,bg1)" has 12 characters, so mid(4, 7) leaves "bg0,bg1". The split takes every
        // comma, so an avg() cannot stand inside another one.
        const QStringList parts = name.mid(4, name.size() - 5).split(',');
        return ColorUtil::average({resolve(p, parts.at(0)), resolve(p, parts.at(1))});
    }
    // For "inverted(text0)", 15 characters long, mid(9, 5) leaves "text0", which is resolved in
    // turn.
    if (name.startsWith("inverted("))
        return ColorUtil::inverted(resolve(p, name.mid(9, name.size() - 10)));
    if (name.startsWith("bg"))
        return p.bg(name.mid(2).toInt());
    if (name.startsWith("text"))
        return p.text(name.mid(4).toInt());
    if (name == "accent")
        return p.accent();
    if (name == "link")
        return p.link();
    if (name == "visitedLink")
        return p.visitedLink();
    // Ends the test program, so a misspelt name in a table cannot pass as some default colour.
    qFatal("unknown colour name in test table");
}

} // namespace

// Qt Test runs the slot with the suffix _data first to fill the rows of the test of the same name,
// so the two must be renamed together.
class DpiColorsPaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void dpiScaling_data()
    {
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::addColumn<QString>("function");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("96 DPI keeps sizes") << 96 << 96 << "scaled" << 17.0 << 17.0;
        QTest::newRow("zero stays zero") << 120 << 120 << "scaled" << 0.0 << 0.0;
        QTest::newRow("120: 1 is 1 (1.25)") << 120 << 120 << "scaled" << 1.0 << 1.0;
        QTest::newRow("120: 2 is 3 (2.5 away from zero)") << 120 << 120 << "scaled" << 2.0 << 3.0;
        QTest::newRow("120: 10 is 13 (12.5)") << 120 << 120 << "scaled" << 10.0 << 13.0;
        QTest::newRow("120: -2 is -3 (-2.5)") << 120 << 120 << "scaled" << -2.0 << -3.0;
        QTest::newRow("144: 1 is 2 (1.5)") << 144 << 144 << "scaled" << 1.0 << 2.0;
        QTest::newRow("144: -1 is -2 (-1.5)") << 144 << 144 << "scaled" << -1.0 << -2.0;
        // With unequal DPIs the result tells which axis was used: 10 * 120 / 96 is 12.5, rounded
        // to 13, while X would leave 10.
        QTest::newRow("scaled uses Y DPI") << 96 << 120 << "scaled" << 10.0 << 13.0;
        QTest::newRow("scaledF uses X DPI") << 96 << 120 << "scaledF" << 10.0 << 10.0;
        QTest::newRow("scaledF does not round") << 120 << 96 << "scaledF" << 10.0 << 12.5;
        // 13 * 96 is 1248, and 1248 / 120 is 10.4, expected as 10.
        QTest::newRow("unscaled truncates (1248 / 120)") << 120 << 96 << "unscaled" << 13.0 << 10.0;
        QTest::newRow("unscaled uses X DPI") << 96 << 120 << "unscaled" << 13.0 << 13.0;
    }
    void dpiScaling()
    {
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QFETCH(QString, function);
        QFETCH(double, value);
        QFETCH(double, expected);
        // The values are doubles so that one table serves both number types; rows for the integer
        // functions hold whole numbers, so the casts below lose nothing.
        const DpiInfo dpi(dpiX, dpiY, 1.0);
        if (function == "scaled")
            QCOMPARE(dpi.scaled(int(value)), int(expected));
        else if (function == "scaledF")
            QCOMPARE(dpi.scaledF(value), expected);
        else
            QCOMPARE(dpi.unscaled(int(value)), int(expected));
    }

    void dpiScalesSizesAndMargins()
    {
        const DpiInfo dpi(96, 120, 1.0);
        // Integer sizes use the Y DPI for the width too: 2 becomes 2.5 and then 3, although X is
        // at 96.
        QCOMPARE(dpi.scaled(QSize(2, 10)), QSize(3, 13));
        QCOMPARE(dpi.scaled(QMargins(1, 2, 10, -2)), QMargins(1, 3, 13, -3));
        // Floating sizes take each axis by its own DPI, so the width stays 10 and the height
        // becomes 12.5 without rounding.
        QCOMPARE(dpi.scaled(QSizeF(10, 10)), QSizeF(10, 12.5));
        QCOMPARE(dpi.margins(2), QMargins(3, 3, 3, 3));
        QCOMPARE(dpi.squareSize(10), QSize(13, 13));

        // Without arguments the scale is 1, as at 96 DPI.
        const DpiInfo standard;
        QCOMPARE(standard.scaled(QSize(7, 9)), QSize(7, 9));
        QCOMPARE(standard.scaledF(2.5), 2.5);
        QCOMPARE(standard.unscaled(13), 13);
    }

    void dpiFromDeviceAndComparison()
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        // QImage stores whole dots per metre. 144 DPI is 5669.3, kept as 5669, which is 143.99 per
        // inch, so the value read back is 144 only if it is rounded and not cut.
        image.setDotsPerMeterX(qRound(144 / 0.0254));
        image.setDotsPerMeterY(qRound(120 / 0.0254));
        image.setDevicePixelRatio(2.0);
        const DpiInfo dpi(&image);
        QCOMPARE(dpi.logicalDpiX(), 144);
        QCOMPARE(dpi.logicalDpiY(), 120);
        QCOMPARE(dpi.devicePixelRatio(), 2.0);

        QVERIFY(!(dpi != DpiInfo(144, 120, 2.0)));
        // This line and the two below each differ from the device in one value, the ratio, X and Y
        // in turn, so a comparison that left one out would fail here.
        QVERIFY(dpi != DpiInfo(144, 120, 1.5));
        QVERIFY(dpi != DpiInfo(120, 120, 2.0));
        QVERIFY(dpi != DpiInfo(144, 96, 2.0));
    }

    void colorFilter_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("lightness");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("input");
        QTest::addColumn<QColor>("expected");
        // An invalid colour stands for no tint. A valid one, even black, would replace the colour
        // of the input.
        const QColor none;
        QTest::newRow("saturation -100 gives the mean")
            << 0 << -100 << 0 << none << QColor(30, 60, 90) << QColor(60, 60, 60);
        // The mean of 30, 60 and 90 is 60, and each channel goes half of the way there: 30 to 45,
        // 90 to 75.
        QTest::newRow("saturation -50 halves the distance to the mean")
            << 0 << -50 << 0 << none << QColor(30, 60, 90) << QColor(45, 60, 75);
        QTest::newRow("saturation below -100 is clamped")
            << 0 << -300 << 0 << none << QColor(30, 60, 90) << QColor(60, 60, 60);
        QTest::newRow("grey skips the hue step") << 90 << 0 << 0 << none << grey(100) << grey(100);
        QTest::newRow("hue +120 turns red green")
            << 120 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 255, 0);
        QTest::newRow("hue -120 wraps red to blue")
            << -120 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 0, 255);
        // 400 is held at 180, which turns red into cyan. Wrapped round the circle it would be 40,
        // an orange.
        QTest::newRow("hue beyond 180 is clamped")
            << 400 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 255, 255);
        // Raising goes towards 255: half of the remaining 155 is 77.5, cut to 77, and 100 + 77 is
        // 177.
        QTest::newRow("lightness +50 on grey 100")
            << 0 << 0 << 50 << none << grey(100) << grey(177);
        // It is the change that is cut, not the result: -50.5 becomes -50, which leaves 51.
        // Cutting the result would give 50.
        QTest::newRow("lightness -50 on grey 101 truncates")
            << 0 << 0 << -50 << none << grey(101) << grey(51);
        QTest::newRow("lightness above 100 is clamped")
            << 0 << 0 << 150 << none << grey(10) << grey(255);
        // The tint replaces the colour, and the input counts only through its alpha. The alphas
        // multiply and are divided by 256: 255 * 255 / 256 is cut to 254, and in the
        // half-transparent row below 128 * 255 / 256 to 127.
        QTest::newRow("white tint on opaque black gives alpha 254")
            << 0 << 0 << 0 << QColor(Qt::white) << grey(0) << grey(255, 254);
        QTest::newRow("white tint on transparent stays transparent")
            << 0 << 0 << 0 << QColor(Qt::white) << grey(0, 0) << grey(255, 0);
        QTest::newRow("half-transparent tint halves alpha")
            << 0 << 0 << 0 << QColor(0, 0, 255, 128) << grey(40) << QColor(0, 0, 255, 127);
        // The order shows in the red: tinted first, 200 is halved to 100. Darkening first would
        // leave black as black, and the tint would then give 200.
        QTest::newRow("tint before lightness")
            << 0 << 0 << -50 << QColor(200, 0, 0) << grey(0) << QColor(100, 0, 0, 254);
        // The lowest channel can fall by 50 before it reaches 0 and the highest can rise by 105.
        // The smaller room counts, and +50 uses half of it: 50 falls to 25 and 150 rises to 175,
        // with the middle kept.
        QTest::newRow("saturation +50, all channels differ")
            << 0 << 50 << 0 << none << QColor(50, 100, 150) << QColor(25, 100, 175);
        // The sum of the channels stays the same, here 250. Where two channels share an end they
        // move half as far as the single one: 50 falls to 25 twice while 150 rises to 200.
        QTest::newRow("saturation +100, red and green lowest")
            << 0 << 100 << 0 << none << QColor(50, 50, 150) << QColor(25, 25, 200);
        QTest::newRow("saturation +100, green and blue highest")
            << 0 << 100 << 0 << none << QColor(50, 150, 150) << QColor(0, 175, 175);
        QTest::newRow("saturation +100, red and blue highest")
            << 0 << 100 << 0 << none << QColor(150, 50, 150) << QColor(175, 0, 175);
        // Here the top is nearer: 235 has 20 left to 255, so 100 falls by 20 as well, although it
        // could fall by 100.
        QTest::newRow("saturation +100, room limited by the top")
            << 0 << 100 << 0 << none << QColor(235, 200, 100) << QColor(255, 200, 80);
        // Grey has no highest or lowest channel to pull apart.
        QTest::newRow("saturation +100 leaves grey")
            << 0 << 100 << 0 << none << grey(90) << grey(90);
    }
    void colorFilter()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, lightness);
        QFETCH(QColor, tint);
        QFETCH(QColor, input);
        QFETCH(QColor, expected);
        const ColorFilter filter(hue, saturation, lightness, tint);
        // as_const picks the overload that returns the new colour; a plain variable would go to
        // the one that changes it in place, tested below.
        QCOMPARE(filter.apply(std::as_const(input)), expected);
        QColor inPlace = input;
        filter.apply(inPlace);
        QCOMPARE(inPlace, expected);
    }

    void identityFilterPassesEverything()
    {
        const ColorFilter identity;
        QVERIFY(identity.isIdentity());
        // Zero steps do not make an identity; only the filter made without arguments is one.
        QVERIFY(!ColorFilter(0, 0, 0, QColor()).isIdentity());
        QCOMPARE(identity.apply(QColor(30, 60, 90, 7)), QColor(30, 60, 90, 7));
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(QColor(30, 60, 90));
        // The identity hands the image through in its own format, while a real filter turns it
        // into ARGB32, as filteredImage() checks.
        QCOMPARE(identity.filtered(image).format(), QImage::Format_RGB32);
        QCOMPARE(identity.filtered(image), image);
    }

    void filteredImage()
    {
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(30, 60, 90));
        image.setPixelColor(2, 1, QColor(0, 0, 0, 0));
        image.setDevicePixelRatio(2.0);
        const ColorFilter filter(0, -100, 0, QColor());

        const QImage result = filter.filtered(image);
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        QCOMPARE(result.devicePixelRatio(), 2.0);
        QCOMPARE(result.size(), image.size());
        QCOMPARE(result.pixelColor(0, 0), QColor(60, 60, 60));
        QCOMPARE(result.pixelColor(1, 1), QColor(60, 60, 60));
        // Only the alpha is checked, since the colour of a fully transparent pixel does not show.
        QCOMPARE(result.pixelColor(2, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(0, 0), QColor(30, 60, 90)); // the source is left alone

        filter.apply(image);
        // Images of different formats compare as unequal, so filtering in place must also have
        // changed the image from premultiplied to ARGB32.
        QCOMPARE(image, result);
    }

    void blend_data()
    {
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QColor>("expected");
        // Lists run from the bottom colour to the top one. With nothing to blend the result is an
        // invalid colour.
        QTest::newRow("empty") << QList<QColor>{} << QColor();
        QTest::newRow("one colour") << QList<QColor>{QColor(1, 2, 3, 4)} << QColor(1, 2, 3, 4);
        QTest::newRow("transparent over red")
            << QList<QColor>{Qt::red, QColor(0, 0, 255, 0)} << QColor(Qt::red);
        QTest::newRow("opaque blue over anything")
            << QList<QColor>{QColor(1, 2, 3, 100), Qt::blue} << QColor(Qt::blue);
        QTest::newRow("white α 0x20 over black")
            << QList<QColor>{Qt::black, grey(255, 0x20)} << grey(32);
        // The second layer covers what is left of the way to white: 32 + 223 * 32 / 255 is 59.98,
        // rounded to 60 and not 64.
        QTest::newRow("white α 0x20 twice over black")
            << QList<QColor>{Qt::black, grey(255, 0x20), grey(255, 0x20)} << grey(60);
        // A fully transparent base must not darken the result: mixing its black in by alpha alone
        // would turn 200 into 80.
        QTest::newRow("half over transparent keeps the colour")
            << QList<QColor>{QColor(0, 0, 0, 0), QColor(200, 100, 0, 102)}
            << QColor(200, 100, 0, 102);
        // 51 is an alpha of 0.2, so the result has 0.2 + 0.2 * 0.8 = 0.36. Red is 0.2 / 0.36,
        // which is 1 / 1.8, and blue 0.16 / 0.36, which is 0.8 / 1.8.
        QTest::newRow("over translucent grows alpha")
            << QList<QColor>{QColor(0, 0, 255, 51), QColor(255, 0, 0, 51)}
            << QColor::fromRgbF(1.0f / 1.8f, 0, 0.8f / 1.8f, 0.36f);
    }
    void blend()
    {
        QFETCH(QList<QColor>, colours);
        QFETCH(QColor, expected);
        const QColor result = ColorUtil::blend(colours);
        // An invalid colour also reads as black, so validity is compared on its own. The values
        // are compared as 8-bit channels, because fromRgbF keeps finer fractions that would make
        // equal-looking colours differ.
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(result.rgba(), expected.rgba());
    }

    void colorUtil()
    {
        QCOMPARE(ColorUtil::average({Qt::black, Qt::white}), grey(127));
        // Alpha plays no part in the mean: two transparent colours give an opaque one.
        QCOMPARE(ColorUtil::average({grey(0, 0), grey(255, 0)}), grey(127));
        // The sums 33, 64 and 91 divided by three give 11, 21.3 and 30.3, cut to whole numbers.
        QCOMPARE(ColorUtil::average({QColor(10, 20, 30), QColor(11, 21, 31), QColor(12, 23, 30)}),
                 QColor(11, 21, 30));
        QVERIFY(!ColorUtil::average({}).isValid());

        QCOMPARE(ColorUtil::inverted(QColor(10, 20, 30, 40)), QColor(245, 235, 225, 40));
        QVERIFY(!ColorUtil::inverted(QColor()).isValid());

        // The limit is strict: a mean of 128 is not light yet.
        QVERIFY(ColorUtil::isLight(grey(129)));
        QVERIFY(!ColorUtil::isLight(grey(128)));
        QVERIFY(ColorUtil::isLight(QColor(255, 255, 0))); // mean 170
        QVERIFY(!ColorUtil::isLight(QColor(255, 0, 0)));  // mean 85

        // Light mode: +60 then -20 lightness around the mean; dark mode the reverse.
        QCOMPARE(ColorUtil::disabledColor(QColor(30, 60, 90), false), grey(142));
        // From the mean 60, dark mode goes down by 36 to 24 and then up by 46 to 70. The light
        // case above goes up by 117 to 177 and then down by 35 to 142.
        QCOMPARE(ColorUtil::disabledColor(QColor(30, 60, 90), true), grey(70));
    }

    void newPaletteIsLightGrey()
    {
        MPalette own(nullptr);
        // The shared default must match a palette made on its own, so both go through the same
        // checks.
        for (MPalette* palette : {&own, MPalette::defaultPalette()}) {
            QCOMPARE(palette->tint(), QColor(0x808080));
            QCOMPARE(palette->bg(0), QColor(Qt::white));
            QCOMPARE(palette->text(0), QColor(Qt::black));
            QVERIFY(!palette->isDark());
            QCOMPARE(palette->unassigned(), QColor(0xFF00FF));
            QCOMPARE(palette->accent(), QColor(0x419FD9));
        }
    }

    void backgroundsAndDarkFlag_data()
    {
        QTest::addColumn<bool>("darkBuilder");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QList<int>>("greys"); // empty: only the flag is checked
        QTest::addColumn<bool>("dark");
        // Over black, a white overlay shows its own alpha as the grey level, so the list reads as
        // the alphas of the ten levels.
        QTest::newRow("light black tint: white overlay alphas, sum 1533")
            << false << QColor(Qt::black)
            << QList<int>{255, 224, 197, 174, 153, 135, 118, 104, 92, 81} << false;
        // Here black lies over white, so each level is 255 less the alpha: 75 comes from an alpha
        // of 180. The sum is above 1280, so the flag says light in spite of the dark builder.
        QTest::newRow("dark white tint: sum 1404 is not dark")
            << true << QColor(Qt::white)
            << QList<int>{0, 75, 104, 128, 148, 165, 180, 192, 202, 210} << false;
        QTest::newRow("dark grey tint is dark") << true << QColor(0x808080) << QList<int>{} << true;
        QTest::newRow("light grey tint is light")
            << false << QColor(0x808080) << QList<int>{} << false;
    }
    void backgroundsAndDarkFlag()
    {
        QFETCH(bool, darkBuilder);
        QFETCH(QColor, tint);
        QFETCH(QList<int>, greys);
        QFETCH(bool, dark);
        MPalette palette(nullptr);
        if (darkBuilder)
            palette.setDarkPalette(tint);
        else
            palette.setLightPalette(tint);
        const QList<int> levels = greyLevels(palette);
        if (!greys.isEmpty())
            QCOMPARE(levels, greys);
        int sum = 0;
        for (int level : levels)
            sum += level;
        // Works the flag out again from the colours: ten levels with a sum below 1280 have a mean
        // below 128.
        QCOMPARE(sum < 1280, dark);
        QCOMPARE(palette.isDark(), dark);
        // The flag may differ from the builder, but level 0 follows the builder, whatever the
        // tint.
        QCOMPARE(palette.bg(0), darkBuilder ? QColor(Qt::black) : QColor(Qt::white));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(palette.bg(i).alpha(), 255);
    }

    // Stricter than the flag, which looks at the sum and would let a few light levels pass.
    void darkGreyBackgroundsAreAllDark()
    {
        MPalette palette(nullptr);
        palette.setDarkPalette(QColor(0x808080));
        for (int level : greyLevels(palette))
            QVERIFY2(level < 128, qPrintable(QString::number(level)));
    }

    void textLevels_data()
    {
        QTest::addColumn<bool>("darkBuilder");
        QTest::addColumn<QRgb>("rgb");
        QTest::addColumn<QList<int>>("alphas");
        // Each level has two thirds of the alpha before it: 255, 170, 113.3, 75.6, 50.4, 33.6.
        // Rounding and cutting differ only at the fourth and the last, 76 against 75 and 34
        // against 33.
        QTest::newRow("light rounds")
            << false << QRgb(0x000000) << QList<int>{255, 170, 113, 76, 50, 34};
        QTest::newRow("dark truncates")
            << true << QRgb(0xFFFFFF) << QList<int>{255, 170, 113, 75, 50, 33};
    }
    void textLevels()
    {
        QFETCH(bool, darkBuilder);
        QFETCH(QRgb, rgb);
        QFETCH(QList<int>, alphas);
        MPalette palette(nullptr);
        if (darkBuilder)
            palette.setDarkPalette(QColor(0x123456));
        else
            palette.setLightPalette(QColor(0x123456));
        for (int j = 0; j < 6; ++j) {
            // rgb() sets the alpha byte to 255, which the table leaves out, so it is masked off.
            // The real alpha is compared on the next line.
            QCOMPARE(palette.text(j).rgb() & 0xFFFFFF, rgb);
            QCOMPARE(palette.text(j).alpha(), alphas.at(j));
        }
    }

    void contrastLevelsOutOfRange()
    {
        const MPalette palette(nullptr);
        const char* message = "Wrong contrastLevel arg, out of range.";
        // Qt Test fails the test if an announced message does not come, so each call below must
        // report its bad level once and then fall back to the nearest valid one.
        QTest::ignoreMessage(QtCriticalMsg, message);
        QCOMPARE(palette.bg(-3), palette.bg(0));
        QTest::ignoreMessage(QtCriticalMsg, message);
        QCOMPARE(palette.bg(12), palette.bg(9));
        QTest::ignoreMessage(QtCriticalMsg, message);
        QCOMPARE(palette.text(-1), palette.text(0));
        QTest::ignoreMessage(QtCriticalMsg, message);
        QCOMPARE(palette.text(6), palette.text(5));
        // In range: no message, and the highest level is a colour of its own.
        MessageRecorder recorder;
        QVERIFY(palette.bg(9) != palette.bg(8));
        QVERIFY(palette.text(5) != palette.text(4));
        QCOMPARE(recorder.texts(), QStringList());
    }

    void darkBuilderColours()
    {
        MPalette palette(nullptr);
        palette.setDarkPalette(QColor(0x336699));
        QCOMPARE(palette.tint(), QColor(0x336699));
        // The dark accent comes from the tint, with its ends pulled apart: 0x33 falls to 0x19,
        // 0x99 rises to 0xB3 and 0x66 stays.
        QCOMPARE(palette.accent(), QColor(0x1966B3));
        QCOMPARE(palette.accentText(), QColor(0x1966B3).lighter(240));
        QCOMPARE(palette.accentTranslucent(), QColor(0x19, 0x66, 0xB3, 76));
        QCOMPARE(palette.separator(), grey(255, 0x20));
        QCOMPARE(palette.gray6(), QColor(0x1C1C1E));
        // The value is left over from the light build that a new palette starts with.
        QCOMPARE(palette.unassigned(), QColor(0xFF00FF)); // only the light builder sets it
        // The border is background 6 with less saturation, 30 off in dark builds and 40 in light
        // ones. It is worked out from the palette's current bg(6), so the check holds for any
        // tint.
        QCOMPARE(palette.border(), ColorFilter(0, -30, 0, QColor()).apply(palette.bg(6)));
        palette.setLightPalette(QColor(0x336699));
        // The light accent does not follow the tint: it is the same 0x419FD9 as with the grey tint
        // of a new palette. Building again on the same object must also replace the dark accent
        // text.
        QCOMPARE(palette.accentText(), QColor(0x419FD9).darker(180));
        QCOMPARE(palette.border(), ColorFilter(0, -40, 0, QColor()).apply(palette.bg(6)));
    }

    void everyBuildEmitsChangedOnce()
    {
        MPalette palette(nullptr);
        // The spy is connected after construction, so the build of a new palette is not counted.
        QSignalSpy spy(&palette, &MPalette::changed);
        palette.setLightPalette(QColor(0x808080)); // the same as before still emits
        QCOMPARE(spy.count(), 1);
        palette.setDarkPalette(QColor(0x808080));
        QCOMPARE(spy.count(), 2);
    }

    void derivedPalette_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        const auto row = [](const char* name, QPalette::ColorGroup group, QPalette::ColorRole role,
                            const char* light, const char* dark) {
            // The colours are stored as names and not as values, because they depend on the tint;
            // resolve() looks them up in the palette under test after each build.
            QTest::newRow(name) << int(group) << int(role) << QString(light) << QString(dark);
        };
        const auto all = QPalette::All;
        const auto disabled = QPalette::Disabled;
        const auto inactive = QPalette::Inactive;
        const char* greyText = "#ff808080";
        row("Window", all, QPalette::Window, "bg1", "bg2");
        row("WindowText", all, QPalette::WindowText, "text0", "text0");
        row("WindowText disabled", disabled, QPalette::WindowText, greyText, greyText);
        row("Base", all, QPalette::Base, "bg0", "bg1");
        // A disabled Base takes the same level as Window, in both columns.
        row("Base disabled", disabled, QPalette::Base, "bg1", "bg2");
        row("Text", all, QPalette::Text, "text0", "text0");
        row("Text disabled", disabled, QPalette::Text, greyText, greyText);
        row("Button", all, QPalette::Button, "bg1", "bg1");
        row("ButtonText", all, QPalette::ButtonText, "text0", "text0");
        row("ButtonText disabled", disabled, QPalette::ButtonText, greyText, greyText);
        row("Highlight", all, QPalette::Highlight, "accent", "accent");
        row("Highlight disabled", disabled, QPalette::Highlight, "bg3", "bg4");
        row("Highlight inactive", inactive, QPalette::Highlight, "accent", "accent");
        row("HighlightedText", all, QPalette::HighlightedText, "#ffffffff", "#ffffffff");
        row("HighlightedText disabled", disabled, QPalette::HighlightedText, greyText, greyText);
        row("HighlightedText inactive", inactive, QPalette::HighlightedText, "#ffffffff",
            "#ffffffff");
        row("Link", all, QPalette::Link, "link", "link");
        row("LinkVisited", all, QPalette::LinkVisited, "visitedLink", "visitedLink");
        row("PlaceholderText", all, QPalette::PlaceholderText, "#80000000", "#80ffffff");
        // The light tool tip has a fixed colour, while the dark one follows the tint through bg3.
        row("ToolTipBase", all, QPalette::ToolTipBase, "#ffffffe0", "bg3");
        row("ToolTipText", all, QPalette::ToolTipText, "avg(text0,text1)", "text1");
        row("Light", all, QPalette::Light, "bg0", "bg0");
        row("Midlight", all, QPalette::Midlight, "avg(bg0,bg1)", "avg(bg0,bg1)");
        row("Mid", all, QPalette::Mid, "avg(bg1,bg9)", "avg(bg1,bg9)");
        row("Dark", all, QPalette::Dark, "bg9", "bg9");
        row("Shadow", all, QPalette::Shadow, "#ff000000", "#ffffffff");
        row("BrightText", all, QPalette::BrightText, "inverted(text0)", "inverted(text0)");
        row("AlternateBase", all, QPalette::AlternateBase, "avg(bg0,bg1)", "avg(bg0,bg1)");
    }
    void derivedPalette()
    {
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // A row for All holds in every group the table does not override.
        const bool overridden = role == QPalette::WindowText || role == QPalette::Base ||
                                role == QPalette::Text || role == QPalette::ButtonText ||
                                role == QPalette::Highlight || role == QPalette::HighlightedText;
        QList<QPalette::ColorGroup> groups;
        // An All row for an overridden role is checked in Active only, since its Disabled group
        // has a row of its own. A role newly overridden in the palette must be added to the list
        // above, or its All row fails.
        if (group != QPalette::All)
            groups << QPalette::ColorGroup(group);
        else if (overridden)
            groups << QPalette::Active;
        else
            groups << QPalette::Active << QPalette::Inactive << QPalette::Disabled;

        MPalette palette(nullptr);
        // The flag, not the builder, picks the column: a dark build of white is light.
        const QList<std::pair<QColor, QString>> builds{{QColor(0x808080), dark},
                                                       {QColor(Qt::white), light}};
        // Both builds use one palette object, so the QPalette must be derived anew each time. The
        // grey tint keeps the level sum under 1280 and white brings it to 1404, which is how one
        // builder reaches both columns.
        for (const auto& [tint, expected] : builds) {
            palette.setDarkPalette(tint);
            for (QPalette::ColorGroup g : groups) {
                const QBrush brush = palette.palette().brush(g, QPalette::ColorRole(role));
                // color() alone would not tell a solid brush from a patterned one.
                QCOMPARE(brush.style(), Qt::SolidPattern);
                QCOMPARE(brush.color(), resolve(palette, expected));
            }
        }
        // The usual way to a light palette must give the same column as the dark build of white
        // did.
        palette.setLightPalette(QColor(0x808080));
        for (QPalette::ColorGroup g : groups)
            QCOMPARE(palette.palette().color(g, QPalette::ColorRole(role)),
                     resolve(palette, light));
    }

    void stateColor_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("black at rest") << QColor(Qt::black) << true << false << false << grey(0);
        QTest::newRow("black hovered: white α 0x20 over it")
            << QColor(Qt::black) << true << true << false << grey(32);
        QTest::newRow("black pressed") << QColor(Qt::black) << true << false << true << grey(32);
        // Hovering and pressing each lay one overlay on: black goes to 32 and then to 60, as in
        // the blend table.
        QTest::newRow("black hovered and pressed: twice")
            << QColor(Qt::black) << true << true << true << grey(60);
        // 0x10 is 16, and 255 less 16 is 239.
        QTest::newRow("white hovered: black α 0x10 over it")
            << QColor(Qt::white) << true << true << false << grey(239);
        // The limit here is not that of ColorUtil::isLight, for which 128 is not light. The black
        // overlay gives 128 * 239 / 255, about 120; a white one would give 144.
        QTest::newRow("grey 128 counts as light")
            << grey(128) << true << true << false << grey(120);
        // The mean of red is 85. Hovering and pressing are both set to show that a disabled colour
        // ignores them.
        QTest::newRow("disabled red is its grey, no overlay")
            << QColor(Qt::red) << false << true << true << grey(85);
    }
    void stateColor()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, enabled);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(QColor, expected);
        const MPalette palette(nullptr);
        QCOMPARE(palette.stateColor(colour, enabled, hovered, pressed).rgba(), expected.rgba());
    }

    void forObject_data()
    {
        // The tree is root > parent > {object, sibling}; a step "A>root" attaches
        // palette A to root, in the order given.
        QTest::addColumn<QStringList>("attachments");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected"); // "A", "B" or "default"
        QTest::newRow("nothing attached") << QStringList{} << "object"
                                          << "default";
        QTest::newRow("own pointer") << QStringList{"A>object"} << "object"
                                     << "A";
        QTest::newRow("grandparent's pointer") << QStringList{"A>root"} << "object"
                                               << "A";
        QTest::newRow("nearest ancestor wins") << QStringList{"A>root", "B>parent"} << "object"
                                               << "B";
        QTest::newRow("sibling's pointer does not count") << QStringList{"A>sibling"} << "object"
                                                          << "default";
        QTest::newRow("sibling's pointer governs the sibling")
            << QStringList{"A>sibling"} << "sibling"
            << "A";
        QTest::newRow("a child's pointer does not govern its parent")
            << QStringList{"A>object"} << "parent"
            << "default";
        // Two pointers on one object stay in creation order among its children, and the lookup
        // stops at the first.
        QTest::newRow("first pointer stays in force")
            << QStringList{"A>parent", "B>parent"} << "object"
            << "A";
    }
    void forObject()
    {
        QFETCH(QStringList, attachments);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QObject root;
        auto* parent = new QObject(&root);
        auto* object = new QObject(parent);
        auto* sibling = new QObject(parent);
        const QHash<QString, QObject*> objects{
            {"root", &root}, {"parent", parent}, {"object", object}, {"sibling", sibling}};
        // Declared after root, so both palettes are destroyed before the tree; pointers still
        // attached then hold null and do not own them.
        MPalette a(nullptr);
        MPalette b(nullptr);
        for (const QString& step : attachments) {
            const QStringList parts = step.split('>');
            // Steps run in list order, which decides the winner when both name the same object.
            MPalettePointer::attach(parts.at(0) == "A" ? &a : &b, objects.value(parts.at(1)));
        }
        MPalette* const wanted = expected == "A"   ? &a
                                 : expected == "B" ? &b
                                                   : MPalette::defaultPalette();
        QCOMPARE(MPalette::forObject(objects.value(asked)), wanted);
    }

    void pointerIsANamedChild()
    {
        QObject owner;
        MPalette palette(nullptr);
        MPalettePointer::attach(&palette, &owner);
        auto* pointer = MPalettePointer::findFor(&owner);
        QVERIFY(pointer);
        QCOMPARE(pointer->parent(), &owner);
        // The lookup checks the name as well as the type, so renaming this child would hide it
        // from findFor().
        QCOMPARE(pointer->objectName(), QStringLiteral("MPalettePointer"));
        QCOMPARE(pointer->palette(), &palette);
        // A null object ends the walk before it starts, and forObject() then gives the default
        // palette.
        QCOMPARE(MPalettePointer::findFor(nullptr), nullptr);
        QCOMPARE(MPalette::forObject(nullptr), MPalette::defaultPalette());
    }

    void destroyedPaletteFallsBackToDefault()
    {
        QObject owner;
        auto palette = std::make_unique<MPalette>(nullptr);
        MPalettePointer::attach(palette.get(), &owner);
        QCOMPARE(MPalette::forObject(&owner), palette.get());
        // The pointer stays a child of the owner and is still found, but its QPointer is now null.
        // The lookup must treat that as no palette and not return null.
        palette.reset();
        QCOMPARE(MPalette::forObject(&owner), MPalette::defaultPalette());
    }
};

QTEST_MAIN(DpiColorsPaletteTest)
#include "tst_dpi_colors_palette.moc"
