/*
 * Checks the ready-made images of a SceneTheme in its dark and light variants: the size, colours
 * and open parts of the marks, and how the navigation frames grow and fade. Single pixels are read
 * at offsets from each image's centre. One test draws a NewMarkItem frame by frame over a map held
 * by a SceneModel, to see its opacity and where its tip lands. The last one puts the images side
 * by side on a sheet and saves it.
 */
#include "impl/scene_model.h"
#include "impl/scene_theme_builder.h"

#include "palette/m_palette.h"
#include "picture_sheet.h"
#include "scene_test_theme.h"

#include <QPainter>
#include <QTest>

using geo_location_map_view_impl::NewMarkItem;
using geo_location_map_view_impl::SceneModel;
using geo_location_map_view_impl::SceneTheme;
using geo_location_map_view_impl::SceneThemeBuilder;
using geo_location_map_view_model::VisitorChatStatus;

namespace {

// Colour channels within a step or two of antialiasing; any alpha above 0.
bool closeTo(const QColor& actual, const QColor& expected)
{
    // The alpha check is needed because a fully transparent pixel reads as black and could pass
    // for a dark colour.
    return actual.alpha() > 0 && qAbs(actual.red() - expected.red()) <= 3 &&
           qAbs(actual.green() - expected.green()) <= 3 &&
           qAbs(actual.blue() - expected.blue()) <= 3;
}

QByteArray describe(const QColor& colour)
{
    return colour.name(QColor::HexArgb).toLatin1();
}

QImage themeSheet(const MPalette* palette)
{
    const SceneTheme theme = SceneThemeBuilder(palette).build();
    constexpr int zoom = 3;
    // Six columns of 40 hold the five marks and a gap, five of 80 hold the discs: 640 by 90, or
    // 1920 by 270 once zoomed.
    QImage sheet(QSize(6 * 40 + 5 * 80, 90) * zoom, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(palette->isDark() ? palette->bg(0) : palette->bg(5));
    QPainter painter(&sheet);
    painter.scale(zoom, zoom);
    int x = 0;
    // Centres the image in a column of the given width, then moves x on to the next column, so the
    // order of the calls is the order on the sheet.
    const auto put = [&](const QImage& image, int width) {
        painter.drawImage(x + (width - image.width()) / 2, (90 - image.height()) / 2, image);
        x += width;
    };
    put(theme.presenceMark, 40);
    put(theme.myRoomMark, 40);
    put(theme.otherOperatorsMark, 40);
    put(theme.otherChatMark, 40);
    put(theme.newVisitorMark, 40);
    // An empty column between the marks and the discs.
    x += 40;
    for (int frame : {0, 10, 20, 30, 39})
        put(theme.navigationFrames.at(frame), 80);
    return sheet;
}

} // namespace

class SceneThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void presenceDotFollowsThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("pen");
        QTest::addColumn<QColor>("brush");
        QTest::addColumn<QColor>("discBrush");
        QTest::newRow("dark") << true << QColor("#008000") << QColor("#00ff00")
                              << QColor("#ff0000");
        QTest::newRow("light") << false << QColor("#800000") << QColor("#ff0000")
                               << QColor("#00ff00");
    }
    void presenceDotFollowsThePalette()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, pen);
        QFETCH(QColor, brush);
        QFETCH(QColor, discBrush);
        const SceneTheme theme = sceneTestTheme(dark);
        QVERIFY(!theme.isNull);
        const QImage& dot = theme.presenceMark;
        QCOMPARE(dot.size(), QSize(12, 12));
        QCOMPARE(dot.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(dot.pixelColor(6, 6), brush);
        // The outer half of the one-pixel pen, above the top of the disc.
        QVERIFY2(closeTo(dot.pixelColor(6, 0), pen), describe(dot.pixelColor(6, 0)).constData());
        QCOMPARE(dot.pixelColor(0, 0).alpha(), 0);
        // The navigation discs take the other colour.
        const QColor disc = theme.navigationFrames.at(20).pixelColor(40, 40);
        // Frame 20 is already fading, at about 0.73 opacity, and premultiplied storage rounds its
        // colour, hence closeTo and not an exact comparison.
        QVERIFY2(closeTo(disc, discBrush), describe(disc).constData());
    }

    void chatMarksAreRecolouredRings_data()
    {
        QTest::addColumn<int>("chatStatus");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("my room") << 1 << QColor("#00ff00");
        QTest::newRow("other operators") << 2 << QColor("#406060");
        QTest::newRow("other") << 3 << QColor("#ff8000");
    }
    void chatMarksAreRecolouredRings()
    {
        QFETCH(int, chatStatus);
        QFETCH(QColor, colour);
        // The expected colour is the same for both palettes, unlike that of the presence dot.
        for (bool dark : {true, false}) {
            const SceneTheme theme = sceneTestTheme(dark);
            const QImage& mark = theme.chatMark(VisitorChatStatus::fromInt(chatStatus));
            QCOMPARE(mark.size(), QSize(40, 40));
            // The ring round the centre has the colour; the centre itself is
            // open, so the presence dot below shows through.
            QCOMPARE(mark.pixelColor(20, 14), colour);
            QCOMPARE(mark.pixelColor(14, 20), colour);
            QCOMPARE(mark.pixelColor(20, 20).alpha(), 0);
        }
    }

    void pinIsDrawnInFull()
    {
        const QImage& pin = sceneTestTheme(false).newVisitorMark;
        QCOMPARE(pin.size(), QSize(40, 60));
        // Head and tip of the pin.
        QVERIFY(pin.pixelColor(20, 20).alpha() == 255);
        // The tip is in the middle of the lowest rows, and the corner beside it has to be clear.
        QVERIFY(pin.pixelColor(20, 58).alpha() > 0);
        QCOMPARE(pin.pixelColor(0, 59).alpha(), 0);
    }

    void navigationFramesGrowAndFade_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("opacity");
        // Fading starts with the frame after this one.
        QTest::newRow("last opaque") << 10 << 1.0;
        QTest::newRow("fading") << 11 << 0.9814;
        QTest::newRow("half way") << 20 << 0.7298;
        QTest::newRow("last") << 39 << 0.0444;
    }
    void navigationFramesGrowAndFade()
    {
        QFETCH(int, frame);
        QFETCH(double, opacity);
        const float computed = SceneThemeBuilder::navigationFrameOpacity(frame, 40);
        // The expected values are given to four decimals, so they may be off by half a unit of the
        // last one.
        QVERIFY2(qAbs(computed - opacity) < 5e-5, QByteArray::number(computed, 'f', 6).constData());

        const SceneTheme theme = sceneTestTheme(true);
        QCOMPARE(theme.navigationFrames.size(), 40);
        const QImage& image = theme.navigationFrames.at(frame);
        QCOMPARE(image.size(), QSize(80, 80));
        // The painter's alpha steps may differ from the exact product by one.
        const int alpha = qRound(computed * 255);
        QVERIFY(qAbs(image.pixelColor(40, 40).alpha() - alpha) <= 1);
        // A disc 2 × (frame + 1) across, centred.
        const int radius = frame + 1;
        // Two pixels inside the edge the alpha is that of the centre, so a disc is evenly filled.
        // For frame 20 the radius is 21 and the pixel is at x = 59.
        QCOMPARE(image.pixelColor(40 + radius - 2, 40).alpha(), image.pixelColor(40, 40).alpha());
        // For frame 20 the clear pixel is at x = 62. The last frame has radius 40 and fills the
        // image, so x = 81 would lie outside it and is not read.
        if (40 + radius + 1 < 80)
            QCOMPARE(image.pixelColor(40 + radius + 1, 40).alpha(), 0);
    }

    void pinFadesOverItsLastSecond()
    {
        SceneModel model;
        QImage map(400, 200, QImage::Format_ARGB32_Premultiplied);
        map.fill(Qt::transparent);
        model.setGeoMapImage(GeoMapImage(map));
        model.setTheme(sceneTestTheme(false));
        // The pin is made directly instead of through addVisitorItems, which would turn away (0,
        // 0) as having no location. With 20 frames in all it fades from the start.
        NewMarkItem pin(0, 0, 20, &model);
        QList<double> opacities;
        QImage dest = map;
        QPainter painter(&dest);
        // Drawing leaves the frame's opacity set on the painter, which is how it can be read back
        // here.
        while (pin.hasNextFrame()) {
            pin.drawNextFrame(&painter);
            opacities.append(painter.opacity());
        }
        // The pixels of dest are read further down, so painting has to be finished first.
        painter.end();
        QList<double> expected;
        // Floats on purpose: the lists are compared exactly, and 0.95f widened to double is not
        // the same number as 0.95.
        for (float value : {1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f,
                            0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f})
            expected.append(value);
        QCOMPARE(opacities, expected);

        // The tip on the place: (0, 0) lies at (190, 100) of a 400 × 200 map.
        const QPoint point = model.geoMapImage().geoToImagePoint(0, 0);
        QVERIFY(dest.pixelColor(point.x(), point.y() - 2).alpha() > 0);
        // One row below the place is clear, so the pin ends at its place and does not cover it.
        QCOMPARE(dest.pixelColor(point.x(), point.y() + 1).alpha(), 0);

        // A draw past the last frame is reported and leaves the index at 20, so it cannot run
        // beyond the frame count.
        QTest::ignoreMessage(QtCriticalMsg, "No more frames");
        QPainter again(&dest);
        pin.drawNextFrame(&again);
        QCOMPARE(pin.frameIndex(), 20);
    }

    // The marks, the pin and frames 0, 10, 20, 30 and 39, three times their size.
    void pictures()
    {
        // Only the making and saving of the sheet is checked, not its looks.
        const QImage sheet = lightAndDarkSheet(&themeSheet);
        QVERIFY(!sheet.isNull());
        QVERIFY(sheet.save(QStringLiteral("geo_location_map_scene_theme.png")));
    }
};

QTEST_MAIN(SceneThemeTest)
#include "tst_scene_theme.moc"
