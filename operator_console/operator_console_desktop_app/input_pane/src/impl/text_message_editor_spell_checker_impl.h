#pragma once

#include "text_message_editor_spell_checker.h"

class Profile;
class SpellChecker;

namespace input_pane_impl {

// The editor's spelling through the profile's one spell checker, which every
// input pane of the profile shares and which lives as long as the profile.
class TextMessageEditorSpellCheckerImpl : public TextMessageEditorSpellChecker
{
    Q_OBJECT

public:
    // The profile is not owned and outlives this object.
    TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent);

    // The profile's child "SpellChecker", made when it has none.
    static SpellChecker* spellCheckerOf(Profile* profile);

    bool isEnabled() const override;
    bool isWordCorrect(const QString& word) const override;
    QStringList suggestions(const QString& word) const override;
    // Emits configured(), so that the editor checks its text again.
    void addWordToUserDictionary(const QString& word) override;
    // Words, links and e-mail addresses; the blanks and punctuation between
    // them are no tokens.
    QList<HrefToken> wordTokens(const QString& text) const override;
    void showOptionsWidget() override;
    void ignoreWord(const QString& word) override;
    bool isWordSeparator(QChar character) const override;

private:
    Profile* m_profile;
    SpellChecker* m_spellChecker;
};

} // namespace input_pane_impl
