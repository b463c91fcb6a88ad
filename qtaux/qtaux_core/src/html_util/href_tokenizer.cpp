#include "html_util/href_tokenizer.h"

#include "url/url_parser.h"

#include <algorithm>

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

QList<HrefToken> HrefTokenizer::tokensOf(Expression expression) const
{
    const QRegularExpression& re = expression == Expression::UrlStart ? m_urlRegExp
                                   : expression == Expression::Email  ? m_emailRegExp
                                                                      : m_anchorRegExp;
    QList<HrefToken> tokens;
    UrlParser parser;
    qsizetype pos = 0;
    while (pos < m_text.size()) {
        const QRegularExpressionMatch match = re.match(m_text, pos);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        qsizetype next = match.capturedEnd();
        if (expression == Expression::UrlStart) {
            const bool withoutScheme = match.capturedStart(1) < 0;
            parser.parse(QStringView(m_text).mid(start, MaxUrlCandidateLength), withoutScheme);
            if (parser.isUrlValid()) {
                tokens << HrefToken(withoutScheme ? HrefTokenType::WwwUrl : HrefTokenType::Url,
                                    parser.url().toString(), int(start));
                next = tokens.last().endPosition();
            }
        } else {
            tokens << HrefToken(expression == Expression::Email ? HrefTokenType::Email
                                                                : HrefTokenType::None,
                                match.captured(), int(start));
        }
        pos = std::max(next, pos + 1);
    }
    return tokens;
}

QList<HrefToken> HrefTokenizer::tokenize(const QString& text)
{
    m_text = text;
    QList<HrefToken> urls = tokensOf(Expression::UrlStart);
    QList<HrefToken> emails = tokensOf(Expression::Email);
    if (m_skipLinksInAnchors)
        urls = withoutOverlaps(urls, tokensOf(Expression::Anchor));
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
