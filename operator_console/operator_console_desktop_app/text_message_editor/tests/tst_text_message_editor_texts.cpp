/*
 * Checks the editor's captions in each supported language by calling them through one table of
 * function pointers. The language is global state that the tests switch, so it is set back to
 * English after each of them. Wording is compared only for a few English captions; for the rest it
 * is enough that a translation exists and differs from the English.
 */
#include "internationalization/tr.h"
#include "text_message_editor_texts.h"

#include <QTest>

namespace {

using TextFunction = const QString& (*)();

const QList<QPair<const char*, TextFunction>>& allTexts()
{
    using T = TextMessageEditorTexts;
    // A caption function added to the class is tested only once it is listed here; the name labels
    // its test row.
    static const QList<QPair<const char*, TextFunction>> texts{
        {"sendByEnter", &T::sendByEnter},
        {"sendByCtrlEnter", &T::sendByCtrlEnter},
        {"sendByShiftEnter", &T::sendByShiftEnter},
        {"newLineByEnter", &T::newLineByEnter},
        {"newLineByCtrlEnter", &T::newLineByCtrlEnter},
        {"newLineByShiftEnter", &T::newLineByShiftEnter},
        {"cut", &T::cut},
        {"copy", &T::copy},
        {"paste", &T::paste},
        {"undo", &T::undo},
        {"redo", &T::redo},
        {"selectAll", &T::selectAll},
        {"addWordToUserDictionary", &T::addWordToUserDictionary},
    };
    return texts;
}

// Leaves the language switched. Returns a copy, since the caller compares it with text fetched
// after a further switch.
QString textIn(Tr::LanguageId language, TextFunction text)
{
    Tr::setCurrentLanguageId(language);
    return text();
}

} // namespace

class TextMessageEditorTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row as well, even a failed one.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyText_data()
    {
        QTest::addColumn<TextFunction>("text");
        for (const auto& [name, text] : allTexts())
            QTest::newRow(name) << text;
    }
    void everyText()
    {
        QFETCH(TextFunction, text);
        const QString english = textIn(Tr::English, text);
        QVERIFY(!english.isEmpty());
        for (Tr::LanguageId language :
             {Tr::Russian, Tr::Chinese, Tr::German, Tr::Turkish, Tr::French}) {
            const QString translated = textIn(language, text);
            // A forgotten translation would come back as English, which is why being non-empty is
            // not enough.
            QVERIFY2(!translated.isEmpty() && translated != english,
                     qPrintable(Tr::toLanguageCode(language)));
        }
        // No Hungarian texts: English stands in.
        QCOMPARE(textIn(Tr::Hungarian, text), english);
    }

    void englishWording()
    {
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(TextMessageEditorTexts::newLineByShiftEnter(), "New line by Shift+Enter");
        QCOMPARE(TextMessageEditorTexts::selectAll(), "Select All");
        QCOMPARE(TextMessageEditorTexts::addWordToUserDictionary(), "Add word to user dictionary");
    }
};

// Only strings are tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(TextMessageEditorTextsTest)

#include "tst_text_message_editor_texts.moc"
