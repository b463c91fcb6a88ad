#include "impl/text_message_editor_spell_checker_impl.h"

#include "html_util/href_tokenizer.h"
// The iterator handle of the spell checker is a unique_ptr to this.
#include "impl/word_iterator.h"
#include "profile.h"
#include "spell_checker.h"

namespace input_pane_impl {

namespace {

// The word iterator keeps no difference between a link with a scheme and a
// bare "www" address; the link alone tells.
HrefTokenType linkType(const QString& link)
{
    HrefTokenizer tokenizer;
    const QList<HrefToken> tokens = tokenizer.tokenize(link);
    if (tokens.size() == 1 && tokens.first().type() == HrefTokenType::WwwUrl)
        return HrefTokenType::WwwUrl;
    return HrefTokenType::Url;
}

} // namespace

TextMessageEditorSpellCheckerImpl::TextMessageEditorSpellCheckerImpl(Profile* profile,
                                                                     QObject* parent)
    : TextMessageEditorSpellChecker(parent)
    , m_profile(profile)
    , m_spellChecker(spellCheckerOf(profile))
{
    connect(m_spellChecker, &SpellChecker::configured, this,
            &TextMessageEditorSpellChecker::configured);
}

SpellChecker* TextMessageEditorSpellCheckerImpl::spellCheckerOf(Profile* profile)
{
    const QString name = QStringLiteral("SpellChecker");
    if (auto* found = profile->findChild<SpellChecker*>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto* spellChecker = new SpellChecker(profile, profile);
    spellChecker->setObjectName(name);
    return spellChecker;
}

bool TextMessageEditorSpellCheckerImpl::isEnabled() const
{
    return m_spellChecker->isEnabled();
}

bool TextMessageEditorSpellCheckerImpl::isWordCorrect(const QString& word) const
{
    return m_spellChecker->isWordCorrect(word);
}

QStringList TextMessageEditorSpellCheckerImpl::suggestions(const QString& word) const
{
    return m_spellChecker->suggestions(word);
}

void TextMessageEditorSpellCheckerImpl::addWordToUserDictionary(const QString& word)
{
    m_spellChecker->addWordToUserDictionary(word);
    emit configured();
}

QList<HrefToken> TextMessageEditorSpellCheckerImpl::wordTokens(const QString& text) const
{
    using spell_checker_impl::WordToken;
    QList<HrefToken> tokens;
    SpellChecker::WordIteratorPtr iterator = SpellChecker::createWordIterator(text, 0);
    while (SpellChecker::hasNextWord(iterator)) {
        const WordToken token = SpellChecker::nextWord(iterator);
        const int position = token.range().begin;
        switch (token.kind()) {
        case WordToken::Word:
            tokens.append(HrefToken(HrefTokenType::None, token.text(), position));
            break;
        case WordToken::Link:
            tokens.append(HrefToken(linkType(token.text()), token.text(), position));
            break;
        case WordToken::EmailAddress:
            tokens.append(HrefToken(HrefTokenType::Email, token.text(), position));
            break;
        case WordToken::Separator:
            break;
        }
    }
    SpellChecker::deleteWordIterator(iterator);
    return tokens;
}

void TextMessageEditorSpellCheckerImpl::showOptionsWidget()
{
    SpellChecker::showOptionsWidget(m_profile);
}

void TextMessageEditorSpellCheckerImpl::ignoreWord(const QString& word)
{
    m_spellChecker->ignoreWord(word);
}

bool TextMessageEditorSpellCheckerImpl::isWordSeparator(QChar character) const
{
    return SpellChecker::isWordSeparator(character);
}

} // namespace input_pane_impl
