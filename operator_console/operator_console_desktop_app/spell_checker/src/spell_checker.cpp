/*
 * Fronts the spell checking of one profile. The word calls ask the implementation for its session
 * each time and fall back when there is none: words count as correct, suggestions are empty, and
 * added or ignored words are dropped. Word iteration and the options page are static and need no
 * session.
 */
#include "spell_checker.h"

#include "impl/spell_checker_config.h"
#include "impl/spell_checker_impl.h"
#include "impl/spell_checker_options_page.h"
#include "impl/spell_checker_session.h"
#include "impl/word_iterator.h"

#include "profile.h"

using spell_checker_impl::SpellCheckerImpl;
using spell_checker_impl::SpellCheckerSession;
using spell_checker_impl::WordIterator;
using spell_checker_impl::WordToken;

SpellChecker::SpellChecker(Profile* profile, QObject* parent)
    : QObject(parent)
    , m_impl(new SpellCheckerImpl(profile, this))
{
    // The message editor finds a profile's checker by this name.
    setObjectName(QStringLiteral("SpellChecker"));
    // Signal to signal: whoever listens to this object needs no access to the implementation.
    connect(m_impl, &SpellCheckerImpl::configured, this, &SpellChecker::configured);
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isEnabled() const
{
    return m_impl->session() != nullptr;
}

bool SpellChecker::isWordCorrect(const QString& word) const
{
    const SpellCheckerSession* session = m_impl->session();
    // The order of the tests matters: the session is used only once it is known to be there. An
    // empty word is correct in any case.
    return !session || word.isEmpty() || session->isWordCorrect(word);
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    const SpellCheckerSession* session = m_impl->session();
    if (!session || word.isEmpty())
        return {};
    return session->suggestions(word);
}

void SpellChecker::addWordToUserDictionary(const QString& word)
{
    // The word goes to the session's own list, which also writes the shared file; without a
    // session it is not stored at all.
    if (SpellCheckerSession* session = m_impl->session(); session && !word.isEmpty())
        session->userDictionary().addWord(word);
}

void SpellChecker::ignoreWord(const QString& word)
{
    if (SpellCheckerSession* session = m_impl->session(); session && !word.isEmpty())
        session->ignoreWord(word);
}

void SpellChecker::showOptionsWidget(Profile* profile)
{
    profile->showOptionsWidget(
        spell_checker_impl::SpellCheckerConfig::staticConfigSectionClassName());
}

OptionsPage* SpellChecker::createOptionsPage(OptionsWidget* optionsWidget)
{
    // The config is registered here as well because the page may be made before any checker
    // exists.
    spell_checker_impl::registerSpellCheckerConfig();
    return new spell_checker_impl::SpellCheckerOptionsPage(optionsWidget);
}

SpellChecker::WordIteratorPtr SpellChecker::createWordIterator(const QString& text,
                                                               int cursorPosition)
{
    return std::make_unique<WordIterator>(text, cursorPosition);
}

bool SpellChecker::hasNextWord(const WordIteratorPtr& iterator)
{
    // A null iterator counts as one at its end, so a loop over hasNextWord() simply does not
    // start.
    return iterator && iterator->hasNext();
}

WordToken SpellChecker::nextWord(const WordIteratorPtr& iterator)
{
    return iterator ? iterator->next() : WordToken::null();
}

void SpellChecker::deleteWordIterator(WordIteratorPtr& iterator)
{
    // Leaves the caller's pointer null, which hasNextWord() and nextWord() both accept afterwards.
    iterator.reset();
}

bool SpellChecker::isWordSeparator(QChar c)
{
    return WordIterator::isSeparator(c);
}
