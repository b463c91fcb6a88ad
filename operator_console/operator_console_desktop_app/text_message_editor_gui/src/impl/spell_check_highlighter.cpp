/*
 * Underlines misspelled words in the text edit's document, paragraph by paragraph, as Qt's
 * highlighter calls highlightBlock. While the user types, the word at the cursor is spared and its
 * paragraph's position noted; recheckSparedWords later goes over the noted paragraphs. A new or
 * reconfigured spell checker has the whole document checked again.
 */
#include "impl/spell_check_highlighter.h"

#include "html_util/href_token.h"
#include "impl/text_edit.h"
#include "text_message_editor_spell_checker.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace text_message_editor_gui_impl {

SpellCheckHighlighter::SpellCheckHighlighter(TextEdit* textEdit)
    : QSyntaxHighlighter(textEdit->document())
    , m_textEdit(textEdit)
{
    // Owned by the text edit; the document it works on is the text edit's.
    setParent(textEdit);
}

SpellCheckHighlighter::~SpellCheckHighlighter() = default;

QTextCharFormat SpellCheckHighlighter::misspelledWordFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void SpellCheckHighlighter::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    if (m_spellChecker == spellChecker)
        return;
    // Otherwise the old checker's configured signal would go on causing rechecks.
    if (m_spellChecker)
        m_spellChecker->disconnect(this);
    m_spellChecker = spellChecker;
    if (!spellChecker)
        return;
    recheck();
    connect(spellChecker, &TextMessageEditorSpellChecker::configured, this,
            &SpellCheckHighlighter::recheck);
}

void SpellCheckHighlighter::recheck()
{
    // Highlighting changes formats, not text, yet the text edit would report it as a text change;
    // its signals are held back meanwhile.
    const QSignalBlocker blocker(m_textEdit);
    // The full run below notes spared paragraphs afresh, so old positions can go.
    m_sparedBlockPositions.clear();
    rehighlight();
}

void SpellCheckHighlighter::recheckSparedWords()
{
    const QSignalBlocker blocker(m_textEdit);
    // The set is taken out before the loop because highlightBlock may insert into the member while
    // the loop runs.
    const QSet<int> positions = std::exchange(m_sparedBlockPositions, {});
    // A position that shifted since names another paragraph: checking that
    // one again costs a little and changes nothing.
    for (const int position : positions)
        rehighlightBlock(document()->findBlock(position));
}

TextMessageEditorSpellChecker* SpellCheckHighlighter::spellChecker() const
{
    return m_spellChecker;
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    // Returning without setting a format also removes the paragraph's earlier underlines, as Qt
    // starts each run with the formats cleared.
    if (!m_spellChecker || !m_spellChecker->isEnabled())
        return;
    // Relative to this paragraph, like the token positions. With the cursor in another paragraph
    // it is negative or past the text, so no word is spared.
    const int cursorOffset = m_textEdit->textCursor().position() - currentBlock().position();
    const bool isTyping = m_textEdit->isTypingActive();
    const QTextCharFormat misspelled = misspelledWordFormat();
    const QList<HrefToken> tokens = m_spellChecker->wordTokens(text);
    for (const HrefToken& token : tokens) {
        if (token.type() != HrefTokenType::None)
            continue;
        // A half-typed word would flash red.
        if (isTyping && token.position() <= cursorOffset && cursorOffset <= token.endPosition()) {
            // Without this note the word would stay unmarked, even if wrong, until its paragraph
            // happened to be highlighted again. For a word from 4 to 8, cursor offsets 4 and 8
            // still count as touching it.
            m_sparedBlockPositions.insert(currentBlock().position());
            continue;
        }
        if (!m_spellChecker->isWordCorrect(token.text()))
            setFormat(token.position(), int(token.text().size()), misspelled);
    }
}

} // namespace text_message_editor_gui_impl
