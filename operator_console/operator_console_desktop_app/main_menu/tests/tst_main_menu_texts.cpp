#include "main_menu_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QTest>

using main_menu_impl::MainMenuTexts;

class MainMenuTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        for (const QString& text :
             {MainMenuTexts::file(), MainMenuTexts::view(), MainMenuTexts::room(),
              MainMenuTexts::tools(), MainMenuTexts::help(), MainMenuTexts::diagnostics(),
              MainMenuTexts::myStatus()})
            QVERIFY(!text.trimmed().isEmpty());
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
