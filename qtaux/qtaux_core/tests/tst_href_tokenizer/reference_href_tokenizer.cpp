// The link detection as it was before its searches were bounded, kept only
// to compare against: for ordinary texts the tokens must stay the same.
#include "reference_href_tokenizer.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace reference {

// Reads a URL from the front of a text by the generic syntax (scheme, user
// information, host, port, path, query, fragment) and tells how far it reaches.
// Every range is a view into the text given to parse(): the caller keeps that
// text alive while it reads them. A null view is an absent component; an empty
// non-null one is present but empty.
class UrlParser
{
public:
    UrlParser() = default;

    // True when the whole syntax was read; false for an empty candidate or a
    // syntax error. m_url and m_isUrlValid are meaningful after any call.
    bool parse(QStringView input, bool withoutScheme);

    // After a parse, the accessors return views, not copies. m_rest keeps whatever the parser did
    // not consume, and the two candidates keep the pre-scanned query and fragment even when a
    // stray character in the path kept them out of the URL.
    QStringView input() const { return m_input; }
    QStringView rest() const { return m_rest; }
    QStringView queryCandidate() const { return m_queryCandidate; }
    QStringView fragmentCandidate() const { return m_fragmentCandidate; }
    QStringView url() const { return m_url; }
    QStringView scheme() const { return m_scheme; }
    QStringView userName() const { return m_userName; }
    QStringView password() const { return m_password; }
    QStringView host() const { return m_host; }
    QStringView port() const { return m_port; }
    QStringView path() const { return m_path; }
    QStringView query() const { return m_query; }
    QStringView fragment() const { return m_fragment; }
    bool withoutScheme() const { return m_withoutScheme; }
    bool hasAuthority() const { return m_hasAuthority; }
    bool hostIsIPv4() const { return m_hostIsIPv4; }
    bool hostIsIPv6() const { return m_hostIsIPv6; }
    bool hostIsIPvFuture() const { return m_hostIsIPvFuture; }
    bool isUrlValid() const { return m_isUrlValid; }
    bool hasError() const { return m_hasError; }
    QString errorString() const { return m_errorString; }

private:
    // Drops all results of an earlier parse, so one parser object can serve many candidates in
    // turn.
    void reset();
    bool fail(const QString& error);
    void preScanQueryAndFragment();
    bool parseScheme();
    void parseUserInfo();
    bool parseHost();
    bool parseRegisteredName();
    void parsePath();
    bool finish(qsizetype end);
    QStringView take(qsizetype length);

    QStringView m_input;
    // The unread part of the candidate. It stays a view into m_input even when empty, because
    // parse() subtracts the two data pointers to learn how far the URL reaches. Replacing it with
    // a view of other text would break that arithmetic.
    QStringView m_rest;
    QStringView m_queryCandidate;
    QStringView m_fragmentCandidate;
    QStringView m_url;
    QStringView m_scheme;
    QStringView m_userName;
    QStringView m_password;
    QStringView m_host;
    QStringView m_port;
    QStringView m_path;
    QStringView m_query;
    QStringView m_fragment;
    bool m_withoutScheme = false;
    bool m_hasAuthority = false;
    bool m_hostIsIPv4 = false;
    bool m_hostIsIPv6 = false;
    bool m_hostIsIPvFuture = false;
    // Independent of the result of parse(): a URL cut short at a bad port makes parse() return
    // false and can still be valid here.
    bool m_isUrlValid = false;
    bool m_hasError = false;
    QString m_errorString;
};

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Non-ASCII letters and numbers count too, so international host names and paths are read whole.
// The test sees single UTF-16 units: a surrogate half is neither letter nor number and ends the
// run.
bool isLetterOrDigit(QChar c)
{
    if (c.unicode() < 0x80)
        return isAsciiLetter(c) || isDigit(c);
    return c.isLetterOrNumber();
}

bool isUnreserved(QChar c)
{
    return isLetterOrDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}

bool isSubDelim(QChar c)
{
    return QStringView(u"!$&'()*+,;=").contains(c);
}

// Needs both hex digits inside the text, so a truncated "%4" at the end is not a triple.
bool isPctEncodedAt(QStringView text, qsizetype i)
{
    return i + 2 < text.size() && text[i] == u'%' && isHexDigit(text[i + 1]) &&
           isHexDigit(text[i + 2]);
}

// Length of the pchar at i: 1, 3 for a percent triple, 0 for none.
qsizetype pcharLengthAt(QStringView text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    const QChar c = text[i];
    if (isUnreserved(c) || isSubDelim(c) || c == u':' || c == u'@')
        return 1;
    return isPctEncodedAt(text, i) ? 3 : 0;
}

