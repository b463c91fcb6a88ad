/*
 * Default word lookup, built on the subclass's wordTokens().
 */
#include "text_message_editor_spell_checker.h"

TextMessageEditorSpellChecker::TextMessageEditorSpellChecker(QObject* parent)
    : QObject(parent)
{}

TextMessageEditorSpellChecker::~TextMessageEditorSpellChecker() = default;

HrefToken TextMessageEditorSpellChecker::wordTokenAt(const QString& text, int position) const
{
    for (const HrefToken& token : wordTokens(text)) {
        // Of two tokens that touch at position, the earlier one wins.
        if (token.position() <= position && position <= token.endPosition())
            return token;
    }
    return HrefToken();
}
