/*
 * Runs the message editor against a fake spell checker and a fake completer and looks at what
 * reaches the text edit. The spelling tests load or type text, read the wave underlines back from
 * the text layouts, and use the fake's run counter to see how much was checked again. A word still
 * being typed is left alone until the typing timer fires, so those tests fire the timer by hand.
 * The completer tests emit its signals and send keys to the text edit. The fakes are passed as
 * plain pointers, and two tests destroy them while the editor still refers to them.
 */
#include "context_menu/context_menu_base.h"
#include "editor_fixture.h"
#include "fake_spelling.h"
#include "impl/context_menu.h"
#include "impl/spell_check_highlighter.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// The words that carry the red wave, in document order.
QStringList underlinedWords(const QTextDocument* document)
{
    // The underlines are looked for in the extra formats of the text layout, where a syntax
    // highlighter puts them, not in the character formats of the document itself. A range counts
    // from the start of its block, so it can be cut straight out of the block's text.
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange& range : ranges) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline &&
                range.format.underlineColor() == QColor(Qt::red))
                words.append(block.text().mid(range.start, range.length));
        }
    }
    return words;
}

// Emits the timer's signal by name, so a test need not wait for the pause. This does not stop the
// timer itself. A failing QVERIFY here marks the test as failed but returns only from this helper,
// not from its caller.
void fireTypingTimer(EditorFixture& f)
{
    QVERIFY(QMetaObject::invokeMethod(f.typingTimer(), "timeout"));
}

// The underlined words, and below them the menu of a right click on "lmap".
QImage spellingPicture(MPalette* palette)
{
    // Declared before the fixture, so that it is destroyed after the editor that holds a pointer
    // to it.
    FakeSpellChecker checker;
    QWidget pane;
    new MPaletteWatcher(palette, &pane);
    pane.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(8, 8, 8, 8);
    EditorFixture f;
    layout->addWidget(f.editor.get());
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("Hello :) the lmap ships tday"));
    pane.resize(300, 60);
    pane.show();
    // One layout pass can change the editor's height and so post another request; three rounds let
    // that come to rest before the height is read below.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The 16 pixels are the upper and lower margin of 8 each, so the pane closes tightly around
    // the editor.
    pane.resize(300, f.editor->height() + 16);
    QImage editorImage = pane.grab().toImage();

    ContextMenuBase menu;
    new MPaletteWatcher(palette, &menu);
    new text_message_editor_gui_impl::ContextMenu(
        HrefToken(HrefTokenType::None, QStringLiteral("lmap"), 13), f.textEdit, &menu);
    menu.adjustSize();
    QImage menuImage = menu.grab().toImage();
    // The layout had made the pane the editor's parent. Detached, the editor belongs to the
    // fixture alone when the locals are destroyed.
    f.editor->setParent(nullptr);

    // At a ratio of 1 the size of an image is its size in real pixels, so both pictures are joined
    // at full resolution.
    editorImage.setDevicePixelRatio(1.0);
    menuImage.setDevicePixelRatio(1.0);
    return oneAboveTheOther(editorImage, menuImage);
}

QImage spellingSheet()
{
    return lightAndDarkSheet(&spellingPicture);
}

} // namespace

