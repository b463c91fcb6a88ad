/*
 * Checks the texts of LiveUpdateTexts through one shared table that pairs each listed function
 * with its name. Tests look a function up by name or walk the whole table, and mostly read the
 * texts through a helper that sets the current language, calls the function and sets English
 * again. That language is global state, so a text has to be fetched while its language is set.
 * Some rows pin exact wording, while the loops check rules that hold for the whole table: no blank
 * text, an English fallback, matching placeholders and the program's name.
 */
#include "internationalization/tr.h"
#include "live_update_texts.h"

#include <QTest>

namespace {

using TextFunction = QString (*)();

// The name serves twice: as the key for the lookup by name, and as the message that tells which
// text failed inside a loop.
struct NamedText
{
    const char* name;
    // Holds the function rather than its text, because the text depends on the language current at
    // the moment of the call.
    TextFunction text;
};

const QList<NamedText>& allTexts()
{
    // Built on the first call and kept for the whole run, so references to its entries, and the
    // names they point to, stay valid.
    static const QList<NamedText> texts{
        {"invalidSetupFileChecksum", &LiveUpdateTexts::invalidSetupFileChecksum},
        {"cancel", &LiveUpdateTexts::cancel},
        {"cannotCalculateChecksum", &LiveUpdateTexts::cannotCalculateChecksum},
        {"cannotOpenFileForWriting", &LiveUpdateTexts::cannotOpenFileForWriting},
        {"cannotRemoveCorruptedSetupFile", &LiveUpdateTexts::cannotRemoveCorruptedSetupFile},
        {"cannotWriteDataIntoFile", &LiveUpdateTexts::cannotWriteDataIntoFile},
        {"checksumIsIncorrect", &LiveUpdateTexts::checksumIsIncorrect},
        {"checksumIsOk", &LiveUpdateTexts::checksumIsOk},
        {"continueButtonText", &LiveUpdateTexts::continueButtonText},
        {"downloadAndInstall", &LiveUpdateTexts::downloadAndInstall},
        {"downloadCompleteVerifyingChecksum", &LiveUpdateTexts::downloadCompleteVerifyingChecksum},
        {"downloadItManually", &LiveUpdateTexts::downloadItManually},
        {"downloadSuccessfullyFinished", &LiveUpdateTexts::downloadSuccessfullyFinished},
        {"downloadProgress", &LiveUpdateTexts::downloadProgress},
        {"errorCannotRetrieve", &LiveUpdateTexts::errorCannotRetrieve},
        {"fileName", &LiveUpdateTexts::fileName},
        {"forMoreInformation", &LiveUpdateTexts::forMoreInformation},
        {"closeOtherConsoles", &LiveUpdateTexts::closeOtherConsoles},
        {"serversChanged", &LiveUpdateTexts::serversChanged},
        {"isCritical", &LiveUpdateTexts::isCritical},
        {"networkOrOtherError", &LiveUpdateTexts::networkOrOtherError},
        {"newIsReadyToInstall", &LiveUpdateTexts::newIsReadyToInstall},
        {"newVersionAvailable", &LiveUpdateTexts::newVersionAvailable},
        {"no", &LiveUpdateTexts::no},
        {"openingForWriting", &LiveUpdateTexts::openingForWriting},
        {"platform", &LiveUpdateTexts::platform},
        {"retrievingChecksum", &LiveUpdateTexts::retrievingChecksum},
        {"startingDownload", &LiveUpdateTexts::startingDownload},
        {"startDownloadingFromOffset", &LiveUpdateTexts::startDownloadingFromOffset},
        {"downloadedAndReadyToInstall", &LiveUpdateTexts::downloadedAndReadyToInstall},
        {"changesNotCompatible", &LiveUpdateTexts::changesNotCompatible},
        {"toSetupNewVersion", &LiveUpdateTexts::toSetupNewVersion},
        {"tryDownloadAgain", &LiveUpdateTexts::tryDownloadAgain},
        {"update", &LiveUpdateTexts::update},
        {"updateFromServer", &LiveUpdateTexts::updateFromServer},
        {"updateInformation", &LiveUpdateTexts::updateInformation},
        {"version", &LiveUpdateTexts::version},
        {"whatsNewInThisVersion", &LiveUpdateTexts::whatsNewInThisVersion},
        {"whenYouClickContinue", &LiveUpdateTexts::whenYouClickContinue},
        {"yes", &LiveUpdateTexts::yes},
        {"youCanAlso", &LiveUpdateTexts::youCanAlso},
        {"yourIsUpToDate", &LiveUpdateTexts::yourIsUpToDate},
        {"cannotStartSetupProgram", &LiveUpdateTexts::cannotStartSetupProgram},
        {"setupProgramMissing", &LiveUpdateTexts::setupProgramMissing},
        {"setupProgramNotInSetupFolder", &LiveUpdateTexts::setupProgramNotInSetupFolder},
    };
    return texts;
}

// Compares names exactly, case included, and returns null for a name the table lacks, so the
// caller has to check before calling the result.
TextFunction textNamed(const QString& name)
{
    for (const NamedText& named : allTexts()) {
        if (name == QLatin1String(named.name))
            return named.text;
    }
    return nullptr;
}

// Always goes back to English, not to the language that was current before the call.
QString textIn(Tr::LanguageId language, TextFunction text)
{
    Tr::setCurrentLanguageId(language);
    // The text is fetched before the language is put back; swapping these steps would give English
    // for every language.
    const QString result = text();
    Tr::setCurrentLanguageId(Tr::English);
    return result;
}

} // namespace

class LiveUpdateTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, even a failed one. It matters
    // for aChangedLanguageShowsInLaterCalls, which ends with Chinese set.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("texts"); // en, ru, zh, de, fr
        // The row label doubles as the function name: everything up to the first space is looked
        // up. "cancel" is used whole, while "startingDownload names the data folder the file goes
        // to" gives "startingDownload", so a label can explain its row.
        const auto row = [](const char* name, const QStringList& texts) {
            QTest::newRow(name) << QString::fromLatin1(name).section(' ', 0, 0) << texts;
        };
        row("cancel", {"Cancel", "Отмена", "取消", "Abbruch", "Annuler"});
        row("yes", {"Yes", "Да", "是", "Ja", "Oui"});
        row("no", {"No", "Нет", "否", "Nein", "Non"});
        row("version", {"Version:", "Версия:", "版本：", "Version:", "Version :"});
        row("tryDownloadAgain",
            {"Try Download Again", "Повторить попытку скачивания", "尝试再次下载",
             "Noch einmal herunterladen", "Essayer de télécharger à nouveau"});
        // Only the English wording is pinned here. The other four come from the function itself
        // while the rows are built, so for them the row compares two calls of the same function.
        row("closeOtherConsoles",
            {"If you have other Quillmere Consoles running on this computer please close them "
             "before continuing.",
             textIn(Tr::Russian, &LiveUpdateTexts::closeOtherConsoles),
             textIn(Tr::Chinese, &LiveUpdateTexts::closeOtherConsoles),
             textIn(Tr::German, &LiveUpdateTexts::closeOtherConsoles),
             textIn(Tr::French, &LiveUpdateTexts::closeOtherConsoles)});
        // The expected text keeps "%1" as it stands: the function returns a template, and filling
        // in the file name is left to its caller.
        row("startingDownload names the data folder the file goes to",
            {"Starting download of \"%1\" setup file to the user data folder...",
             textIn(Tr::Russian, &LiveUpdateTexts::startingDownload),
             textIn(Tr::Chinese, &LiveUpdateTexts::startingDownload),
             textIn(Tr::German, &LiveUpdateTexts::startingDownload),
             textIn(Tr::French, &LiveUpdateTexts::startingDownload)});
    }
    void tellingRows()
    {
        QFETCH(QString, function);
        QFETCH(QStringList, texts);
        const TextFunction text = textNamed(function);
        // Stops the row when its label matches no table entry; the loop below would otherwise call
        // a null function pointer.
        QVERIFY(text);
        // Must keep the order of the "texts" column, since language and expected text are paired
        // by index: 2 is Chinese in both. Each row needs five texts for the same reason.
        const Tr::LanguageId languages[] = {Tr::English, Tr::Russian, Tr::Chinese, Tr::German,
                                            Tr::French};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(textIn(languages[i], text), texts.at(i));
    }

    // Every text in the five languages; the other four show English.
    void everyTextInEveryLanguage()
    {
        // Counts the table's entries, so this number changes together with the table.
        QCOMPARE(allTexts().size(), 45);
        for (const NamedText& named : allTexts()) {
            const QString english = textIn(Tr::English, named.text);
            QVERIFY2(!english.isEmpty(), named.name);
            // Trimming makes a text of spaces count as empty. A translation that equals the
            // English text passes, as "Version:" does in German.
            for (const Tr::LanguageId language : {Tr::Russian, Tr::Chinese, Tr::German, Tr::French})
                QVERIFY2(!textIn(language, named.text).trimmed().isEmpty(), named.name);
            for (const Tr::LanguageId language :
                 {Tr::Spanish, Tr::Hungarian, Tr::Turkish, Tr::Ukrainian})
                QCOMPARE(textIn(language, named.text), english);
            // Placeholders the caller fills survive translation.
            for (const char* placeholder : {"%1", "%2"}) {
                // Compares presence both ways, so a translation may neither lose a placeholder nor
                // gain one. With "%1" in the English startingDownload and no "%2", each
                // translation needs the first and must lack the second.
                for (const Tr::LanguageId language :
                     {Tr::Russian, Tr::Chinese, Tr::German, Tr::French})
                    QVERIFY2(textIn(language, named.text).contains(placeholder) ==
                                 english.contains(placeholder),
                             named.name);
            }
        }
    }

    // The program is named by its name only, in every language.
    void theProgramIsCalledQuillmereConsole()
    {
        // Counts pairs of text and language, not occurrences: whenYouClickContinue names the
        // program twice in English but adds one for that language. Two texts in five languages
        // make 10.
        int naming = 0;
        for (const NamedText& named : allTexts()) {
            for (const Tr::LanguageId language :
                 {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
                const QString text = textIn(language, named.text);
                // The search ignores case but the check inside does not, so a spelling such as
                // "quillmere console" is found here and then fails.
                if (text.contains("Quillmere", Qt::CaseInsensitive)) {
                    ++naming;
                    QVERIFY2(text.contains("Quillmere Console"), named.name);
                }
                QVERIFY2(!text.contains("Live Chat", Qt::CaseInsensitive), named.name);
                QVERIFY2(!text.contains("Setup Wizard"), named.name);
            }
        }
        QCOMPARE(naming, 10); // closeOtherConsoles and whenYouClickContinue, five languages
        // Called directly, which gives English because textIn has set that language again after
        // its last use.
        QCOMPARE(LiveUpdateTexts::whenYouClickContinue(),
                 "When you click <b>Continue</b> the running Quillmere Console will be closed "
                 "and the new Quillmere Console installed.");
    }

    // Shows that a text is chosen on each call and not kept from the first: the same function
    // gives three results as the language changes.
    void aChangedLanguageShowsInLaterCalls()
    {
        QCOMPARE(LiveUpdateTexts::cancel(), "Cancel");
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(LiveUpdateTexts::cancel(), "Abbruch");
        Tr::setCurrentLanguageId(Tr::Chinese);
        QCOMPARE(LiveUpdateTexts::cancel(), "取消");
    }
};

// Runs with a QCoreApplication only, so the test needs no display. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LiveUpdateTextsTest)
#include "tst_live_update_texts.moc"
