/*
 * Tests the side bar's texts and its SVG icons. The text tests read the whole set of texts in one
 * language through a helper that switches the program-wide language and sets it to English again,
 * then compare the set with the English one. The icon tests take the icons from the shared
 * SideBarIcons instance, read their default size from the SVG data and render them to find their
 * main colour. A last test saves the icons as a picture.
 */
#include "display_languages.h"
#include "impl/side_bar_icons.h"
#include "internationalization/tr.h"
#include "side_bar_texts.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "picture_sheet.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <functional>

using side_bar_impl::SideBarIcons;

namespace {

// Returns the texts in a fixed order, so the same index means the same text in two languages and
// the lists can be compared entry by entry.
QStringList sideBarTextsIn(Tr::LanguageId language)
{
    using T = SideBarTexts;
    // Holds the functions and not their results, because a text must be fetched after the language
    // has been switched. A text added here also changes the count that everyTextInEveryLanguage
    // expects.
    const QList<std::function<const QString&()>> all = {T::noActiveChats,
                                                        T::automaticTranslation,
                                                        T::browser,
                                                        T::calledFrom,
                                                        T::copy,
                                                        T::copyLink,
                                                        T::copyRoomDetails,
                                                        T::currentPage,
                                                        T::host,
                                                        T::ip,
                                                        T::localTime,
                                                        T::location,
                                                        T::navigations,
                                                        T::notDetected,
                                                        T::os,
                                                        T::referrer,
                                                        T::selectAll,
                                                        T::technology,
                                                        T::translation,
                                                        T::userAgent,
                                                        T::visitorDetails,
                                                        T::visitorLanguage};
    Tr::setCurrentLanguageId(language);
    // The list holds copies of the strings, so switching the language again below does not change
    // what was collected.
    QStringList texts;
    for (const auto& text : all)
        texts << text();
    // The current language is global state. Without this step, later tests would run in whatever
    // language was asked for last. It is set to English, not to the language that was current
    // before the call.
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

// The colour most of the drawing's opaque pixels have.
QRgb mainColour(const SvgIcon& icon, const QSize& size)
{
    // Four times the width and height gives sixteen times the pixels, so thin strokes have fully
    // covered pixels to count: a 16 x 16 icon is drawn at 64 x 64.
    const QImage image = icon.toImage(size * 4, Qt::IgnoreAspectRatio);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Smoothed edges are partly transparent and would add many mixed colours, so they are
            // left out. The mask drops the alpha byte, and the keys are plain RGB values.
            if (qAlpha(pixel) == 255)
                ++counts[pixel & 0xffffff];
        }
    }
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The default of -1 lets the first counted colour replace the initial 0 when no black
        // pixel was counted. If black was counted, its own number is the one to beat. With no
        // opaque pixel at all the result stays 0, which is black.
        if (it.value() > counts.value(best, -1))
            best = it.key();
    }
    return best;
}