class TstSpellCheckHighlighter : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, so the style is in place before any of the
    // editors is created.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void misspelledWordsAreUnderlined()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        // The text is there before the checker, so attaching the checker has to check what is
        // already loaded. The web and mail addresses must stay without a wave; only the two plain
        // misspellings get one.
        f.editor->setText(QStringLiteral(
            "the lmap ships https://lamps.example/x www.lamps.example sale@lamps.example tday"));
        f.editor->setSpellChecker(&checker);
        QCOMPARE(underlinedWords(f.textEdit->document()), (QStringList{"lmap", "tday"}));
    }

    void aLoadedMessageIsCheckedToItsLastWord_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("set") << false;
        QTest::newRow("restored") << true;
    }

    // The last word ends at the cursor, just like a word still being typed, but loaded text has no
    // pause to wait for. Both ways of loading must therefore underline "brsas" without the timer
    // being fired.
    void aLoadedMessageIsCheckedToItsLastWord()
    {
        QFETCH(bool, restore);
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->setText(QStringLiteral("lmap the brsas"));
        if (restore) {
            const TextMessageEditorState state = f.editor->saveState();
            f.editor->clear();
            f.editor->restoreState(state);
        }
        QCOMPARE(underlinedWords(f.textEdit->document()), (QStringList{"lmap", "brsas"}));
    }

    void theWordBeingTypedWaitsForThePause()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        // The line break leaves the cursor in an empty second paragraph, so what is typed next
        // does not touch the loaded words.
        f.editor->setText(QStringLiteral("the lmap\n"));
        QCOMPARE(underlinedWords(f.textEdit->document()), QStringList{"lmap"});

        QTest::keyClicks(f.textEdit, QStringLiteral("brsas"));
        QCOMPARE(underlinedWords(f.textEdit->document()), QStringList{"lmap"});
        // The space finishes "brsas", which is underlined at once, while "sihps" is now the word
        // at the cursor and waits for the timer.
        QTest::keyClicks(f.textEdit, QStringLiteral(" sihps"));
        QCOMPARE(underlinedWords(f.textEdit->document()), (QStringList{"lmap", "brsas"}));

        fireTypingTimer(f);
        QCOMPARE(underlinedWords(f.textEdit->document()), (QStringList{"lmap", "brsas", "sihps"}));
    }

    void thePauseChecksOnlyTheTypedParagraph()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        // 200 line breaks make 200 paragraphs with "lmap" and an empty one at the end, where
        // "brsas" is typed. One token run after the pause shows that the other paragraphs were not
        // checked again, and 200 + 1 = 201 underlines show that they kept theirs.
        f.editor->setText(QStringLiteral("lmap\n").repeated(200));
        QTest::keyClicks(f.textEdit, QStringLiteral("brsas"));
        const int runs = checker.tokenRuns;
        fireTypingTimer(f);
        QCOMPARE(checker.tokenRuns - runs, 1);
        QCOMPARE(underlinedWords(f.textEdit->document()).count(QStringLiteral("brsas")), 1);
        QCOMPARE(underlinedWords(f.textEdit->document()).size(), 201);
    }

    void spellingSwitchedOffRemovesEveryUnderline()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        f.editor->setText(QStringLiteral("lmap\ntday"));
        QCOMPARE(underlinedWords(f.textEdit->document()).size(), 2);
        // The flag alone tells the editor nothing; the signal makes it ask the checker again. The
        // text is not touched, so the waves must go and come back through the signal alone.
        checker.enabled = false;
        emit checker.configured();
        QVERIFY(underlinedWords(f.textEdit->document()).isEmpty());
        checker.enabled = true;
        emit checker.configured();
        QCOMPARE(underlinedWords(f.textEdit->document()).size(), 2);
    }

    void theSameCheckerTwiceRunsOnce()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setText(QStringLiteral("lmap"));
        f.editor->setSpellChecker(&checker);
        const int runs = checker.tokenRuns;
        // Without at least one run the comparisons below would hold even if the checker had never
        // been used.
        QVERIFY(runs > 0);
        f.editor->setSpellChecker(&checker);
        QCOMPARE(checker.tokenRuns, runs);

        // A removed checker is no longer asked.
        f.editor->setSpellChecker(nullptr);
        emit checker.configured();
        QCOMPARE(checker.tokenRuns, runs);
    }

    void aDestroyedCheckerCountsAsNone()
    {
        EditorFixture f;
        auto checker = std::make_unique<FakeSpellChecker>();
        f.editor->setSpellChecker(checker.get());
        // The editor is not told to drop the checker; it has to notice the destruction itself.
        // Loading text and asking for a word must then behave as if no checker had been set.
        checker.reset();
        f.editor->setText(QStringLiteral("lmap"));
        QVERIFY(underlinedWords(f.textEdit->document()).isEmpty());
        QCOMPARE(f.textEdit->wordTokenAt(QPoint(5, 5)), HrefToken());
    }

    void wordTokenUnderAPoint()
    {
        EditorFixture f;
        FakeSpellChecker checker;
        f.editor->setSpellChecker(&checker);
        // Points are turned into characters through the layout, so the editor needs a real size
        // and has to be shown.
        f.editor->resize(400, 200);
        f.editor->show();
        f.editor->setText(QStringLiteral("the lmap\nships brsas"));
        f.textEdit->moveCursor(QTextCursor::Start);
        const QTextBlock second = f.textEdit->document()->findBlockByNumber(1);
        QTextCursor inside(second);
        // In "ships brsas" the word starts at offset 6, so offset 8 lies before its second "s".
        // The extra pixel moves the point off the border between two letters and into that one.
        inside.setPosition(second.position() + 8);
        const QPoint point = f.textEdit->cursorRect(inside).center() + QPoint(1, 0);

        const HrefToken token = f.textEdit->wordTokenAt(point);
        QCOMPARE(token.text(), QStringLiteral("brsas"));
        // The position counts from the start of the document, not of the paragraph: "the lmap" and
        // its break take 9, so the token starts at 9 + 6 = 15.
        QCOMPARE(token.position(), second.position() + 6);

        // Beyond the end of the first line no character lies there.
        QTextCursor end(f.textEdit->document()->firstBlock());
        end.movePosition(QTextCursor::EndOfBlock);
        const QPoint beyond = f.textEdit->cursorRect(end).center() + QPoint(60, 0);
        QVERIFY(f.textEdit->wordTokenAt(beyond).isNull());
    }

    void aCompletionReplacesTheTypedStart()
    {
        EditorFixture f;
        FakeCompleter completer;
        f.editor->setCompleter(&completer);
        f.editor->setText(QStringLiteral("abcdefgh"));
        QTextCursor cursor = f.textEdit->textCursor();
        cursor.setPosition(6);
        f.textEdit->setTextCursor(cursor);
        QCOMPARE(completer.lastCursorPosition, 6);

        // The first argument is where the replaced text starts, and the cursor is where it ends: 3
        // to 6 takes out "def" and keeps "gh". The cursor then stands behind the new text, at 3 +
        // 4 = 7.
        emit completer.complete(3, QStringLiteral("WXYZ"));

        QCOMPARE(f.editor->messageText(), QStringLiteral("abcWXYZgh"));
        QCOMPARE(f.textEdit->textCursor().position(), 7);
    }

    void theCompletersListTakesItsKeys()
    {
        EditorFixture f;
        FakeCompleter completer;
        f.editor->setCompleter(&completer);
        f.editor->setText(QStringLiteral("hel"));
        EditorSignalLog log(f.editor.get());
        // Drops whatever setting the completer and loading the text recorded, so that the list
        // below holds the keys alone.
        completer.calls.clear();
        completer.popupShown = true;
        QTest::keyClick(f.textEdit, Qt::Key_Down);
        QTest::keyClick(f.textEdit, Qt::Key_Up);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QTest::keyClick(f.textEdit, Qt::Key_Tab);
        QTest::keyClick(f.textEdit, Qt::Key_Escape);
        QCOMPARE(completer.calls, (QStringList{"next", "previous", "accept", "accept", "cancel"}));
        // Return and Escape would otherwise send or cancel the message; while the list is shown
        // they must not reach the editor as well.
        QVERIFY(log.only({"send", "cancel"}).isEmpty());
        QCOMPARE(f.editor->messageText(), QStringLiteral("hel"));

        // With the list gone the keys are the editor's again.
        QTest::keyClick(f.textEdit, Qt::Key_Escape);
        QCOMPARE(log.only({"cancel"}), QStringList{"cancel"});
    }

    void aDestroyedCompleterCountsAsNone()
    {
        EditorFixture f;
        auto completer = std::make_unique<FakeCompleter>();
        f.editor->setCompleter(completer.get());
        // A completer with an open list would take the Return key. After its destruction the key
        // has to send the message again.
        completer->popupShown = true;
        completer.reset();
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendOrUpdateMessage);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QCOMPARE(sent.size(), 1);
    }

    void pictures()
    {
        const QString problem = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("editor_spelling.png"), &spellingSheet);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code is included below,
// after the definition.
QTEST_MAIN(TstSpellCheckHighlighter)
#include "tst_spell_check_highlighter.moc"
