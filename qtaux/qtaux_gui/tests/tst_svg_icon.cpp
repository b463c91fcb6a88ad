/*
 * Checks how SVG data becomes images and icons: loading, scaling, tinting by palette and mode, and
 * the engine behind the QIcon. Most tests draw a small square of one colour and read back single
 * pixels, so a wrong size, tint or aspect shows up as a wrong colour or alpha. Error paths are
 * checked by the exact message they log together with the null or unchanged result.
 */
#include "graphics/dpi_info.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "icons/svg_icon_engine.h"
#include "palette/m_palette.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {
// The rectangle covers the whole view box, so a pixel sampled anywhere in an undistorted square
// rendering has the fill colour. The colour goes into the attribute as it is, without escaping.
QByteArray filledSvg(const char* colour)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
                      "<rect width=\"16\" height=\"16\" fill=\"") +
           colour + "\"/></svg>";
}

// Format_ARGB32 is not premultiplied, so the colour of a faint pixel can be compared directly with
// the palette colour. The pixmap must not be null, as there would be no pixel to read.
QRgb centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return image.pixel(image.width() / 2, image.height() / 2);
}
} // namespace

class SvgIconTest : public QObject
{
    Q_OBJECT

private slots:
    void badDataGivesANullIcon_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not svg") << QByteArray("hello, world");
    }

    void badDataGivesANullIcon()
    {
        QFETCH(QByteArray, data);
        // A plain string has to equal the logged message exactly, and it must be announced before
        // the call.
        QTest::ignoreMessage(QtCriticalMsg, "Invaid svg data");
        QVERIFY(SvgIcon::fromData(data).isNull());
    }

    void aFailedLoadKeepsTheIcon()
    {
        SvgIcon icon = SvgIcon::fromData(filledSvg("black"));
        QVERIFY(!icon.isNull());
        // This copy must stay equal after the failed load and differ after the successful one, so
        // loading into one icon must not change its copies.
        const SvgIcon before = icon;
        QTest::ignoreMessage(QtCriticalMsg, "Cannot read svg file: \":/no/such.svg\"");
        QVERIFY(!icon.load(":/no/such.svg"));
        // Written with != because that is the operator under test; QCOMPARE would use ==.
        QVERIFY(!(icon != before));
        QVERIFY(icon.load(":/qtaux_glyphs_impl/plus.svg"));
        QVERIFY(icon != before);
    }

    void aNullIconRendersTransparent()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Cannot render svg. Blank QImage will be returned.");
        const QImage image = SvgIcon().toImage(QSize(16, 16), Qt::KeepAspectRatio);
        QCOMPARE(image.size(), QSize(16, 16));
        // Zero means alpha and colour are all zero: the blank image is cleared, not left with
        // random memory.
        QCOMPARE(image.pixel(8, 8), 0u);
        QVERIFY(SvgIcon().toIcon(MPalette::defaultPalette()).isNull());
    }

    void toImageForDpi_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        // The pixel size is size * dpi / 96 * ratio. Here 16 * 96 / 96 * 1.5 = 24; the last row
        // gives 16 * 120 / 96 * 1.25 = 25.
        QTest::newRow("96 DPI ratio 1.5") << 96 << 1.5 << QSize(24, 24);
        QTest::newRow("144 DPI ratio 1") << 144 << 1.0 << QSize(24, 24);
        QTest::newRow("120 DPI ratio 1.25 rounds 25") << 120 << 1.25 << QSize(25, 25);
    }

    void toImageForDpi()
    {
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        const QImage image =
            SvgIcon::fromData(filledSvg("black"))
                .toImage(QSizeF(16, 16), DpiInfo(dpi, dpi, ratio), Qt::IgnoreAspectRatio);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), ratio);
        // The drawing reaches the corner, so it was scaled to the full pixel size and not just
        // placed in a larger image.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
    }

    // Grey drawings take the palette colour of the mode.
    void greyIconsAreTintedByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alpha");
        // Must be set up like the palette in the test itself, because the expected highlight
        // colour and alpha are read from this one.
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        // An opaque tint ends at 254, not 255, because of the whole number division: 255 * 255 /
        // 256 = 254.
        QTest::newRow("normal: white") << int(QIcon::Normal) << QColor(Qt::white) << 254;
        QTest::newRow("active: white") << int(QIcon::Active) << QColor(Qt::white) << 254;
        // text(2) of the dark palette has alpha 113: 255 * 113 / 256.
        QTest::newRow("disabled: faint white") << int(QIcon::Disabled) << QColor(Qt::white) << 112;
        QTest::newRow("selected: highlighted text")
            << int(QIcon::Selected) << dark.palette().color(QPalette::HighlightedText)
            << 255 * dark.palette().color(QPalette::HighlightedText).alpha() / 256;
    }

    void greyIconsAreTintedByMode()
    {
        QFETCH(int, mode);
        QFETCH(QColor, colour);
        QFETCH(int, alpha);
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        // The 112 expected for the disabled row is worked out from this alpha; if the palette
        // changes, this check fails first and points to the cause.
        QCOMPARE(dark.text(2).alpha(), 113);
        const QIcon icon = SvgIcon::fromData(filledSvg("black")).toIcon(&dark);
        const QRgb pixel = centre(icon.pixmap(QSize(16, 16), QIcon::Mode(mode)));
        QCOMPARE(QColor(pixel).rgb(), colour.rgb());
        QCOMPARE(qAlpha(pixel), alpha);
    }

    // An empty first request has no pixels to judge the drawing by.
    void anEmptyFirstRequestLeavesTheTintAlone()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        const QIcon icon = SvgIcon::fromData(filledSvg("black")).toIcon(&dark);
        // This has to be the first request to the icon: the next one must still find the drawing
        // grey and tint it white.
        QVERIFY(icon.pixmap(QSize(0, 0)).isNull());
        QCOMPARE(QColor(centre(icon.pixmap(QSize(16, 16)))).rgb(), QColor(Qt::white).rgb());
    }

    void colouredIconsKeepTheirColours()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        const QIcon icon = SvgIcon::fromData(filledSvg("#ff0000")).toIcon(&dark);
        // Alpha stays 255 even when disabled, so neither the colour nor the fading of the tint is
        // applied.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            QCOMPARE(centre(icon.pixmap(QSize(16, 16), mode)), qRgba(255, 0, 0, 255));
    }

    void sizesAndRatios()
    {
        const SvgIcon svg = SvgIcon::fromData(filledSvg("black"));
        SvgIconEngine engine(svg, MPalette::defaultPalette());
        QCOMPARE(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).size(), QSize(16, 16));
        // The size is given in logical pixels, the result in device pixels: 16 * 2.0 = 32.
        const QPixmap scaled = engine.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 2.0);
        QCOMPARE(scaled.size(), QSize(32, 32));
        QCOMPARE(scaled.devicePixelRatio(), 2.0);
        // The square drawing is limited by the shorter side, so 32 x 20 leaves 20 x 20.
        QCOMPARE(engine.actualSize(QSize(32, 20), QIcon::Normal, QIcon::Off), QSize(20, 20));

        // Painting a 16 x 16 rectangle on a ratio 2 device fills 32 x 32 pixels.
        QImage device(40, 40, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, and the check outside the painted area relies on
        // zeros.
        device.fill(0);
        device.setDevicePixelRatio(2.0);
        {
            // The block ends the painter before the pixels of its device are read.
            QPainter painter(&device);
            engine.paint(&painter, QRect(0, 0, 16, 16), QIcon::Normal, QIcon::Off);
        }
        // pixel() counts device pixels whatever the ratio: 31 is the last one painted and 32 the
        // first one outside.
        QVERIFY(qAlpha(device.pixel(31, 31)) > 200);
        QCOMPARE(qAlpha(device.pixel(32, 32)), 0);
    }

    void keys()
    {
        const QByteArray data = filledSvg("black");
        SvgIconEngine valid(SvgIcon::fromData(data), nullptr);
        QCOMPARE(valid.key(),
                 QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5)));
        // The key holds the raw digest, one character for each of the 16 bytes; hexadecimal text
        // would have 32.
        QCOMPARE(valid.key().size(), 16);
        std::unique_ptr<QIconEngine> clone(valid.clone());
        QCOMPARE(clone->key(), valid.key());

        SvgIconEngine invalid{SvgIcon(), nullptr};
        QCOMPARE(invalid.key(), QStringLiteral("NULL"));
        QVERIFY(invalid.isNull());
        // With nothing to draw, the engine gives a null pixmap but reports the requested size
        // unchanged.
        QVERIFY(invalid.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull());
        QCOMPARE(invalid.actualSize(QSize(7, 9), QIcon::Normal, QIcon::Off), QSize(7, 9));
    }

    void unsupportedOperationsOnlyLog()
    {
        SvgIconEngine engine(SvgIcon::fromData(filledSvg("black")), nullptr);
        QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::addPixmap is not supported");
        engine.addPixmap(QPixmap(), QIcon::Normal, QIcon::Off);
        QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::addFile is not supported");
        engine.addFile("x.png", QSize(), QIcon::Normal, QIcon::Off);
        // The stream has no device; that is enough, since read and write are expected to refuse.
        QDataStream stream;
        QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::read is not supported");
        QVERIFY(!engine.read(stream));
        QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::write is not supported");
        QVERIFY(!engine.write(stream));
        QVERIFY(engine.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
    }

    void anEngineOutlivesItsPalette()
    {
        auto dark = std::make_unique<MPalette>();
        dark->setDarkPalette(QColor(0x808080));
        const QIcon icon = SvgIcon::fromData(filledSvg("#404040")).toIcon(dark.get());
        // rgb() sets alpha to opaque on both sides, so only the colour is compared, not the
        // rounding of the tint.
        QCOMPARE(QColor(centre(icon.pixmap(QSize(16, 16)))).rgb(), dark->text(0).rgb());
        // The icon still exists when its palette goes. The next request repeats the same size and
        // mode, so an earlier dark pixmap returned again would be noticed.
        dark.reset();
        // Falls back to the default (light) palette.
        QCOMPARE(QColor(centre(icon.pixmap(QSize(16, 16)))).rgb(),
                 MPalette::defaultPalette()->text(0).rgb());
    }

    // An icon and its images share one parsed drawing: an image drawn to fill
    // its size does not stretch what the QIcon draws afterwards.
    void imagesAndTheIconKeepTheirOwnAspect()
    {
        const SvgIcon icon =
            SvgIcon::fromData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 8\">"
                              "<rect width=\"16\" height=\"8\" fill=\"black\"/></svg>");
        const QIcon qicon = icon.toIcon(MPalette::defaultPalette());
        // The top row tells the two aspects apart. Stretched to 32 x 32, the 16 x 8 drawing covers
        // it; with its aspect kept it is 32 x 16 and leaves the row transparent.
        const auto topRowAlpha = [](const QImage& image) {
            return qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(image.width() / 2, 0));
        };
        QCOMPARE(topRowAlpha(icon.toImage(QSize(32, 32), Qt::IgnoreAspectRatio)), 255);
        QCOMPARE(topRowAlpha(qicon.pixmap(QSize(32, 32)).toImage()), 0);
        QCOMPARE(topRowAlpha(icon.toImage(QSize(32, 32), Qt::KeepAspectRatio)), 0);
        // Repeats the first call after both kinds of drawing, so a mode left behind by either
        // would show.
        QCOMPARE(topRowAlpha(icon.toImage(QSize(32, 32), Qt::IgnoreAspectRatio)), 255);
    }

    void glyphsAreSharedObjects()
    {
        const SvgIcon* first = &Glyphs::copyText();
        // Compares addresses, not contents: each call must return the same object.
        QCOMPARE(&Glyphs::copyText(), first);
        QVERIFY(!first->isNull());
        QVERIFY(Glyphs::load("copyText") == *first);
    }
};

QTEST_MAIN(SvgIconTest)
#include "tst_svg_icon.moc"
