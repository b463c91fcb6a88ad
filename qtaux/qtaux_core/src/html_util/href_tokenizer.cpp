#include "html_util/href_tokenizer.h"

#include "prime/string_util.h"
#include "url/url_parser.h"

#include <algorithm>
#include <optional>

namespace {

constexpr auto linkOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

const QRegularExpression& urlStartRegExp()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\b(https?|ftp|file|telnet|plumtack)://|\b(ww(?:w|\d))\.)"), linkOptions);
    return re;
}

const QRegularExpression& emailRegExp()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\b(mailto:)?[\w._%+-]+@[\w.-]+\.[\w]{1,16}\b)"), linkOptions);
    return re;
}

const QRegularExpression& anchorRegExp()
{
    static const QRegularExpression re(QStringLiteral(R"(<[Aa]\s[^>]*>.*?</[Aa]>)"));
    return re;
}

bool overlap(const HrefToken& a, const HrefToken& b)
{
    return a.position() < b.endPosition() && b.position() < a.endPosition();
}

// Both lists are ordered by position; tokens of `cleaned` that overlap one of `other` go.
QList<HrefToken> withoutOverlaps(const QList<HrefToken>& cleaned, const QList<HrefToken>& other)
{
    QList<HrefToken> kept;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < cleaned.size() && j < other.size()) {
        if (overlap(cleaned.at(i), other.at(j)))
            ++i;
        else if (cleaned.at(i).position() <= other.at(j).position())
            kept << cleaned.at(i++);
        else
            ++j;
    }
    kept << cleaned.mid(i);
    return kept;
}

} // namespace

HrefTokenizer::HrefTokenizer()
    : m_urlRegExp(urlStartRegExp())
    , m_emailRegExp(emailRegExp())
    , m_anchorRegExp(anchorRegExp())
    , m_skipLinksInAnchors(true)
{}

HrefTokenizer::~HrefTokenizer() = default;

// `subject` is the text with valid UTF-16 (see tokenize()); tokens copy m_text.
QList<HrefToken> HrefTokenizer::tokensOf(Expression expression, const QString& subject) const
{
    const QRegularExpression& re =
        expression == Expression::UrlStart ? m_urlRegExp : m_anchorRegExp;
    QList<HrefToken> tokens;
    UrlParser parser;
    std::optional<UrlScanIndex> index;
    qsizetype checkBudget = UrlCheckAllowance + 4 * subject.size();
    qsizetype pos = 0;
    while (pos < subject.size()) {
        const QRegularExpressionMatch match =
            re.match(subject, pos, QRegularExpression::NormalMatch,
                     QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        qsizetype next = match.capturedEnd();
        if (expression == Expression::UrlStart) {
            if (!index)
                index.emplace(m_text);
            const bool withoutScheme = match.capturedStart(1) < 0;
            parser.parse(QStringView(m_text).mid(start, MaxUrlCandidateLength), withoutScheme,
                         &*index);
            checkBudget -= parser.unitsChecked();
            if (checkBudget < 0)
                break;
            if (parser.isUrlValid()) {
                tokens << HrefToken(withoutScheme ? HrefTokenType::WwwUrl : HrefTokenType::Url,
                                    parser.url().toString(), int(start));
                next = tokens.last().endPosition();
            }
        } else {
            tokens << HrefToken(HrefTokenType::None, m_text.mid(start, match.capturedLength()),
                                int(start));
        }
        pos = std::max(next, pos + 1);
    }
    return tokens;
}

// The e-mail expression runs only on a window around each '@' (every match
// holds exactly one), so a long run of local-part characters is not read again
// from every word boundary in it. A match that touches an edge where the
// reach cut the window may be the tail or the head of a longer run: it is not
// an address that the text holds, so that text stays plain.
QList<HrefToken> HrefTokenizer::emailTokens(const QString& subject) const
{
    QList<HrefToken> tokens;
    const qsizetype size = subject.size();
    // Windows never split a surrogate pair: the expression skips its UTF-16 check.
    auto splitsPair = [&](qsizetype i) {
        return i > 0 && i < size && subject[i].isLowSurrogate() && subject[i - 1].isHighSurrogate();
    };
    qsizetype pos = 0;
    qsizetype previousAt = -1;
    for (qsizetype at = subject.indexOf(u'@'); at >= 0;
         previousAt = at, at = subject.indexOf(u'@', at + 1)) {
        // Neither the local part nor the domain holds an '@'.
        qsizetype from = std::max({pos, previousAt + 1, at - MaxEmailReach});
        const bool cutBefore = from == at - MaxEmailReach && from > 0;
        if (from > pos && splitsPair(from))
            --from;
        if (from >= at)
            continue;
        qsizetype begin = from > 0 ? from - 1 : 0; // one character before, for \b
        if (splitsPair(begin))
            --begin;
        const qsizetype nextAt = subject.indexOf(u'@', at + 1);
        const qsizetype reachEnd = at + 1 + MaxEmailReach;
        qsizetype end = std::min(reachEnd, nextAt < 0 ? size : nextAt);
        const bool cutAfter = end == reachEnd && end < size;
        if (end < size)
            ++end; // one character after, for \b
        if (splitsPair(end))
            ++end;
        const QRegularExpressionMatch match = m_emailRegExp.match(
            QStringView(subject).sliced(begin, end - begin), from - begin,
            QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
        // A match that starts after this '@' belongs to the next one's window.
        if (!match.hasMatch() || begin + match.capturedStart() >= at)
            continue;
        const qsizetype start = begin + match.capturedStart();
        if ((cutBefore && start <= from) ||
            (cutAfter && start + match.capturedLength() >= reachEnd))
            continue;
        tokens << HrefToken(HrefTokenType::Email, m_text.mid(start, match.capturedLength()),
                            int(start));
        pos = start + match.capturedLength();
    }
    return tokens;
}

QList<HrefToken> HrefTokenizer::tokenize(const QString& text)
{
    m_text = text;
    // The expressions are told not to check the text for valid UTF-16: that
    // check reads the whole rest of the text on every search. So stray
    // surrogates become U+FFFD in what they search (same length, same places).
    const QString subject = StringUtil::withValidUtf16(text);
    QList<HrefToken> urls = tokensOf(Expression::UrlStart, subject);
    QList<HrefToken> emails = emailTokens(subject);
    if (m_skipLinksInAnchors)
        urls = withoutOverlaps(urls, tokensOf(Expression::Anchor, subject));
    // An e-mail address inside a URL (user information) is part of that URL.
    emails = withoutOverlaps(emails, urls);

    QList<HrefToken> tokens;
    int previousEnd = 0;
    auto append = [&](const HrefToken& token) {
        if (token.position() > previousEnd)
            tokens << HrefToken(HrefTokenType::None,
                                m_text.mid(previousEnd, token.position() - previousEnd),
                                previousEnd);
        tokens << token;
        previousEnd = token.endPosition();
    };
    qsizetype u = 0;
    qsizetype e = 0;
    while (u < urls.size() || e < emails.size()) {
        if (u == urls.size() ||
            (e < emails.size() && emails.at(e).position() <= urls.at(u).position()))
            append(emails.at(e++));
        else
            append(urls.at(u++));
    }
    if (previousEnd < m_text.size())
        tokens << HrefToken(HrefTokenType::None, m_text.mid(previousEnd), previousEnd);
    return tokens;
}