// Index just after the run of pchars that starts at i, or i itself when there is none. The loop
// ends because a length of 0 is false.
qsizetype pcharsFrom(QStringView text, qsizetype i)
{
    while (const qsizetype n = pcharLengthAt(text, i))
        i += n;
    return i;
}

// Length of a dotted IPv4 address at the front of the text (strict dec-octets), 0 for none.
qsizetype ipv4LengthAtFront(QStringView text)
{
    qsizetype i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != u'.')
                return 0;
            ++i;
        }
        const qsizetype start = i;
        int value = 0;
        while (i < text.size() && isDigit(text[i]) && i - start < 4) {
            value = value * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        const qsizetype digits = i - start;
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && text[start] == u'0'))
            return 0;
    }
    return i;
}

bool isIPv4Address(QStringView text)
{
    return text.size() >= 7 && text.size() <= 15 && ipv4LengthAtFront(text) == text.size();
}

// Colon-separated groups of one to four hex digits; an empty text has none.
bool countH16Groups(QStringView text, int& groups)
{
    groups = 0;
    // The empty side of a "::" arrives here, as on the left of "::1", and counts as zero groups.
    // Without this case split() would yield one empty group and the address would be refused.
    if (text.isEmpty())
        return true;
    for (const QStringView group : text.split(u':')) {
        if (group.isEmpty() || group.size() > 4)
            return false;
        for (const QChar c : group) {
            if (!isHexDigit(c))
                return false;
        }
        ++groups;
    }
    return true;
}

bool isIPv6Address(QStringView text)
{
    // Six groups of four digits with their colons take 30 characters and the longest dotted
    // address 15, which makes 45; the shortest address is "::".
    if (text.size() < 2 || text.size() > 45)
        return false;
    int tailGroups = 0;
    const qsizetype lastColon = text.lastIndexOf(u':');
    if (lastColon < 0)
        return false;
    if (text.indexOf(u'.') >= 0) {
        if (!isIPv4Address(text.mid(lastColon + 1)))
            return false;
        tailGroups = 2;
        // Keep a "::" in front of the address, drop a single separating ':'.
        text = text.first(lastColon > 0 && text[lastColon - 1] == u':' ? lastColon + 1 : lastColon);
    }
    const qsizetype gap = text.indexOf(u"::");
    int left = 0;
    int right = 0;
    // Without a gap all eight groups must be written out, a dotted tail counting as two.
    if (gap < 0)
        return countH16Groups(text, left) && left + tailGroups == 8;
    // The search starts one character after the gap, not two, so that ":::" is refused as well.
    if (text.indexOf(u"::", gap + 1) >= 0)
        return false;
    // The gap stands for at least one group, so at most seven may be written: "1:2:3:4:5:6:7::"
    // passes with left at 7 and right at 0.
    return countH16Groups(text.first(gap), left) && countH16Groups(text.mid(gap + 2), right) &&
           left + right + tailGroups <= 7;
}

bool isIPvFuture(QStringView text)
{
    if (text.size() < 4 || text[0] != u'v')
        return false;
    qsizetype i = 1;
    while (i < text.size() && isHexDigit(text[i]))
        ++i;
    if (i == 1 || i >= text.size() || text[i] != u'.')
        return false;
    for (++i; i < text.size(); ++i) {
        if (!isUnreserved(text[i]) && !isSubDelim(text[i]) && text[i] != u':')
            return false;
    }
    return true;
}

// The three non-ASCII characters are full stops that IDNA treats like '.' between labels.
bool isRegisteredNameChar(QChar c)
{
    return isLetterOrDigit(c) || c == u'.' || c == u'\u3002' || c == u'\uFF0E' || c == u'\uFF61' ||
           c == u'-' || c == u'_';
}

} // namespace

void UrlParser::reset()
{
    *this = UrlParser();
}

// Returns false so that a caller can record the error and leave in one statement. It does not move
// m_rest, which still marks where reading stopped.
bool UrlParser::fail(const QString& error)
{
    m_hasError = true;
    m_errorString = error;
    return false;
}

// The length must lie between 0 and the size of m_rest. A length of 0 gives an empty but non-null
// view, which is how "host:" gets a port that is present but empty.
QStringView UrlParser::take(qsizetype length)
{
    const QStringView taken = m_rest.first(length);
    m_rest = m_rest.mid(length);
    return taken;
}

