/*
 * Checks the editor's actions and its context menu against a live text edit, the real clipboard
 * and a fake spell checker. Some tests read which actions are enabled after typing, selecting or
 * copying; others trigger them and look at the message and its history. The menu tests either send
 * a context menu event to the viewport or build a ContextMenu directly for a chosen word. Rows are
 * found by their place, so the order of actions and of menu rows is part of what is checked.
 */
#include "context_menu/context_menu_base.h"
#include "editor_fixture.h"
#include "fake_spelling.h"
#include "impl/abstract_action.h"
#include "impl/context_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

using text_message_editor_gui_impl::ContextMenu;

namespace {

// Makes one action of each kind from 0 to 5, so an index into actions is also the kind. They are
// created with an owner apart from the editor; declare this after the fixture so that it goes
// first.
struct EditorActions
{
    explicit EditorActions(TextMessageEditor* editor)
    {
        for (int kind = 0; kind <= 5; ++kind)
            actions.append(editor->createAction(kind, &owner));
    }

    // One letter per action in the kinds' order (Cut, Copy, Paste, Undo, Redo,
    // Select All), a capital while it is enabled.
    QString enabledState() const
    {
        QString state;
        for (int i = 0; i < actions.size(); ++i) {
            // Cut and Copy share the letter C and are told apart by place: "cCpurS" would mean
            // that Copy is enabled and Cut is not.
            const QChar letter = QStringLiteral("CCPURS").at(i);
            state += actions.at(i)->isEnabled() ? letter : letter.toLower();
        }
        return state;
    }

    QObject owner;
    QList<QAction*> actions;
};

// The menu's rows: texts, "-" for a separator.
QStringList menuRows(const QMenu* menu)
{
    QStringList rows;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions)
        rows.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return rows;
}

