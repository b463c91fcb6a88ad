/*
 * Checks the texts and icons of the left tool bar. The text tests switch the one language setting
 * that Tr keeps for the whole program, then fetch the texts again and compare them with the
 * English ones. The icon test takes the full icon list, compares the drawings with each other and
 * renders each to look at its pixels.
 */
#include "impl/left_tool_bar_icons.h"
#include "left_tool_bar_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

using namespace left_tool_bar_impl;

class LeftToolBarTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and data row, so a language set by one never leaks into the
    // next.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        // English is read first as the reference; the list holds its own copies, which the switch
        // below leaves unchanged.
        Tr::setCurrentLanguageId(Tr::English);
        const QStringList english{LeftToolBarTexts::darkMode(), LeftToolBarTexts::lightMode()};
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        const QStringList texts{LeftToolBarTexts::darkMode(), LeftToolBarTexts::lightMode()};
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(!texts[i].trimmed().isEmpty(), qPrintable(english[i]));
            // A missing translation would fall back to English unnoticed.
            if (language != Tr::English)
                QVERIFY2(texts[i] != english[i], qPrintable(english[i]));
        }
        // Catches one translation pasted into both texts.
        QVERIFY(texts[0] != texts[1]);
    }

    void anotherLanguageFallsBackToEnglish()
    {
        Tr::setCurrentLanguageId(Tr::Spanish);
        QCOMPARE(LeftToolBarTexts::darkMode(), "Dark Mode");
        QCOMPARE(LeftToolBarTexts::lightMode(), "Light mode");
    }

    void twentyThreeDistinctSquareDrawings()
    {
        const QList<SvgIcon> icons = Icons::instance().all();
        QCOMPARE(icons.size(), 23);
        QSet<QByteArray> drawings;
        for (const SvgIcon& icon : icons) {
            QVERIFY(!icon.isNull());
            // The set drops equal byte arrays, so two identical drawings among 23 would leave 22.
            drawings.insert(icon.data());
            QSvgRenderer renderer(icon.data());
            QCOMPARE(renderer.defaultSize(), QSize(16, 16));
            // Drawn, and in black only, so that the buttons can recolour it.
            const QImage image = icon.toImage(QSize(32, 32), Qt::IgnoreAspectRatio);
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Fully transparent pixels show no colour, so only the others must be black.
                    if (pixel.alpha() == 0)
                        continue;
                    ++opaque;
                    // No component is negative, so a sum of 0 means that all three are 0.
                    QCOMPARE(pixel.red() + pixel.green() + pixel.blue(), 0);
                }
            }
            // Of 32 x 32 = 1024 pixels at least 21 must be painted, which an empty drawing fails.
            QVERIFY(opaque > 20);
        }
        QCOMPARE(drawings.size(), 23);
    }
};

QTEST_MAIN(LeftToolBarTextsTest)
#include "tst_left_tool_bar_texts.moc"