bool UrlParser::parse(QStringView input, bool withoutScheme)
{
    reset();
    m_input = input;
    m_withoutScheme = withoutScheme;

    // Whitespace ends the candidate, so the later steps never meet any.
    qsizetype candidateLength = 0;
    while (candidateLength < input.size() && !input[candidateLength].isSpace())
        ++candidateLength;
    if (candidateLength == 0)
        return false;
    m_rest = input.first(candidateLength);

    preScanQueryAndFragment();
    if (!withoutScheme && !parseScheme())
        return false;

    if (!withoutScheme) {
        if (m_rest.startsWith(u"//")) {
            m_hasAuthority = true;
            m_rest = m_rest.mid(2);
        }
    } else {
        m_hasAuthority = true;
    }

    if (m_hasAuthority) {
        if (!withoutScheme && !m_rest.isEmpty())
            parseUserInfo();
        if (!m_rest.isEmpty() && !parseHost())
            return false;

        bool portTaken = false;
        if (m_rest.startsWith(u':')) {
            qsizetype i = 1;
            int value = 0;
            for (; i < m_rest.size(); ++i) {
                const QChar c = m_rest[i];
                if (isDigit(c)) {
                    value = value * 10 + (c.unicode() - u'0');
                    // Checking after each digit also keeps value from overflowing on a long run of
                    // digits.
                    if (value > 65535) {
                        fail(QStringLiteral("Port value exceeds maximum"));
                        break;
                    }
                } else if (isAsciiLetter(c) || c == u'_' || (c.unicode() >= 0x80 && c.isLetter())) {
                    // A letter right after the digits, as in "a.b:80x", makes the port an error,
                    // while other characters such as ',' just end it and leave the digits as the
                    // port.
                    fail(QStringLiteral("Port not a number"));
                    break;
                } else {
                    break;
                }
            }
            // Tests the shared flag and not just this loop's outcome: a host error that
            // parseHost() left set must also keep the ':' from being consumed.
            if (!m_hasError) {
                take(1);
                m_port = take(i - 1);
                portTaken = true;
            }
        }
        if (!portTaken && m_hasError) {
            finish(m_rest.data() - m_input.data());
            return false;
        }
    }

    parsePath();
    if (m_hasError)
        return false;

    qsizetype end = m_rest.data() - m_input.data();
    if (m_rest.isEmpty()) {
        m_query = m_queryCandidate;
        m_fragment = m_fragmentCandidate;
        // Tests for null, not for empty, so that a bare trailing '?' or '#' still belongs to the
        // URL. The fragment is looked at first because it lies behind the query.
        if (!m_fragment.isNull())
            end = m_fragment.data() + m_fragment.size() - m_input.data();
        else if (!m_query.isNull())
            end = m_query.data() + m_query.size() - m_input.data();
    }
    return finish(end);
}

void UrlParser::preScanQueryAndFragment()
{
    // The loop below runs only in Query or Fragment: with neither '?' nor '#' in the text, i
    // already stands at its end.
    enum State
    {
        Before,
        Query,
        Fragment
    } state = Before;
    const QStringView text = m_rest;
    qsizetype queryBegin = -1;
    qsizetype queryEnd = -1;
    qsizetype fragmentBegin = -1;
    qsizetype fragmentEnd = -1;
    // Before the first '?' or '#' every character passes.
    const qsizetype question = text.indexOf(u'?');
    // Looks for '#' only in front of the first '?', so a hit means that the fragment starts first
    // and there is no query.
    const qsizetype hash = text.first(question < 0 ? text.size() : question).indexOf(u'#');
    qsizetype i = text.size();
    if (hash >= 0) {
        state = Fragment;
        fragmentBegin = fragmentEnd = i = hash + 1;
    } else if (question >= 0) {
        state = Query;
        queryBegin = queryEnd = i = question + 1;
    }
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype n = pcharLengthAt(text, i);
        // Query and fragment may hold '/' and '?' on top of the pchars.
        if (n == 0 && (c == u'/' || c == u'?'))
            n = 1;
        if (n > 0) {
            i += n;
            (state == Query ? queryEnd : fragmentEnd) = i;
        } else if (state == Query && c == u'#') {
            // Only a query can be followed by a fragment; a second '#' ends the scan, so "#b#c"
            // gives the fragment "b".
            state = Fragment;
            fragmentBegin = fragmentEnd = ++i;
        } else {
            break;
        }
    }
    // Cuts at the last accepted character: "?a|b" gives the query "a" and the rest is dropped.
    if (queryBegin >= 0)
        m_queryCandidate = text.sliced(queryBegin, queryEnd - queryBegin);
    if (fragmentBegin >= 0)
        m_fragmentCandidate = text.sliced(fragmentBegin, fragmentEnd - fragmentBegin);
    // Cut at whichever starts first: a '?' inside a fragment ("#/items?id=3")
    // belongs to the fragment, not to a query.
    const qsizetype cut = queryBegin >= 0 ? queryBegin - 1 : fragmentBegin - 1;
    if (cut >= 0)
        m_rest = text.first(cut);
}

