/*
 * Checks the texts of two text classes in five languages: that none is blank, that English stays
 * in Latin letters, that the program's name is whole, and that chosen wordings match to the
 * letter. The texts are kept as functions, not strings, because each call answers in the language
 * current at that moment. Nearly all checks go through textIn, which switches that process-wide
 * language and then calls the function; cleanup puts English back after each test. A new text has
 * to be listed in allTexts by hand to be covered by the general checks.
 */
#include "internationalization/tr.h"
#include "main_window_texts.h"
#include "operator_console_app_texts.h"

#include <QTest>

#include <functional>

using main_window_impl::MainWindowTexts;
using operator_console_app_impl::OperatorConsoleAppTexts;

namespace {

using TextFunction = std::function<QString()>;

// The name is a borrowed pointer, so it has to outlive the entry; string literals do. It labels
// failures, and englishTextsInLatinLetters also reads its ending.
struct NamedText
{
    const char* name;
    TextFunction text;
};

// QM_TEXT(MainWindowTexts, ok) gives the name "MainWindowTexts::ok" and a lambda that calls
// MainWindowTexts::ok(). The call happens when the lambda runs, not when the list is built, so a
// later change of language still takes effect.
#define QM_TEXT(Class, name)                                                                       \
    NamedText                                                                                      \
    {                                                                                              \
#Class "::" #name, [] { return QString(Class::name()); }                                   \
    }

const QList<NamedText>& allTexts()
{
    // Built once, on the first call, and shared by the tests. It holds no translated text, so it
    // does not matter which language is current at that time.
    static const QList<NamedText> texts{
        QM_TEXT(OperatorConsoleAppTexts, applicationRestartRequired),
        QM_TEXT(OperatorConsoleAppTexts, close),
        QM_TEXT(OperatorConsoleAppTexts, exit),
        QM_TEXT(OperatorConsoleAppTexts, faq),
        QM_TEXT(OperatorConsoleAppTexts, faqShortcuts),
        QM_TEXT(OperatorConsoleAppTexts, homePage),
        QM_TEXT(OperatorConsoleAppTexts, languageSettingsAppliedAfterRestart),
        QM_TEXT(OperatorConsoleAppTexts, onlineUserManual),
        QM_TEXT(OperatorConsoleAppTexts, openProfileManager),
        QM_TEXT(OperatorConsoleAppTexts, openLogViewer),
        QM_TEXT(OperatorConsoleAppTexts, operatorConsoleAlreadyRunning),
        QM_TEXT(OperatorConsoleAppTexts, prices),
        QM_TEXT(OperatorConsoleAppTexts, newProfileHint),
        QM_TEXT(OperatorConsoleAppTexts, profileManager),
        QM_TEXT(OperatorConsoleAppTexts, productTitle),
        QM_TEXT(OperatorConsoleAppTexts, noRestartLater),
        QM_TEXT(OperatorConsoleAppTexts, yesRestartNow),
        QM_TEXT(OperatorConsoleAppTexts, simulateAssertFailure),
        QM_TEXT(OperatorConsoleAppTexts, simulateDivisionByZero),
        QM_TEXT(OperatorConsoleAppTexts, simulateFatalError),
        QM_TEXT(OperatorConsoleAppTexts, language),
        QM_TEXT(OperatorConsoleAppTexts, severalProfilesHint),
        QM_TEXT(OperatorConsoleAppTexts, cannotRunMoreThanOneInstance),
        QM_TEXT(MainWindowTexts, aboutLiveChatOperatorConsole),
        QM_TEXT(MainWindowTexts, aboutLiveSupportChatOperatorConsole),
        QM_TEXT(MainWindowTexts, blockedIps),
        QM_TEXT(MainWindowTexts, build),
        QM_TEXT(MainWindowTexts, cannedResponses),
        QM_TEXT(MainWindowTexts, cannotTransferFile),
        QM_TEXT(MainWindowTexts, cannotTransferFileInviteVisitorFirst),
        QM_TEXT(MainWindowTexts, close),
        QM_TEXT(MainWindowTexts, copyToClipboard),
        QM_TEXT(MainWindowTexts, distributionChannel),
        QM_TEXT(MainWindowTexts, fax),
        QM_TEXT(MainWindowTexts, filesTransferManager),
        QM_TEXT(MainWindowTexts, hideTo),
        QM_TEXT(MainWindowTexts, ifYouContinueHavingProblemsWithLogin),
        QM_TEXT(MainWindowTexts, liveSupportChatOperatorConsoleVersion),
        QM_TEXT(MainWindowTexts, mainMenu),
        QM_TEXT(MainWindowTexts, menuBar),
        QM_TEXT(MainWindowTexts, moreInfo),
        QM_TEXT(MainWindowTexts, nationwideTollFree),
        QM_TEXT(MainWindowTexts, noSuchAccount),
        QM_TEXT(MainWindowTexts, ok),
        QM_TEXT(MainWindowTexts, operatorLoginError),
        QM_TEXT(MainWindowTexts, platform),
        QM_TEXT(MainWindowTexts, pleaseMakeSureAccountNameSpelledCorrectly),
        QM_TEXT(MainWindowTexts, accountNotFound),
        QM_TEXT(MainWindowTexts, send),
        QM_TEXT(MainWindowTexts, sendScreenshotToCurrentChatRoom),
        QM_TEXT(MainWindowTexts, showOperatorConsole),
        QM_TEXT(MainWindowTexts, sidebar),
        QM_TEXT(MainWindowTexts, splitMode),
        QM_TEXT(MainWindowTexts, statusBar),
        QM_TEXT(MainWindowTexts, systemTray),
        QM_TEXT(MainWindowTexts, termsOfService),
        QM_TEXT(MainWindowTexts, optionDisabledByAccountAdmin),
        QM_TEXT(MainWindowTexts, emoticonArtworkCredit),
        QM_TEXT(MainWindowTexts, makerCompanyName),
        QM_TEXT(MainWindowTexts, makerRightsNotice),
        QM_TEXT(MainWindowTexts, makerAddressLine1),
        QM_TEXT(MainWindowTexts, makerAddressLine2),
        QM_TEXT(MainWindowTexts, makerCity),
        QM_TEXT(MainWindowTexts, makerSiteLeadIn),
    };
    return texts;
}

#undef QM_TEXT

const QList<Tr::LanguageId> fiveLanguages{Tr::English, Tr::Russian, Tr::Chinese, Tr::German,
                                          Tr::French};

// Letters beyond Latin Extended; digits, punctuation and symbols such as © pass.
bool hasNonLatinLetter(const QString& text)
{
    for (QChar c : text) {
        // U+024F is the last letter of Latin Extended-B. An accented "é" (U+00E9) passes, while a
        // Cyrillic "Ж" (U+0416) is reported. The test for a letter comes first, so that a dash or
        // a quotation mark above that limit does not count.
        if (c.isLetter() && c.unicode() > 0x024F)
            return true;
    }
    return false;
}

QString textIn(Tr::LanguageId language, const TextFunction& text)
{
    // The language has to be set before the call, and it stays set afterwards: a text read
    // directly after this comes in the same language.
    Tr::setCurrentLanguageId(language);
    return text();
}

} // namespace

class ConsoleTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed and
    // returned early, so no test starts in the language another one left.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInEveryLanguage()
    {
        // 23 texts come from OperatorConsoleAppTexts and 41 from MainWindowTexts, the last 6 of
        // which are the maker's details. Adding or removing an entry in allTexts means changing
        // this sum too.
        QCOMPARE(allTexts().size(), 23 + 35 + 6);
        for (const NamedText& named : allTexts()) {
            for (Tr::LanguageId language : fiveLanguages) {
                const QString text = textIn(language, named.text);
                // Trimmed first, so a text of spaces alone fails as an empty one does.
                QVERIFY2(!text.trimmed().isEmpty(), named.name);
            }
        }
    }

    // One text names the language in several scripts, so that anybody finds the menu.
    void englishTextsInLatinLetters()
    {
        for (const NamedText& named : allTexts()) {
            // The leading colons and the match at the end single out the one entry:
            // "OperatorConsoleAppTexts::languageSettingsAppliedAfterRestart" does not end this way
            // and is still checked.
            if (QByteArray(named.name).endsWith("::language"))
                continue;
            QVERIFY2(!hasNonLatinLetter(textIn(Tr::English, named.text)), named.name);
        }
        // The text skipped above must really hold other letters; once it no longer does, the
        // exception has to go.
        QVERIFY(hasNonLatinLetter(textIn(Tr::English, &OperatorConsoleAppTexts::language)));
    }

    // Works in two passes. The first demands the name in nine texts that must carry it in each
    // language; the second goes through the whole list and looks just at texts that mention a
    // console.
    void theProgramIsQuillmereConsole()
    {
        const QList<NamedText> naming{
            {"productTitle", &OperatorConsoleAppTexts::productTitle},
            {"languageSettingsAppliedAfterRestart",
             &OperatorConsoleAppTexts::languageSettingsAppliedAfterRestart},
            {"operatorConsoleAlreadyRunning",
             &OperatorConsoleAppTexts::operatorConsoleAlreadyRunning},
            {"newProfileHint", &OperatorConsoleAppTexts::newProfileHint},
            {"cannotRunMoreThanOneInstance",
             &OperatorConsoleAppTexts::cannotRunMoreThanOneInstance},
            {"aboutLiveChatOperatorConsole", &MainWindowTexts::aboutLiveChatOperatorConsole},
            {"aboutLiveSupportChatOperatorConsole",
             &MainWindowTexts::aboutLiveSupportChatOperatorConsole},
            {"liveSupportChatOperatorConsoleVersion",
             &MainWindowTexts::liveSupportChatOperatorConsoleVersion},
            {"showOperatorConsole", &MainWindowTexts::showOperatorConsole},
        };
        for (const NamedText& named : naming) {
            for (Tr::LanguageId language : fiveLanguages)
                QVERIFY2(textIn(language, named.text).contains("Quillmere Console"), named.name);
        }
        // Those that name it under an older name elsewhere say it whole.
        for (const NamedText& named : allTexts()) {
            for (Tr::LanguageId language : fiveLanguages) {
                const QString text = textIn(language, named.text);
                // Both spellings are tried because contains() heeds case. "Operator Console" alone
                // would fail here, while a translation that uses its own word for console is
                // passed over.
                if (text.contains("Console") || text.contains("console"))
                    QVERIFY2(text.contains("Quillmere Console"), named.name);
            }
        }
    }

    void wordings_data()
    {
        // The types here must match those in QFETCH, or Qt Test stops the run. The language
        // therefore travels as an int and is cast back in wordings().
        QTest::addColumn<int>("language");
        QTest::addColumn<TextFunction>("function");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* tag, Tr::LanguageId language, TextFunction function,
                            const QString& expected) {
            QTest::newRow(tag) << int(language) << function << expected;
        };
        // The space at the end belongs to the expected text, as the comparison is exact.
        row("restart now, English", Tr::English, &OperatorConsoleAppTexts::yesRestartNow,
            "Yes, restart now ");
        row("restart now, French", Tr::French, &OperatorConsoleAppTexts::yesRestartNow,
            "Oui, redémarrer maintenant ");
        // German goes without the final dot that French has; the two rows keep that difference.
        row("faq, German", Tr::German, &OperatorConsoleAppTexts::faq, "F.A.Q");
        row("faq, French", Tr::French, &OperatorConsoleAppTexts::faq, "F.A.Q.");
        row("product title", Tr::English, &OperatorConsoleAppTexts::productTitle,
            "Quillmere Console");
        row("product title, Chinese", Tr::Chinese, &OperatorConsoleAppTexts::productTitle,
            "Quillmere Console");
        row("already running", Tr::English, &OperatorConsoleAppTexts::operatorConsoleAlreadyRunning,
            "Quillmere Console Already Running");
        row("about title", Tr::English, &MainWindowTexts::aboutLiveSupportChatOperatorConsole,
            "About Quillmere Console");
        row("about action", Tr::English, &MainWindowTexts::aboutLiveChatOperatorConsole,
            "About Quillmere Console");
        row("version line", Tr::English, &MainWindowTexts::liveSupportChatOperatorConsoleVersion,
            "Quillmere Console, Version:");
        row("show action", Tr::English, &MainWindowTexts::showOperatorConsole,
            "Show Quillmere Console");
        row("distribution channel in Latin letters", Tr::English,
            &MainWindowTexts::distributionChannel, "Distribution channel:");
        // The function returns the pattern with its %1 still in it, to be filled in later.
        row("no such account", Tr::English, &MainWindowTexts::noSuchAccount,
            "No such account: \"%1\"");
        // Where German or French has no wording of its own, the English one is returned, not an
        // empty text.
        row("build, German falls back", Tr::German, &MainWindowTexts::build, "Build:");
        row("ok, German falls back", Tr::German, &MainWindowTexts::ok, "Ok");
        row("fax, French falls back", Tr::French, &MainWindowTexts::fax, "Fax");
        // Turkish and Spanish are outside the five languages, and there too the English text comes
        // back. One row for each text class.
        row("unknown language", Tr::Turkish, &MainWindowTexts::systemTray, "System Tray");
        row("unknown language, shell", Tr::Spanish, &OperatorConsoleAppTexts::exit, "Exit");
    }
    void wordings()
    {
        QFETCH(int, language);
        QFETCH(TextFunction, function);
        QFETCH(QString, expected);
        QCOMPARE(textIn(Tr::LanguageId(language), function), expected);
    }

    // These texts have no translations, so each language must give exactly the English one.
    void simulationsOnlyInEnglish()
    {
        for (const TextFunction& text :
             QList<TextFunction>{&OperatorConsoleAppTexts::simulateAssertFailure,
                                 &OperatorConsoleAppTexts::simulateDivisionByZero,
                                 &OperatorConsoleAppTexts::simulateFatalError}) {
            const QString english = textIn(Tr::English, text);
            QVERIFY(english.startsWith("Simulate "));
            for (Tr::LanguageId language : fiveLanguages)
                QCOMPARE(textIn(language, text), english);
        }
    }

    void hideToSystemTrayReadsAsOnePhrase()
    {
        for (Tr::LanguageId language : {Tr::Russian, Tr::French}) {
            const QString tray = textIn(language, &MainWindowTexts::systemTray);
            // The tray's name follows the hideTo text in the menu phrase, so in these two
            // languages it starts with a small letter. English keeps its capital, as the
            // comparison below shows.
            QVERIFY2(tray.at(0).isLower(), qPrintable(tray));
        }
        QCOMPARE(textIn(Tr::English, &MainWindowTexts::hideTo) + ' ' +
                     textIn(Tr::English, &MainWindowTexts::systemTray),
                 "Hide to System Tray");
    }

    void makerSiteUnderTheOrganisationDomain()
    {
        for (Tr::LanguageId language : fiveLanguages) {
            const QString text = textIn(language, &MainWindowTexts::makerSiteLeadIn);
            // The domain must be present and no %1 left over, which shows that the address was put
            // into the text.
            QVERIFY2(text.contains("quillmere.example") && !text.contains("%1"), qPrintable(text));
        }
        // These two numbers are not in allTexts, so this is where they are checked. They are read
        // directly, in French, the language the loop above ended with.
        for (const QString& number :
             {MainWindowTexts::makerTollFreeNumber(), MainWindowTexts::makerFaxNumber()}) {
            // For a number ending in 555-0142 the last four characters are "0142", which toInt
            // reads as 142, inside 100 to 199. Characters that are no number give 0 and fail the
            // lower bound.
            const int line = number.right(4).toInt();
            QVERIFY2(number.contains("555-01") && line >= 100 && line <= 199, qPrintable(number));
        }
    }
};

// Texts need no widgets, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(ConsoleTextsTest)
#include "tst_console_texts.moc"
