/*
 * Checks how a picture stored in several scale variants is loaded, how the variant for a given DPI
 * and pixel ratio is picked, and how it is scaled to the exact size. The required percentage comes
 * from the DPI or the ratio; the chooser then reports the variant it took, and scaledImage() makes
 * up the difference. Results are cached for each DpiInfo. The pictures come from the resources
 * compiled into the test.
 */
#include "graphics/dpi_info.h"
#include "graphics/image_resource.h"

#include <QTest>

namespace {
const QString prefix = QStringLiteral(":/tst_image_resource/");
}

class ImageResourceTest : public QObject
{
    Q_OBJECT

private slots:
    // The fixtures are 16 px at 100 % and in proportion for the others; "all"
    // has every variant, "two" only 100 and 200, "gap" only 100 and 250.
    void chooser_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("scaledSide");

        QTest::newRow("96 DPI: 100 % unscaled") << "all.png" << 96 << 96 << 1.0 << 100 << 100 << 16;
        QTest::newRow("ratio 1.5: the 150 % variant")
            << "all.png" << 96 << 96 << 1.5 << 150 << 150 << 24;
        // 120 / 96 = 1.25 gives 125 %. This row and the next show that one raised axis is enough.
        QTest::newRow("120 DPI across: 125") << "all.png" << 120 << 96 << 1.0 << 125 << 125 << 20;
        QTest::newRow("120 DPI down: 125") << "all.png" << 96 << 120 << 1.0 << 125 << 125 << 20;
        // The 250 % variant is 40 px wide, and 300 / 250 = 1.2 brings it to 48.
        QTest::newRow("ratio 3: largest, scaled 1.2")
            << "all.png" << 96 << 96 << 3.0 << 250 << 300 << 48;
        QTest::newRow("225: tie goes to 250") << "all.png" << 96 << 96 << 2.25 << 250 << 225 << 36;
        // The remainders are 150 % 100 = 50 and 200 % 150 = 50; on a tie the larger variant wins.
        QTest::newRow("150 of 100 and 200: equal remainders take 200")
            << "two.png" << 96 << 96 << 1.5 << 200 << 150 << 24;
        // Here 125 % 100 = 25 is less than 200 % 125 = 75.
        QTest::newRow("125 of 100 and 200: smaller remainder keeps 100")
            << "two.png" << 96 << 96 << 1.25 << 100 << 125 << 20;
        // 210 % 100 = 10 beats 250 % 210 = 40, although 250 is nearer. The side is 16 * 2.1 =
        // 33.6, rounded to 34.
        QTest::newRow("210 of 100 and 250: remainder, not distance, keeps 100")
            << "gap.png" << 96 << 96 << 2.1 << 100 << 210 << 34;
        QTest::newRow("below every variant: 100 scaled down")
            << "all.png" << 96 << 96 << 0.5 << 100 << 50 << 8;
    }

    void chooser()
    {
        QFETCH(QString, fileName);
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        QFETCH(double, ratio);
        QFETCH(int, actual);
        QFETCH(int, required);
        QFETCH(int, scaledSide);

        ImageResource resource;
        QVERIFY(resource.load(prefix + fileName));
        const DpiInfo dpi(dpiX, dpiY, ratio);
        QImage chosen;
        int actualPercent = 0;
        int requiredPercent = 0;
        QVERIFY(resource.choseBestFittingImage(dpi, &chosen, &actualPercent, &requiredPercent));
        QCOMPARE(actualPercent, actual);
        QCOMPARE(requiredPercent, required);
        QCOMPARE(chosen.width(), 16 * actual / 100);
        // The chosen image carries the requested ratio, not the one its variant was drawn for.
        QCOMPARE(chosen.devicePixelRatio(), ratio);

        const QImage scaled = resource.scaledImage(dpi);
        QCOMPARE(scaled.size(), QSize(scaledSide, scaledSide));
        QCOMPARE(scaled.devicePixelRatio(), ratio);
    }

    void variantNamesGoBeforeTheFileExtension()
    {
        // The directory has a dot too; the variant name must go before the last one, giving
        // "a/b.c/logo-@2x.png".
        QVERIFY(!ImageResource::loadImage(prefix + "a/b.c/logo.png", "-@2x").isNull());
        QVERIFY(ImageResource::loadImage(prefix + "a/b.c/logo.png", "").isNull());

        // Must be announced before the call. The test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Wrong image fileName (file extension expected): \"a/b/logo\"");
        QVERIFY(ImageResource::loadImage("a/b/logo", "-@2x").isNull());
    }

    void aPictureWithoutVariantsGivesNullImages()
    {
        ImageResource resource;
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable("No images found by fileName: \"" + prefix + "none.png\""));
        QVERIFY(!resource.load(prefix + "none.png"));
        QTest::ignoreMessage(QtCriticalMsg, "Image not found");
        // The pointer itself is valid even on failure; callers have to test the image.
        const QImage* image = resource.image(DpiInfo(96, 96, 1.0));
        QVERIFY(image);
        QVERIFY(image->isNull());
    }

    void imagesAreCachedPerDpiInfo()
    {
        ImageResource resource;
        QVERIFY(resource.load(prefix + "all.png"));
        const QImage* at125 = resource.image(DpiInfo(96, 96, 1.25));
        const QImage* at150 = resource.image(DpiInfo(96, 96, 1.5));
        // Both pointers are read after the second request, so adding a cache entry must not move
        // earlier ones.
        QVERIFY(at125 != at150);
        QCOMPARE(at125->width(), 20);
        QCOMPARE(at150->width(), 24);
        QCOMPARE(resource.image(DpiInfo(96, 96, 1.25)), at125);
    }
};

QTEST_MAIN(ImageResourceTest)
#include "tst_image_resource.moc"
