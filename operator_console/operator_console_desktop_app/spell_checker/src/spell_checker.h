#pragma once

#include "impl/word_token.h"

#include <QObject>
#include <QStringList>

#include <memory>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace spell_checker_impl {
class SpellCheckerImpl;
class WordIterator;
} // namespace spell_checker_impl

// Spell checking for one profile. Keep one per profile, as the profile's child
// named "SpellChecker". While checking is off every word is correct.
class SpellChecker : public QObject
{
    Q_OBJECT

public:
    using WordIteratorPtr = std::unique_ptr<spell_checker_impl::WordIterator>;

    SpellChecker(Profile* profile, QObject* parent);
    ~SpellChecker() override;

    bool isEnabled() const;
    bool isWordCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // Neither emits configured(): a caller that wants its text checked again
    // does so itself.
    void addWordToUserDictionary(const QString& word);
    void ignoreWord(const QString& word);

    // Asks the window owning the profile to open the options on this page.
    static void showOptionsWidget(Profile* profile);
    // Owned by the caller; works before any SpellChecker exists.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

    static WordIteratorPtr createWordIterator(const QString& text, int cursorPosition);
    static bool hasNextWord(const WordIteratorPtr& iterator);
    static spell_checker_impl::WordToken nextWord(const WordIteratorPtr& iterator);
    static void deleteWordIterator(WordIteratorPtr& iterator);
    static bool isWordSeparator(QChar c);

signals:
    // The settings or the loaded dictionaries changed: check the text again.
    void configured();

private:
    spell_checker_impl::SpellCheckerImpl* m_impl;
};
