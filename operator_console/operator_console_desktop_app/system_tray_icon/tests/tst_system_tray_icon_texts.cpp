/*
 * Checks that the tray icon's five texts are not blank in each display language and that Spanish
 * falls back to English.
 */
#include "system_tray_icon_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QTest>

using system_tray_icon_impl::SystemTrayIconTexts;

class SystemTrayIconTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and data row. The current language is global, so a row would otherwise
    // hand its language on to the next test.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        for (const QString& text :
             {SystemTrayIconTexts::accountName(), SystemTrayIconTexts::operatorLogin(),
              SystemTrayIconTexts::status(), SystemTrayIconTexts::sslSecured(),
              SystemTrayIconTexts::myStatus()})
            QVERIFY(!text.trimmed().isEmpty());
    }

    void anotherLanguageFallsBackToEnglish()
    {
        Tr::setCurrentLanguageId(Tr::Spanish);
        QCOMPARE(SystemTrayIconTexts::accountName(), "Account Name:");
        QCOMPARE(SystemTrayIconTexts::myStatus(), "My Status");
    }
};

QTEST_GUILESS_MAIN(SystemTrayIconTextsTest)
#include "tst_system_tray_icon_texts.moc"