bool UrlParser::parseScheme()
{
    // The first colon ends the scheme, and the characters before it are checked afterwards. On
    // failure m_rest is left untouched.
    const qsizetype colon = m_rest.indexOf(u':');
    if (colon < 0)
        return fail(QStringLiteral("Scheme not found"));
    const QStringView scheme = m_rest.first(colon);
    bool valid = !scheme.isEmpty() && isAsciiLetter(scheme[0]);
    for (qsizetype i = 1; valid && i < scheme.size(); ++i) {
        const QChar c = scheme[i];
        valid = isAsciiLetter(c) || isDigit(c) || c == u'+' || c == u'-' || c == u'.';
    }
    if (!valid)
        return fail(QStringLiteral("Scheme contains invalid characters"));
    m_scheme = take(colon);
    take(1);
    return true;
}

void UrlParser::parseUserInfo()
{
    const qsizetype at = m_rest.indexOf(u'@');
    if (at < 0)
        return;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = m_rest[i];
        if (isUnreserved(c) || isSubDelim(c) || c == u':')
            continue;
        // The triple must end before the '@'; the loop's own increment then steps over its last
        // digit.
        if (isPctEncodedAt(m_rest, i) && i + 2 < at) {
            i += 2;
            continue;
        }
        // An '@' further on (in a path) is no user information: the error is
        // dropped at once and the host is read from here.
        fail(QStringLiteral("User info contains invalid characters"));
        m_hasError = false;
        m_errorString.clear();
        return;
    }
    // The first colon separates name and password, so in "me:a:b@h" the password is "a:b". A colon
    // behind the '@' belongs to the port and is left alone.
    const qsizetype colon = m_rest.indexOf(u':');
    if (colon >= 0 && colon < at) {
        m_userName = m_rest.first(colon);
        m_password = m_rest.sliced(colon + 1, at - colon - 1);
    } else {
        m_userName = m_rest.first(at);
    }
    take(at + 1);
}

bool UrlParser::parseHost()
{
    if (m_rest.startsWith(u'[')) {
        const qsizetype close = m_rest.indexOf(u']');
        if (close < 0)
            return fail(QStringLiteral("IPv6 enclosing bracket not found"));
        // The host is stored without its brackets although both are consumed. "[]" gives an empty
        // inner text, which neither address check accepts.
        const QStringView inner = m_rest.sliced(1, close - 1);
        if (isIPv6Address(inner))
            m_hostIsIPv6 = true;
        else if (isIPvFuture(inner))
            m_hostIsIPvFuture = true;
        else
            return fail(QStringLiteral("Invalid IPv6 or IPvFuture"));
        m_host = inner;
        take(close + 1);
        return true;
    }

    // A dotted address directly followed by a letter, a digit or another '.' is the beginning of a
    // name, as in "1.2.3.4.example", and is read as one.
    const qsizetype ipv4Length = ipv4LengthAtFront(m_rest);
    const bool ipv4 =
        ipv4Length > 0 && (ipv4Length == m_rest.size() ||
                           (m_rest[ipv4Length] != u'.' && !isLetterOrDigit(m_rest[ipv4Length])));
    if (!ipv4)
        return parseRegisteredName();

    const QStringView hostStart = m_rest;
    m_host = take(ipv4Length);
    m_hostIsIPv4 = true;
    if (m_rest.isEmpty() || m_rest.startsWith(u'/') || m_rest.startsWith(u':'))
        return true;

    // Something like "1.2.3.4-x" continues as a name.
    m_rest = hostStart;
    const QStringView address = m_host;
    m_host = QStringView();
    m_hostIsIPv4 = false;
    if (parseRegisteredName())
        m_hostIsIPv4 = m_host.size() == address.size();
    // On failure the error stays set and the port step ends the URL before the host.
    return true;
}

bool UrlParser::parseRegisteredName()
{
    qsizetype i = 0;
    while (i < m_rest.size()) {
        if (isRegisteredNameChar(m_rest[i]))
            ++i;
        else if (isPctEncodedAt(m_rest, i))
            i += 3;
        else
            break;
    }
    if (i == 0)
        return true;
    // QUrl has the last word on the name. On failure nothing is consumed, so m_rest still points
    // at the host.
    QUrl url;
    url.setHost(m_rest.first(i).toString(), QUrl::TolerantMode);
    if (!url.isValid())
        return fail(url.errorString());
    m_host = take(i);
    return true;
}

