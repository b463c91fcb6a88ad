/*
 * Checks that the main menu's texts are filled in and translated for the shared language rows, and
 * that Hungarian gets the English words. The current language is global state which textsIn()
 * changes and leaves changed, so cleanup() puts English back after each run.
 */
#include "main_menu_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QStringList>
#include <QTest>

using main_menu_impl::MainMenuTexts;

namespace {

QStringList textsIn(Tr::LanguageId language)
{
    Tr::setCurrentLanguageId(language);
    return {MainMenuTexts::file(),    MainMenuTexts::view(), MainMenuTexts::room(),
            MainMenuTexts::tools(),   MainMenuTexts::help(), MainMenuTexts::diagnostics(),
            MainMenuTexts::myStatus()};
}

} // namespace

class MainMenuTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        // Both lists come from textsIn() in the same order, so index i is the same text in each,
        // and the English one names the culprit in a failure message.
        const QStringList english = textsIn(Tr::English);
        const QStringList texts = textsIn(Tr::LanguageId(language));
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(!texts[i].trimmed().isEmpty(), qPrintable(english[i]));
            // A missing translation would fall back to English unnoticed.
            if (language != Tr::English)
                QVERIFY2(texts[i] != english[i], qPrintable(english[i]));
        }
    }

    void anotherLanguageFallsBackToEnglish()
    {
        Tr::setCurrentLanguageId(Tr::Hungarian);
        QCOMPARE(MainMenuTexts::diagnostics(), "Diagnostics");
        QCOMPARE(MainMenuTexts::myStatus(), "My Status");
    }
};

QTEST_GUILESS_MAIN(MainMenuTextsTest)
#include "tst_main_menu_texts.moc"