// Eight rows, so the rows for a misspelled word begin at index 8 with their separator.
const QStringList standardRows{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All"};

// The centre of the character at a document position, in viewport coordinates.
QPoint pointAt(const QTextEdit* textEdit, int position)
{
    QTextCursor cursor(textEdit->document());
    cursor.setPosition(position);
    // cursorRect() is the thin caret in front of the character; two pixels to the right put the
    // point on the character itself.
    return textEdit->cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

class TstEditorActions : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The clipboard is shared, so text left by one test
    // would enable Paste in the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void actionsFollowTheTextEdit()
    {
        EditorFixture f;
        EditorActions a(f.editor.get());
        // Cut, Copy, Paste, Undo, Redo, Select All.
        QCOMPARE(a.enabledState(), QStringLiteral("ccpurS"));

        QTest::keyClicks(f.textEdit, QStringLiteral("lamp"));
        // Typing alone enables Undo; Cut and Copy wait for a selection, and Paste for something on
        // the clipboard.
        QCOMPARE(a.enabledState(), QStringLiteral("ccpUrS"));
        f.select(0, 2);
        QCOMPARE(a.enabledState(), QStringLiteral("CCpUrS"));

        QGuiApplication::clipboard()->setText(QStringLiteral("text"));
        QCOMPARE(a.enabledState(), QStringLiteral("CCPUrS"));

        // A disabled text edit turns all six off, even Select All. Enabling it brings back the
        // earlier state, since the selection, history and clipboard have not changed.
        f.textEdit->setEnabled(false);
        QCOMPARE(a.enabledState(), QStringLiteral("ccpurs"));
        f.textEdit->setEnabled(true);
        QCOMPARE(a.enabledState(), QStringLiteral("CCPUrS"));

        f.editor->undo();
        // Characters 3 and 4 are Undo and Redo. One undo leaves nothing more to undo, so the four
        // typed letters were a single step.
        QCOMPARE(a.enabledState().mid(3, 2), QStringLiteral("uR"));
        // clear() drops the history in both directions: the redo that was just available is gone
        // as well.
        f.editor->clear();
        QCOMPARE(a.enabledState().mid(3, 2), QStringLiteral("ur"));
    }

    void pasteFollowsTheClipboard_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("picture") << QStringLiteral("picture");
        QTest::newRow("file") << QStringLiteral("file");
    }

    void pasteFollowsTheClipboard()
    {
        QFETCH(QString, content);
        EditorFixture f;
        EditorActions a(f.editor.get());
        // Made before the clipboard gets its content, so the action has to follow the change and
        // not just read the state at creation. The picture and the file count because the
        // fixture's settings accept files and images.
        QAction* paste = a.actions.at(2);
        QVERIFY(!paste->isEnabled());
        auto* data = new QMimeData;
        if (content == "text")
            data->setText(QStringLiteral("text"));
        else if (content == "picture")
            data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
        else
            data->setUrls({QUrl::fromLocalFile(QCoreApplication::applicationFilePath())});
        // The clipboard takes ownership of data, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(paste->isEnabled());
        QGuiApplication::clipboard()->clear();
        QVERIFY(!paste->isEnabled());
    }

    void shortcutsAreThePlatformsAndStayWithTheEditor()
    {
        EditorFixture f;
        EditorActions a(f.editor.get());
        const QKeySequence::StandardKey keys[] = {QKeySequence::Cut,   QKeySequence::Copy,
                                                  QKeySequence::Paste, QKeySequence::Undo,
                                                  QKeySequence::Redo,  QKeySequence::SelectAll};
        for (int i = 0; i < 6; ++i) {
            // The first binding of the platform counts; value(0) gives an empty sequence where the
            // platform has none.
            QCOMPARE(a.actions.at(i)->shortcut(), QKeySequence::keyBindings(keys[i]).value(0));
            // With this context a shortcut works only while the focus is in the widget or one of
            // its children, so it does not reach other parts of the window.
            QCOMPARE(a.actions.at(i)->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        }
        // The comparison above would also pass with two empty sequences, so Redo is checked to
        // have a shortcut at all.
        QVERIFY(!a.actions.at(4)->shortcut().isEmpty());
        // Kinds end at 5; a number beyond gives null and no action.
        QCOMPARE(f.editor->createAction(6, &a.owner), nullptr);
    }

    void triggeredActionsRunOnTheEditorsHistory()
    {
        EditorFixture f;
        EditorActions a(f.editor.get());
        QTest::keyClicks(f.textEdit, QStringLiteral("lamp"));
        // By index: Select All (5), Cut (0), Undo (3), Redo (4), Paste (2). The message goes from
        // "lamp" to empty, back to "lamp", to empty again by redoing the cut, and is filled again
        // from the clipboard.
        a.actions.at(5)->trigger();
        QCOMPARE(f.editor->selectedText(), QStringLiteral("lamp"));
        a.actions.at(0)->trigger();
        QVERIFY(f.editor->isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("lamp"));
        a.actions.at(3)->trigger();
        QCOMPARE(f.editor->messageText(), QStringLiteral("lamp"));
        a.actions.at(4)->trigger();
        QVERIFY(f.editor->isEmpty());
        a.actions.at(2)->trigger();
        QCOMPARE(f.editor->messageText(), QStringLiteral("lamp"));
    }

    void actionsOfAGoneEditorDoNothing()
    {
        EditorFixture f;
        auto* owner = new QObject;
        QAction* selectAll = f.editor->createAction(5, owner);
        // The action has its own owner and outlives the editor, so it must notice the loss itself.
        // From here on f.textEdit is dangling and must not be used.
        f.editor.reset();
        QVERIFY(!selectAll->isEnabled());
        selectAll->trigger();
        delete owner;
    }

    void menuRowsOverAWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("spellingOn");
        QTest::addColumn<QStringList>("spellingRows");

        // The words start at 0, 4, 9 and 27, so the positions 5, 1, 12 and 30 fall inside "lmap",
        // "the", the link and the address.
        const QString text = QStringLiteral("the lmap https://l.example sale@l.example");
        const QStringList lmapRows{"-", "Add word to user dictionary", "lamp", "limp"};
        QTest::newRow("misspelled word") << text << 5 << true << lmapRows;
        QTest::newRow("correct word") << text << 1 << true << QStringList();
        QTest::newRow("link") << text << 12 << true << QStringList();
        QTest::newRow("e-mail address") << text << 30 << true << QStringList();
        QTest::newRow("spelling off") << text << 5 << false << QStringList();
    }

    void menuRowsOverAWord()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(bool, spellingOn);
        QFETCH(QStringList, spellingRows);
        EditorFixture f;
        FakeSpellChecker checker;
        checker.enabled = spellingOn;
        f.editor->setSpellChecker(&checker);
        f.editor->resize(500, 100);
        f.editor->show();
        f.editor->setText(text);

        // The point depends on the layout, so it is taken only after the editor has its size and
        // its text.
        const QPoint point = pointAt(f.textEdit, position);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                f.textEdit->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(f.textEdit->viewport(), &event);
        // The menu is a child of the text edit. The unique_ptr deletes it first, which also
        // removes it from its parent, so it is not deleted twice.
        const std::unique_ptr<ContextMenuBase> menu(f.textEdit->findChild<ContextMenuBase*>());
        QVERIFY(menu);
        QCOMPARE(menuRows(menu.get()), standardRows + spellingRows);
    }

    void aClickBeyondALinesEndGivesNoWord()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->resize(500, 100);
        f.editor->show();
        f.editor->setText(QStringLiteral("lmap"));
        // Position 4 is the end of "lmap"; 80 pixels further right is empty space on the same
        // line, where the nearest word must not be taken.
        const QPoint beyond = pointAt(f.textEdit, 4) + QPoint(80, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, beyond,
                                f.textEdit->viewport()->mapToGlobal(beyond));
        QCoreApplication::sendEvent(f.textEdit->viewport(), &event);
        const std::unique_ptr<ContextMenuBase> menu(f.textEdit->findChild<ContextMenuBase*>());
        QVERIFY(menu);
        QCOMPARE(menuRows(menu.get()), standardRows);
    }

    void aSuggestionReplacesTheClickedWord()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->setText(QStringLiteral("a lmap ships today"));
        // Puts the caret away from the word, so the later check at 6 shows that the replacement
        // moved it.
        f.textEdit->moveCursor(QTextCursor::End);
        ContextMenuBase menu;
        new ContextMenu(HrefToken(HrefTokenType::None, QStringLiteral("lmap"), 2), f.textEdit,
                        &menu);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.last()->text(), QStringLiteral("limp"));
        // The suggestions are the last rows, "lamp" and then "limp", so the last but one is
        // "lamp".
        actions.at(actions.size() - 2)->trigger();
        QCOMPARE(f.editor->messageText(), QStringLiteral("a lamp ships today"));
        // The caret lands behind the new word: start 2 plus 4 letters. A single undo then brings
        // the old word back.
        QCOMPARE(f.textEdit->textCursor().position(), 6);
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("a lmap ships today"));
    }

    void aSuggestionForAWordThatMovedChangesNothing()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->setText(QStringLiteral("a lmap"));
        ContextMenuBase menu;
        new ContextMenu(HrefToken(HrefTokenType::None, QStringLiteral("lmap"), 2), f.textEdit,
                        &menu);
        // The menu still holds position 2, but the word now starts at 0. The text at the
        // remembered place no longer matches, so the suggestion must leave the message alone.
        f.editor->setText(QStringLiteral("lmap"));
        menu.actions().last()->trigger();
        QCOMPARE(f.editor->messageText(), QStringLiteral("lmap"));
    }

    void addingTheWordHighlightsAgainAtOnce()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->setText(QStringLiteral("lmap"));
        // A syntax highlighter keeps its formats in the block's layout and not in the document, so
        // they are read there. Any format counts as underlined.
        auto underlined = [&] {
            return !f.textEdit->document()->firstBlock().layout()->formats().isEmpty();
        };
        QVERIFY(underlined());
        ContextMenuBase menu;
        new ContextMenu(HrefToken(HrefTokenType::None, QStringLiteral("lmap"), 0), f.textEdit,
                        &menu);
        const QList<QAction*> actions = menu.actions();
        // Index 8 is the separator after the standard rows and 9 is the row that adds the word.
        QAction* addWord = actions.at(standardRows.size() + 1);
        QCOMPARE(addWord->text(), QStringLiteral("Add word to user dictionary"));
        addWord->trigger();
        QVERIFY(checker.known.contains(QStringLiteral("lmap")));
        QVERIFY(!underlined());
    }
};

QTEST_MAIN(TstEditorActions)
#include "tst_editor_actions.moc"
