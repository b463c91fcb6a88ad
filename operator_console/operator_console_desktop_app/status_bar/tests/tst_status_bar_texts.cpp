/*
 * Checks that the status bar's texts are not blank in the display languages listed, and that a
 * language without its own texts gets the English ones. The current language is a global setting,
 * which the tests change and cleanup puts back.
 */
#include "status_bar_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QTest>

using status_bar_impl::StatusBarTexts;

class StatusBarTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, so no language leaks into the
    // next.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        for (const QString& text :
             {StatusBarTexts::profile(), StatusBarTexts::myChats(),
              StatusBarTexts::monitoredChats(), StatusBarTexts::visitors(),
              StatusBarTexts::visitorsLoading(), StatusBarTexts::onlineOperators(),
              StatusBarTexts::status(), StatusBarTexts::secure()})
            QVERIFY(!text.trimmed().isEmpty());
    }

    void anotherLanguageFallsBackToEnglish()
    {
        Tr::setCurrentLanguageId(Tr::Turkish);
        QCOMPARE(StatusBarTexts::visitorsLoading(), "Visitors: Loading");
        QCOMPARE(StatusBarTexts::secure(), "Secure");
    }
};

QTEST_GUILESS_MAIN(StatusBarTextsTest)
#include "tst_status_bar_texts.moc"
