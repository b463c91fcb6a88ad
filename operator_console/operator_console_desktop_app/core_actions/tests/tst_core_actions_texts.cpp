/*
 * Checks the translated strings of the core actions in each language that addDisplayLanguageRows
 * supplies. A table pairs accessors with printable names, and one data-driven test walks it,
 * reading each string in English first and then in the row's language. The current language is one
 * setting shared by all accessors, so it has to be set before a string is read. It goes back to
 * English after every test.
 */
#include "core_actions_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QTest>

using core_actions_impl::CoreActionsTexts;

namespace {

using CoreActionsText = const QString& (*)();

struct NamedCoreActionsText
{
    const char* name;
    CoreActionsText text;
    // Names the program, so it reads "Quillmere Console" in every language.
    bool namesTheProgram = false;
};

// A text is tested only if it has a row here. The third value may be left out where the program's
// name need not appear.
const QList<NamedCoreActionsText> coreActionsTexts{
    {"online", &CoreActionsTexts::online},
    {"away", &CoreActionsTexts::away},
    {"sendErrorReport", &CoreActionsTexts::sendErrorReport},
    {"checkForNewVersion", &CoreActionsTexts::checkForNewVersion},
    {"darkMode", &CoreActionsTexts::darkMode},
    {"logoutOnAllDevices", &CoreActionsTexts::logoutOnAllDevices},
    {"versionIsObsolete", &CoreActionsTexts::versionIsObsolete, true},
    {"downloadLatestVersion", &CoreActionsTexts::downloadLatestVersion, true},
    {"useHelpMenu", &CoreActionsTexts::useHelpMenu},
    {"useMainToolBarButton", &CoreActionsTexts::useMainToolBarButton},
    {"visitChatAppsPage", &CoreActionsTexts::visitChatAppsPage},
    {"loginToChatServer", &CoreActionsTexts::loginToChatServer},
    {"accountName", &CoreActionsTexts::accountName},
    {"operatorLogin", &CoreActionsTexts::operatorLogin},
    {"operatorPassword", &CoreActionsTexts::operatorPassword},
    {"showPassword", &CoreActionsTexts::showPassword},
    {"rememberPassword", &CoreActionsTexts::rememberPassword},
    {"noAccountYet", &CoreActionsTexts::noAccountYet},
    {"forgotPassword", &CoreActionsTexts::forgotPassword},
};

} // namespace

class CoreActionsTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each data row as well, so a language set by a failed row does not
    // reach the next one.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInFiveLanguages_data() { addDisplayLanguageRows(); }
    void everyTextInFiveLanguages()
    {
        QFETCH(int, language);
        for (const NamedCoreActionsText& named : coreActionsTexts) {
            Tr::setCurrentLanguageId(Tr::English);
            // Copied before the language changes, so the comparison below does not depend on what
            // the returned reference shows later.
            const QString english = named.text();
            Tr::setCurrentLanguageId(Tr::LanguageId(language));
            const QString text = named.text();
            QVERIFY2(!text.trimmed().isEmpty(), named.name);
            // Written for this language, except the words that read alike.
            if (language != Tr::English && english != "Online")
                QVERIFY2(text != english, named.name);
            if (named.namesTheProgram)
                QVERIFY2(text.contains("Quillmere Console"), named.name);
        }
    }

    void anotherLanguageFallsBackToEnglish()
    {
        // Spanish has no wording for these two texts, so both must come back in English.
        Tr::setCurrentLanguageId(Tr::Spanish);
        QCOMPARE(CoreActionsTexts::versionIsObsolete(),
                 "This version of Quillmere Console is obsolete and cannot be used further.");
        QCOMPARE(CoreActionsTexts::useHelpMenu(), "1. Use \"Help/Check for a New Version\" menu.");
    }
};

QTEST_GUILESS_MAIN(CoreActionsTextsTest)
#include "tst_core_actions_texts.moc"
