#pragma once

#include <QPointer>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextMessageEditorSpellChecker;

namespace text_message_editor_gui_impl {

class TextEdit;

// Underlines misspelled words with a red wave, sparing the word being typed
// until typing pauses. Links and e-mail addresses are never checked.
class SpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit SpellCheckHighlighter(TextEdit* textEdit);
    ~SpellCheckHighlighter() override;

    // Not owned; null for none. A new one re-runs the whole document and every
    // configured() of it does again.
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
    TextMessageEditorSpellChecker* spellChecker() const;
    // Highlights the whole document again. The document reports a change of
    // its contents then, which the text edit does not pass on as textChanged():
    // the input pane takes that for typing and would tell the visitor so
    // after every pause.
    void recheck();
    // Checks again only the paragraphs where a word was spared while typed:
    // a long message is not checked whole after every typing pause.
    void recheckSparedWords();

    static QTextCharFormat misspelledWordFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    TextEdit* m_textEdit;
    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    // Start positions of the paragraphs with a spared word.
    QSet<int> m_sparedBlockPositions;
};

} // namespace text_message_editor_gui_impl
