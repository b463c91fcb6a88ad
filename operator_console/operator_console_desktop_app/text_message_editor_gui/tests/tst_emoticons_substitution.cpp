/*
 * Checks when typed codes and emoji become emoticon objects and when they turn back into text.
 * Most tests edit through an Editor whose undo stack makes the substitutions, then compare the
 * text, undo, and ask copyFollows() whether the history still follows the document. Two tests fill
 * the document unrecorded and call substituteEmoticonsInChange() directly, to read the planned
 * substitutions without applying them. The "/nosmile" and "/smile" switches act on the text after
 * them, so an edit near the start can change objects further on.
 */
#include "impl/emoticons_substitute_undo_command.h"
#include "impl/text_delete_undo_command.h"
#include "object_format.h"
#include "text_message_editor_view_config.h"
#include "undo_stack_editor.h"

#include <QTest>
#include <QTextBlock>

#include <memory>

using text_message_editor_gui_impl::EmoticonsSubstituteUndoCommand;
using text_message_editor_gui_impl::EmoticonSubstitution;
using text_message_editor_gui_impl::TextDeleteUndoCommand;

namespace {

// Emoticon objects written as "[code]".
QString shown(const Editor& editor)
{
    // Walks the fragments because the plain text shows the same character for every object; the
    // code is kept in the object's format. Paragraphs are joined without a separator.
    QString result;
    for (QTextBlock block = editor.edit.document()->begin(); block.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().objectType() == EmoticonTextUtil::ObjectType)
                result += QStringLiteral("[%1]").arg(
                    fragment.charFormat().stringProperty(EmoticonTextUtil::SymbolicTextProperty));
            else
                result += fragment.text();
        }
    }
    return result;
}

// Settings with symbolic emoticons off: emoji characters become objects, while codes such as ":)"
// stay text. A test declares it before its Editor, which keeps a pointer to it.
class WordModeViewConfig : public TextMessageEditorViewConfig
{
public:
    WordModeViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    {}
    EnterKeyBehavior enterKeyBehavior() const override { return EnterKeyBehavior(); }
    QFont font() const override { return {}; }
    QFont defaultFont() const override { return {}; }
    Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
    void setLayoutDirection(Qt::LayoutDirection) override {}
    bool isSymbolicEmoticonsUsed() const override { return false; }
    bool isFilesAndImagesAccepted() const override { return true; }
};

} // namespace

class EmoticonsSubstitutionTest : public QObject
{
    Q_OBJECT

private slots:
    void lastCharacterOfACode()
    {
        Editor editor;
        editor.type("hi :");
        QCOMPARE(shown(editor), "hi :");
        editor.type(")");
        QCOMPARE(shown(editor), "hi [:)]");
        QVERIFY(editor.copyFollows());
        // One undo takes back the typed ")" together with the object it completed, so the text
        // returns to "hi :" and not to "hi :)".
        editor.undo();
        QCOMPARE(shown(editor), "hi :");
        QVERIFY(editor.copyFollows());
        editor.redo();
        QCOMPARE(shown(editor), "hi [:)]");
        QVERIFY(editor.copyFollows());
    }

    void switchingOffAndOn()
    {
        Editor editor;
        editor.type(":) :)");
        QCOMPARE(shown(editor), "[:)] [:)]");
        editor.moveTo(0);
        // Typed in front of two finished objects: once the switch is complete, both must turn back
        // into their codes.
        editor.type("/nosmile ");
        QCOMPARE(shown(editor), "/nosmile :) :)");
        QVERIFY(editor.copyFollows());

        // characterCount() includes the closing paragraph separator, so one less is the end of the
        // text.
        editor.moveTo(editor.edit.document()->characterCount() - 1);
        // The first ":(" still stands under "/nosmile" and stays text; the one after "/smile"
        // becomes an object. The earlier codes are not touched by the later switch.
        editor.type(" :( /smile :(");
        QCOMPARE(shown(editor), "/nosmile :) :) :( /smile [:(]");
        QVERIFY(editor.copyFollows());
    }

