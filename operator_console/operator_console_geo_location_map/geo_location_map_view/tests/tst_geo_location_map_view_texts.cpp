/*
 * Checks the map's translated texts and its SVG icons. The current language is global state: tests
 * set it, read the texts and return it to English, so that the next test starts from a known
 * language. The icon tests look at the SVG source for the form the scene relies on, and at
 * rendered pixels for the shape.
 */
#include "geo_location_map_view_texts.h"
#include "icons/svg_icon.h"
#include "impl/icons.h"
#include "internationalization/tr.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using geo_location_map_view_impl::Icons;

namespace {

QStringList geoLocationMapTextsIn(Tr::LanguageId language)
{
    using T = GeoLocationMapViewTexts;
    // Holds functions, not strings, because each text has to be fetched after the language is set.
    // The fixed order lets callers compare two languages index by index.
    const QList<std::function<QString()>> all{T::colorizeTimeZones,
                                              T::geoLocation,
                                              T::options,
                                              T::seconds,
                                              T::showClocks,
                                              T::showGrid,
                                              T::showNewVisitorToolTipDuring,
                                              T::showNightShadow};
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const auto& text : all)
        texts << text();
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

bool isOpaqueAt(const QImage& image, int x, int y)
{
    // More than half opaque counts, so faint antialiased edge pixels pass as empty.
    return qAlpha(image.pixel(x, y)) > 128;
}

} // namespace

class GeoLocationMapViewTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void translated_data()
    {
        QTest::addColumn<int>("language");
        // The language travels through the table as an int and is cast back in the test.
        QTest::newRow("Russian") << int(Tr::Russian);
        QTest::newRow("Chinese") << int(Tr::Chinese);
        QTest::newRow("German") << int(Tr::German);
        QTest::newRow("French") << int(Tr::French);
    }
    void translated()
    {
        QFETCH(int, language);
        const QStringList english = geoLocationMapTextsIn(Tr::English);
        const QStringList texts = geoLocationMapTextsIn(Tr::LanguageId(language));
        int differing = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // The English text names the entry that is empty in the other language.
            QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
            differing += texts[i] != english[i];
        }
        // One of the eight texts may read the same as in English, as a shared word does, so at
        // least seven must differ.
        QVERIFY(differing >= texts.size() - 1);
    }

    void pageTitleIsNotALiteralTranslation()
    {
        Tr::setCurrentLanguageId(Tr::Russian);
        QCOMPARE(GeoLocationMapViewTexts::geoLocation(), "Карта посетителей");
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(GeoLocationMapViewTexts::geoLocation(), "Geolocation");
        Tr::setCurrentLanguageId(Tr::Spanish);
        // In Spanish the title reads the same as in English.
        QCOMPARE(GeoLocationMapViewTexts::geoLocation(), "Geo-Location");
        // Needed for the check below and for the tests that follow.
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(GeoLocationMapViewTexts::showNewVisitorToolTipDuring(),
                 "Show \"New Visitor\" tool tip during");
    }

    void iconsLoad()
    {
        const Icons& icons = Icons::instance();
        QVERIFY(!icons.optionsPageIcon.isNull());
        QVERIFY(!SvgIcon::fromData(icons.chattingMarkSvg).isNull());
        QVERIFY(!SvgIcon::fromData(icons.newVisitorMarkSvg).isNull());

        // For a person to look at: the chat mark, the pin and the page icon, large.
        QImage sheet(96 * 3 + 16, 136, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before anything is drawn. The width
        // of 304 fits the last icon exactly: 208 + 96.
        sheet.fill(QColor(0xd0d8e0));
        QPainter painter(&sheet);
        painter.drawImage(
            4, 4,
            SvgIcon::fromData(icons.chattingMarkSvg).toImage(QSize(96, 96), Qt::KeepAspectRatio));
        painter.drawImage(108, 4,
                          SvgIcon::fromData(icons.newVisitorMarkSvg)
                              .toImage(QSize(84, 120), Qt::IgnoreAspectRatio));
        painter.drawImage(208, 4,
                          icons.optionsPageIcon.toImage(QSize(96, 96), Qt::KeepAspectRatio));
        // The painter must let go of the image before it is saved.
        painter.end();
        // The path is relative, so the sheet lands in the working directory of the test run.
        QVERIFY(sheet.save(QStringLiteral("geo_location_map_icons.png")));
    }

    // The scene puts its own style="fill:…;" into the one path.
    void chattingMarkHasOnePathWithoutStyle()
    {
        const QByteArray svg = Icons::instance().chattingMarkSvg;
        // With a second path, a style put into one of them would leave the other uncoloured; a
        // style or fill already there would compete with the scene's own.
        QCOMPARE(svg.count("<path "), 1);
        QVERIFY(!svg.contains("style="));
        QVERIFY(!svg.contains("fill="));
        QVERIFY(svg.contains("viewBox=\"0 0 24 24\""));
    }

    void newVisitorPinStandsOnItsTip()
    {
        // Ignoring the aspect ratio stretches the drawing over the full 40 × 60, so the tip must
        // reach the last row, 59. Width 40 has no single middle column, so either 19 or 20 may
        // hold the tip.
        const QImage pin = SvgIcon::fromData(Icons::instance().newVisitorMarkSvg)
                               .toImage(QSize(40, 60), Qt::IgnoreAspectRatio)
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(pin.size(), QSize(40, 60));
        // The tip is the bottom centre; the corners beside it are empty.
        QVERIFY(isOpaqueAt(pin, 20, 59) || isOpaqueAt(pin, 19, 59));
        // A quarter and three quarters along the bottom row, well beside the tip.
        QVERIFY(!isOpaqueAt(pin, 10, 59));
        QVERIFY(!isOpaqueAt(pin, 30, 59));
        QVERIFY(!isOpaqueAt(pin, 0, 0));
        // Its head is round and wide.
        QVERIFY(isOpaqueAt(pin, 2, 20));
        // Column 37 mirrors column 2, as 39 - 2 = 37, so the head must be nearly as wide as the
        // image on both sides.
        QVERIFY(isOpaqueAt(pin, 37, 20));
    }
};

QTEST_MAIN(GeoLocationMapViewTextsTest)
#include "tst_geo_location_map_view_texts.moc"
