/*
 * Checks the intro page's texts in each language that addDisplayLanguageRows() lists, and a few
 * English wordings in full. The table in allTexts() feeds the general checks, so a new text is
 * covered by them only after it gets a row there; links are checked text by text. The current
 * language is global state in Tr: a test sets it before it fetches a text, and cleanup() puts
 * English back for the next one.
 */
#include "intro_page_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QRegularExpression>
#include <QTest>

using namespace intro_page_impl;

namespace {

// Holds the function and not its result, because the words depend on the language that is current
// at the call. The name serves as the message of a failed check.
struct NamedText
{
    const char* name;
    QString (*text)();
    // True where the text must contain "Quillmere Console", which stays the same in every language
    // tested.
    bool namesTheProgram;
};

// Holds the texts shown to the reader. The three functions that return bare addresses are left
// out.
const QList<NamedText>& allTexts()
{
    static const QList<NamedText> texts{
        {"liveChatDescription", &IntroPageTexts::liveChatDescription, false},
        {"alreadyRegistered", &IntroPageTexts::alreadyRegistered, false},
        {"noAccountYet", &IntroPageTexts::noAccountYet, false},
        {"noAccountYetWithLink", &IntroPageTexts::noAccountYetWithLink, false},
        {"cannotConnectToChatServer", &IntroPageTexts::cannotConnectToChatServer, false},
        {"toResolveConnectionProblem", &IntroPageTexts::toResolveConnectionProblem, false},
        {"ensureInternetConnectionIsWorking", &IntroPageTexts::ensureInternetConnectionIsWorking,
         false},
        {"checkForOperatorConsoleUpdates", &IntroPageTexts::checkForOperatorConsoleUpdates, true},
        {"checkProxySettings", &IntroPageTexts::checkProxySettings, true},
        {"tryBrowserBasedConsole", &IntroPageTexts::tryBrowserBasedConsole, true},
        {"firewallOrAntivirus", &IntroPageTexts::firewallOrAntivirus, true},
        {"submitErrorReport", &IntroPageTexts::submitErrorReport, false},
    };
    return texts;
}

} // namespace

class IntroPageTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Also runs after a failed test, so a failure in one language can't spoil the tests that
    // expect English.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyText_data() { addDisplayLanguageRows(); }

    void everyText()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        // Products of other makers and other platforms.
        static const QRegularExpression foreign(
            QStringLiteral("Norton|Windows|Explorer|Microsoft|Chrome|Firefox|Safari|Edge"),
            QRegularExpression::CaseInsensitiveOption);
        // A failed QVERIFY2 leaves the test function, so the first bad text of a language hides
        // those after it.
        for (const NamedText& text : allTexts()) {
            const QString value = text.text();
            QVERIFY2(!value.isEmpty(), text.name);
            QVERIFY2(!value.contains(foreign), text.name);
            // A "%1" left in the text means that its argument was never filled in.
            QVERIFY2(!value.contains(QLatin1String("%1")), text.name);
            if (text.namesTheProgram)
                QVERIFY2(value.contains(QLatin1String("Quillmere Console")), text.name);
        }
    }

    void linksInEveryLanguage_data() { addDisplayLanguageRows(); }

    void linksInEveryLanguage()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        QVERIFY(IntroPageTexts::liveChatDescription().contains(
            QStringLiteral("href='https://www.quillmere.example/'")));
        QVERIFY(IntroPageTexts::noAccountYetWithLink().contains(
            QStringLiteral("href='https://www.quillmere.example/signup/index.html'")));
        // This is the variant without a link, so it must hold no anchor at all.
        QVERIFY(!IntroPageTexts::noAccountYet().contains(QLatin1String("href")));
        // Here the address must be both the target and the visible words of the link.
        QVERIFY(IntroPageTexts::tryBrowserBasedConsole().contains(
            QStringLiteral("<a href='https://app.quillmere.example/'>"
                           "https://app.quillmere.example/</a>")));
        QVERIFY(IntroPageTexts::checkForOperatorConsoleUpdates().contains(
            QStringLiteral("href='http://cmd/live-update'")));
        QVERIFY(IntroPageTexts::checkProxySettings().contains(
            QStringLiteral("href='http://cmd/check-proxy-settings'")));
    }

    // Sets no language itself and relies on the English that cleanup() leaves behind.
    void englishWording()
    {
        QVERIFY(IntroPageTexts::checkForOperatorConsoleUpdates().contains(
            QStringLiteral(">Quillmere Console Updates</a>")));
        QVERIFY(IntroPageTexts::tryBrowserBasedConsole().startsWith(
            QStringLiteral("Try connecting to the Quillmere server using the browser-based "
                           "console: ")));
        QVERIFY(IntroPageTexts::firewallOrAntivirus().startsWith(
            QStringLiteral("If you're using personal firewall or antivirus software, try")));
    }

    void unknownLanguageFallsBackToEnglish()
    {
        // Fetched while English is current. Spanish then stands for a language without this text,
        // so the second call must give the same words.
        const QString english = IntroPageTexts::submitErrorReport();
        Tr::setCurrentLanguageId(Tr::Spanish);
        QCOMPARE(IntroPageTexts::submitErrorReport(), english);
    }
};

QTEST_MAIN(IntroPageTextsTest)
#include "tst_intro_page_texts.moc"
