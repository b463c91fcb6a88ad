/*
 * Checks the window's texts in each supported language, and that its icons load. A table pairs the
 * name of each text function with its address, and the tests switch the global language and call
 * through the table, so a failure can name the text. The language is shared state and is set back
 * to English after each test.
 */
#include "files_transfer_dialog_icons.h"
#include "files_transfer_dialog_texts.h"
#include "internationalization/tr.h"

#include <QTest>

using files_transfer_dialog_impl::FilesTransferDialogIcons;
using files_transfer_dialog_impl::FilesTransferDialogTexts;

namespace {

using TextsFunction = const QString& (*)();

// The name is there only for failure messages; the function is called anew after each language
// switch.
struct FilesTransferNamedText
{
    const char* name;
    TextsFunction text;
};

// Makes name and address from one word, so the two cannot drift apart.
#define QM_FT_TEXT(name)                                                                           \
    FilesTransferNamedText                                                                         \
    {                                                                                              \
#name, &FilesTransferDialogTexts::name                                                     \
    }

// Kept by hand: a text function that is not listed here is not tested.
const QList<FilesTransferNamedText> filesTransferTexts{
    QM_FT_TEXT(cannotOpenFileForReading),
    QM_FT_TEXT(cannotTransferInviteVisitorFirst),
    QM_FT_TEXT(completed),
    QM_FT_TEXT(failed),
    QM_FT_TEXT(fileNotFound),
    QM_FT_TEXT(fileTooLong),
    QM_FT_TEXT(filesTransferManager),
    QM_FT_TEXT(invalidRoom),
    QM_FT_TEXT(networkProfileIsNotReady),
    QM_FT_TEXT(openFileLocation),
    QM_FT_TEXT(operatorConsole),
    QM_FT_TEXT(queued),
    QM_FT_TEXT(remove),
    QM_FT_TEXT(repeat),
    QM_FT_TEXT(room),
    QM_FT_TEXT(sentOf),
    QM_FT_TEXT(terminate),
    QM_FT_TEXT(terminateAllTransfers),
    QM_FT_TEXT(terminated),
    QM_FT_TEXT(unknown),
};

#undef QM_FT_TEXT

const QList<Tr::LanguageId> filesTransferLanguages{Tr::English, Tr::Russian, Tr::Chinese,
                                                   Tr::German, Tr::French};

} // namespace

class FilesTransferDialogTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // The current language is global, so without this a test would start in whatever language the
    // one before it ended with.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextInEveryLanguage()
    {
        for (const FilesTransferNamedText& named : filesTransferTexts) {
            for (Tr::LanguageId language : filesTransferLanguages) {
                Tr::setCurrentLanguageId(language);
                // A text of nothing but spaces counts as missing too.
                QVERIFY2(!named.text().trimmed().isEmpty(), named.name);
            }
        }
    }

    void placeholdersSurviveTranslation()
    {
        for (const FilesTransferNamedText& named : filesTransferTexts) {
            Tr::setCurrentLanguageId(Tr::English);
            // A copy, because the function returns a reference and the language changes before the
            // comparison.
            const QString english = named.text();
            for (Tr::LanguageId language : filesTransferLanguages) {
                Tr::setCurrentLanguageId(language);
                // Compares whether a marker occurs, not how often. A translation that loses %2
                // would drop a value from the message, and one that adds it would show the bare
                // marker.
                for (const char* marker : {"%1", "%2"})
                    QCOMPARE(named.text().contains(marker), english.contains(marker));
            }
        }
    }

    void theProgramIsQuillmereConsole()
    {
        for (Tr::LanguageId language : filesTransferLanguages) {
            Tr::setCurrentLanguageId(language);
            QCOMPARE(FilesTransferDialogTexts::operatorConsole(),
                     QStringLiteral("Quillmere Console"));
            // The program's name may not be translated or shortened: a text that mentions either
            // word in any case must contain the full name spelled exactly so.
            for (const FilesTransferNamedText& named : filesTransferTexts) {
                const QString text = named.text();
                if (text.contains("Console", Qt::CaseInsensitive) ||
                    text.contains("Quillmere", Qt::CaseInsensitive))
                    QVERIFY2(text.contains("Quillmere Console"), named.name);
            }
        }
    }

    void iconsLoad()
    {
        const FilesTransferDialogIcons& icons = FilesTransferDialogIcons::instance();
        // An icon whose picture cannot be loaded is null.
        for (const SvgIcon* icon : {&icons.filesTransferButton, &icons.removeAction,
                                    &icons.repeatAction, &icons.terminateAction})
            QVERIFY(!icon->isNull());
    }
};

QTEST_MAIN(FilesTransferDialogTextsTest)
#include "tst_files_transfer_dialog_texts.moc"