    // One blank both ends a switch and starts the next; typing before both
    // must see the second one too.
    void adjacentSwitches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedAtTheStart");
        QTest::addColumn<QString>("expected");
        QTest::newRow("off then on") << "/nosmile /smile :)"
                                     << ""
                                     << "/nosmile /smile [:)]";
        QTest::newRow("on then off") << "/smile /nosmile :)"
                                     << ""
                                     << "/smile /nosmile :)";
        // The insertion at 0 lies before both switches. If the scan missed "/smile", the code at
        // the end would lose its object.
        QTest::newRow("typing before both") << "/nosmile /smile :)"
                                            << "a "
                                            << "a /nosmile /smile [:)]";
    }
    void adjacentSwitches()
    {
        QFETCH(QString, typed);
        QFETCH(QString, typedAtTheStart);
        QFETCH(QString, expected);
        Editor editor;
        editor.type(typed);
        editor.moveTo(0);
        editor.type(typedAtTheStart);
        QCOMPARE(shown(editor), expected);
        QVERIFY(editor.copyFollows());
    }

    // Plans the substitution at the end of a prepared text without recording it.
    void switchRightAfterAnObject_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("toObject");
        QTest::newRow("/smile") << "/smile" << 1;
        // Switches are case-sensitive: "/Smile" is plain text, so "/nosmile" still holds and
        // nothing is planned.
        QTest::newRow("/Smile") << "/Smile" << 0;
    }
    void switchRightAfterAnObject()
    {
        QFETCH(QString, word);
        QFETCH(int, toObject);
        Editor editor;
        // Unrecorded, so that the history makes no substitutions while the text is built. The
        // object stands at 10, the word follows at 11 without a blank, and ":)" is at 18.
        editor.unrecorded([&] {
            QTextCursor cursor(editor.edit.document());
            cursor.insertText("/nosmile x");
            cursor.insertText(QString(testObjectChar), testObjectFormat("smile"));
            cursor.insertText(word + " :)");
        });
        const int end = editor.edit.document()->characterCount() - 1;
        // Serves only as the parent that the planned command needs; it is not pushed to the stack.
        // It must live as long as the command is read.
        TextDeleteUndoCommand parent(&editor.stack, 0, 0);
        EmoticonsSubstituteUndoCommand* command =
            EmoticonsSubstituteUndoCommand::substituteEmoticonsInChange(&editor.stack, end, end,
                                                                        &parent);
        int planned = 0;
        // The result is null when there is nothing to substitute, and planned then stays 0.
        if (command) {
            for (const EmoticonSubstitution& substitution : command->substitutions())
                planned += substitution.toObject && substitution.text == ":)";
        }
        QCOMPARE(planned, toObject);
    }

    void joiningACodeByDeletion()
    {
        Editor editor;
        editor.type("a : ) b");
        QCOMPARE(shown(editor), "a : ) b");
        // Position 4 is just before ")", so Backspace removes the blank at 3 and joins ":" and ")"
        // into a code. One undo brings back both the blank and the two characters.
        editor.moveTo(4);
        editor.press(Qt::Key_Backspace);
        QCOMPARE(shown(editor), "a [:)] b");
        QVERIFY(editor.copyFollows());
        editor.undo();
        QCOMPARE(shown(editor), "a : ) b");
        QVERIFY(editor.copyFollows());
    }

    void wordModeMatchesAnywhereInTheWord()
    {
        WordModeViewConfig viewConfig;
        Editor editor(&viewConfig);
        // Positions count UTF-16 units and each emoji takes two: they stand at 2, 6 and 10, with
        // the blank that ends the first word at 8.
        const QString text = QString::fromUtf8("ab\U0001F600cd\U0001F609 x\U0001F600 :)");
        editor.unrecorded([&] { editor.edit.setPlainText(text); });
        TextDeleteUndoCommand parent(&editor.stack, 0, 0);
        // A change inside the first word, before both of its emoji.
        EmoticonsSubstituteUndoCommand* command =
            EmoticonsSubstituteUndoCommand::substituteEmoticonsInChange(&editor.stack, 1, 1,
                                                                        &parent);
        QVERIFY(command);
        QStringList planned;
        for (const EmoticonSubstitution& substitution : command->substitutions())
            planned.append(QStringLiteral("%1 %2")
                               .arg(substitution.m_position)
                               .arg(substitution.text == text.mid(substitution.m_position, 2)));
        // Both emoji of the changed word are planned, though neither touches the change at 1. The
        // one at 10 is in another word and left out. The second number is 1 when the
        // substitution's text equals the two units at its position.
        QCOMPARE(planned, QStringList({"2 1", "6 1"}));
    }

    void programmaticInsertInWordMode()
    {
        WordModeViewConfig viewConfig;
        Editor editor(&viewConfig);
        editor.stack.setProgrammaticInsert(true);
        editor.edit.textCursor().insertText(QString::fromUtf8("ab\U0001F600 :)"));
        editor.stack.setProgrammaticInsert(false);
        // The emoji's two units become one object character, so the text gets shorter, while ":)"
        // stays as typed in this mode.
        QCOMPARE(editor.text(), QString("ab") + testObjectChar + " :)");
        QVERIFY(editor.copyFollows());
        // The insertion and its substitution are one step, so a single undo empties the text.
        editor.undo();
        QCOMPARE(editor.text(), "");
    }
};

QTEST_MAIN(EmoticonsSubstitutionTest)

#include "tst_emoticons_substitution.moc"