// The twelve icons at their own sizes on the palette's background.
QImage iconsPicture(MPalette* palette)
{
    const double ratio = qGuiApp->devicePixelRatio();
    const SideBarIcons& icons = SideBarIcons::instance();
    const QList<const SvgIcon*> all{
        &icons.user,      &icons.question, &icons.location,    &icons.ip,
        &icons.os,        &icons.browser,  &icons.currentPage, &icons.calledFromPage,
        &icons.localTime, &icons.referrer, &icons.host,        &icons.userAgentString};
    // Twelve icons in steps of 28 plus a margin of 8 make 344 x 40 logical pixels, or 688 x 80
    // real ones at ratio 2. The ratio is set on the image before painting, so the positions below
    // stay in logical units.
    QImage sheet(QSize(all.size() * 28 + 8, 40) * ratio, QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(palette->bg(0));
    QPainter painter(&sheet);
    for (int i = 0; i < all.size(); ++i) {
        const QSizeF size = QSvgRenderer(all[i]->data()).defaultSize();
        painter.drawImage(QPointF(8 + i * 28, 8),
                          all[i]->toImage(size, DpiInfo(96, 96, ratio), Qt::KeepAspectRatio));
    }
    // Painting must end before the image is changed and returned. With the ratio back at 1.0, the
    // sheet's size in pixels is also its logical size for whoever places it in a larger picture.
    painter.end();
    sheet.setDevicePixelRatio(1.0);
    return sheet;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row.
class SideBarTextsAndIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data() { addDisplayLanguageRows(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        const QStringList english = sideBarTextsIn(Tr::English);
        const QStringList texts = sideBarTextsIn(Tr::LanguageId(language));
        QCOMPARE(texts.size(), 22);
        int differing = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // The English text serves as the failure message, since it tells which entry is empty
            // in the tested language.
            QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
            // A line that starts a value keeps its colon.
            QCOMPARE(texts[i].trimmed().endsWith(QLatin1Char(':')) ||
                         texts[i].trimmed().endsWith(QChar(0xff1a)),
                     english[i].endsWith(QLatin1Char(':')));
            // Adds 1 for a text that differs from English. With 22 texts, a language other than
            // English needs at least 20 that differ, so a largely untranslated language fails.
            differing += texts[i] != english[i];
        }
        // A few words are the same in German ("Browser", "Host").
        if (language != Tr::English)
            QVERIFY(differing >= texts.size() - 2);
    }

    void languageWithoutTextsFallsBackToEnglish()
    {
        // Compares the complete lists, so a single Spanish text that is not the English one makes
        // this fail.
        QCOMPARE(sideBarTextsIn(Tr::Spanish), sideBarTextsIn(Tr::English));
    }

    void iconsHaveTheirSizesAndColours_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("colour");
        // Must be in lower case, as QColor::name() returns its hexadecimal digits that way and the
        // comparison is between strings.
        const QString grey = QStringLiteral("#9fabbf");
        QTest::newRow("user") << "user-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("question") << "question-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("location") << "location-icon.svg" << QSize(17, 25) << "#6588be";
        QTest::newRow("ip") << "ip-icon.svg" << QSize(14, 16) << grey;
        QTest::newRow("os") << "os-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("browser") << "browser-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("current page") << "current-page-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("called from") << "called-from-page-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("local time") << "local-time-icon.svg" << QSize(16, 16) << grey;
        QTest::newRow("referrer") << "referrer-icon.svg" << QSize(17, 17) << grey;
        QTest::newRow("host") << "host-icon.svg" << QSize(17, 13) << grey;
        QTest::newRow("user agent") << "user-agent-string-icon.svg" << QSize(16, 16) << grey;
    }
    void iconsHaveTheirSizesAndColours()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QString, colour);
        const SideBarIcons& icons = SideBarIcons::instance();
        // Ties the file names of the table to the members, so a member loaded from another file
        // shows up as a wrong size or colour where the two drawings differ. A name missing here
        // yields a null pointer, which the check below catches before it is used.
        const QHash<QString, const SvgIcon*> byFile{
            {"user-icon.svg", &icons.user},
            {"question-icon.svg", &icons.question},
            {"location-icon.svg", &icons.location},
            {"ip-icon.svg", &icons.ip},
            {"os-icon.svg", &icons.os},
            {"browser-icon.svg", &icons.browser},
            {"current-page-icon.svg", &icons.currentPage},
            {"called-from-page-icon.svg", &icons.calledFromPage},
            {"local-time-icon.svg", &icons.localTime},
            {"referrer-icon.svg", &icons.referrer},
            {"host-icon.svg", &icons.host},
            {"user-agent-string-icon.svg", &icons.userAgentString}};
        const SvgIcon* icon = byFile.value(file);
        QVERIFY(icon && !icon->isNull());
        // This is the size the SVG itself declares, not the size of a rendered image.
        QCOMPARE(QSvgRenderer(icon->data()).defaultSize(), size);
        QCOMPARE(QColor(mainColour(*icon, size)).name(), colour);
    }

    // For a person to look at: light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // The returned string is empty on success and otherwise becomes the failure message; how
        // the icons look is not checked.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("side_bar_icons.png"),
            [] { return lightAndDarkSheet(&iconsPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the application object that iconsPicture() needs for qGuiApp. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SideBarTextsAndIconsTest)
#include "tst_side_bar_texts_and_icons.moc"