void UrlParser::parsePath()
{
    qsizetype end = 0;
    if (m_hasAuthority) {
        // After an authority the path is either absent or starts with '/'. With a host present,
        // any other character just ends the URL there.
        if (!m_rest.startsWith(u'/')) {
            if (m_host.isEmpty())
                fail(QStringLiteral(
                    "Path after empty authority is empty or doesn't start with '/'"));
            return;
        }
        // Each round takes one '/' and the segment behind it, which may be empty, so "/a//b" is
        // read whole.
        while (end < m_rest.size() && m_rest[end] == u'/')
            end = pcharsFrom(m_rest, end + 1);
    } else if (m_rest.startsWith(u'/')) {
        end = pcharsFrom(m_rest, 1);
        // When the first segment is empty, the path is "/" alone.
        if (end > 1) {
            while (end < m_rest.size() && m_rest[end] == u'/')
                end = pcharsFrom(m_rest, end + 1);
        }
    } else if (pcharLengthAt(m_rest, 0) > 0) {
        end = pcharsFrom(m_rest, 0);
        while (end < m_rest.size() && m_rest[end] == u'/')
            end = pcharsFrom(m_rest, end + 1);
    }
    if (end > 0)
        m_path = take(end);
}

// Takes end as an offset from the start of m_input, not from m_rest. The result is true even when
// QUrl rejects the text, so callers learn about validity from m_isUrlValid, which stays false for
// an empty URL.
bool UrlParser::finish(qsizetype end)
{
    m_url = m_input.first(end);
    if (!m_url.isEmpty())
        m_isUrlValid = QUrl(m_url.toString(), QUrl::TolerantMode).isValid();
    return true;
}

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

// The lazy match stops at the first closing tag, so two anchors on one line stay separate. As '.'
// does not match a line break, the text between the tags has to stay on one line.
const QRegularExpression& anchorRegExp()
{
    static const QRegularExpression re(QStringLiteral(R"(<[Aa]\s[^>]*>.*?</[Aa]>)"));
    return re;
}

// The ends are exclusive, so tokens that merely touch do not overlap.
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
    // On an overlap only i advances, because the same token of `other` may reach into the next one
    // too. With `cleaned` at 0-5, 6-9 and 20-25 and `other` at 3-8, the first two go and the third
    // is kept. This needs both lists sorted and free of overlaps within themselves.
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

// Runs the link patterns over one text in separate passes and merges the results into a single
// ordered list.
class HrefTokenizer
{
public:
    QList<HrefToken> tokenize(const QString& text);

private:
    enum class Expression
    {
        UrlStart,
        Email,
        Anchor,
    };
    QList<HrefToken> tokensOf(Expression expression) const;

    // Bounds how much text the parser sees for each match; a longer URL is cut here.
    static constexpr int MaxUrlCandidateLength = 8192;
    QString m_text;
    QRegularExpression m_urlRegExp = urlStartRegExp();
    QRegularExpression m_emailRegExp = emailRegExp();
    QRegularExpression m_anchorRegExp = anchorRegExp();
    bool m_skipLinksInAnchors = true;
};

QList<HrefToken> HrefTokenizer::tokensOf(Expression expression) const
{
    const QRegularExpression& re = expression == Expression::UrlStart ? m_urlRegExp
                                   : expression == Expression::Email  ? m_emailRegExp
                                                                      : m_anchorRegExp;
    QList<HrefToken> tokens;
    UrlParser parser;
    qsizetype pos = 0;
    while (pos < m_text.size()) {
        // Matches against the whole text from an offset instead of a cut-off piece, so that \b
        // still sees the character before pos.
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
            // Anchor matches serve only as ranges for withoutOverlaps() and do not reach the final
            // list.
            tokens << HrefToken(expression == Expression::Email ? HrefTokenType::Email
                                                                : HrefTokenType::None,
                                match.captured(), int(start));
        }
        // Moves forward by at least one character, so the loop ends whatever the match was.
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
        // Adjacent links get no empty text token between them.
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
        // The size checks come first because either list may run out before the other, and at()
        // must not be called past its end.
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

QList<HrefToken> tokenize(const QString& text)
{
    // A fresh object for each call, so no text is carried over; only the compiled expressions are
    // shared.
    return HrefTokenizer().tokenize(text);
}

} // namespace reference
