/*
 * Turns markup into plain text in one forward scan. HtmlScanner hands the stretches between "<"
 * and "&" to PlainTextWriter and lets readMarkup or readReference deal with those two characters.
 * The writer alone decides on blanks and line breaks, and keeps that state from one piece of text
 * to the next. A text document is built only for a named reference that is neither among the
 * common ones nor kept from before.
 */
#include "impl/html_plain_text.h"

#include <QHash>
#include <QStringView>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace text_message_pane_impl {

namespace {

// No element or entity name the text document knows is longer.
constexpr qsizetype maxNameLength = 32;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHtmlSpace(QChar c)
{
    // The no-break space is not among these, so a decoded "&nbsp;" is kept as a character and not
    // folded into a blank.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The elements that start a block of their own in a text document.
bool isBlockElement(QStringView name)
{
    // Names are in lower case, as readMarkup passes them. The array size must match the list:
    // spare slots would be empty views and match the empty name that readMarkup uses for "<!...>"
    // and overlong names.
    static constexpr std::array<QStringView, 26> names = {
        u"address", u"blockquote", u"body", u"br",    u"center", u"dd", u"div", u"dl",   u"dt",
        u"h1",      u"h2",         u"h3",   u"h4",    u"h5",     u"h6", u"hr",  u"html", u"li",
        u"ol",      u"p",          u"pre",  u"table", u"td",     u"th", u"tr",  u"ul",
    };
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose contents the text document does not show.
bool isHiddenElement(QStringView name)
{
    return name == u"head" || name == u"script" || name == u"style" || name == u"title";
}

// A named reference as the text document reads it; an unknown one stays as
// it is. The few names that occur are kept.
QString decodedNamedReference(QStringView reference)
{
    if (reference == u"&amp;")
        return QStringLiteral("&");
    if (reference == u"&lt;")
        return QStringLiteral("<");
    if (reference == u"&gt;")
        return QStringLiteral(">");
    if (reference == u"&quot;")
        return QStringLiteral("\"");
    // Must be handled here, since toPlainText() below turns a no-break space into an ordinary
    // blank.
    if (reference == u"&nbsp;")
        return QString(QChar::Nbsp);
    // Shared by all calls without a lock, so they must come from one thread. Once 256 entries are
    // kept, a further new name costs a text document each time.
    static QHash<QString, QString> decoded;
    constexpr qsizetype maxDecodedKept = 256;
    const QString key = reference.toString();
    const auto found = decoded.constFind(key);
    if (found != decoded.constEnd())
        return found.value();
    QTextDocument document;
    document.setHtml(key);
    QString text = document.toPlainText();
    if (decoded.size() < maxDecodedKept)
        decoded.insert(key, text);
    return text;
}

class PlainTextWriter
{
public:
    explicit PlainTextWriter(qsizetype capacity) { m_text.reserve(capacity); }

    // White space is only noted here and written as one blank before the next visible character.
    // The note outlasts the call, so "a <b> b</b>" gives "a b", while blanks at the start or end
    // of a block vanish.
    void append(QStringView text)
    {
        for (const QChar c : text) {
            if (isHtmlSpace(c)) {
                m_pendingSpace = true;
                continue;
            }
            if (m_pendingSpace && !m_atBlockStart)
                m_text += u' ';
            m_pendingSpace = false;
            m_atBlockStart = false;
            m_text += c;
        }
    }

    // Breaks in a row count once, so "a<br><br>b" gives "a\nb". Nothing is written before the
    // first text, but a closing tag after text does leave its newline: "<div>a</div>" gives "a\n".
    void breakBlock()
    {
        if (!m_text.isEmpty() && !m_atBlockStart)
            m_text += u'\n';
        m_atBlockStart = true;
        m_pendingSpace = false;
    }

    QString take() { return std::move(m_text); }

private:
    QString m_text;
    bool m_pendingSpace = false;
    bool m_atBlockStart = true;
};

// Good for a single run(): the position is not reset and the writer's text is moved out. The
// markup is held by reference and must outlive the scanner.
class HtmlScanner
{
public:
    explicit HtmlScanner(const QString& html)
        : m_html(html)
        , m_writer(html.size())
    {}

    QString run()
    {
        const qsizetype n = m_html.size();
        qsizetype textStart = 0;
        while (m_at < n) {
            const QChar c = m_html.at(m_at);
            if (c != u'<' && c != u'&') {
                ++m_at;
                continue;
            }
            // Text before the markup goes out first to keep the order. The handler called next
            // must move m_at forward, or the loop would not end.
            m_writer.append(QStringView(m_html).mid(textStart, m_at - textStart));
            if (c == u'<')
                readMarkup();
            else
                readReference();
            textStart = m_at;
        }
        m_writer.append(QStringView(m_html).mid(textStart));
        return m_writer.take();
    }

private:
    // At "<": a comment, a tag, or a plain less-than sign.
    void readMarkup()
    {
        const qsizetype n = m_html.size();
        if (QStringView(m_html).mid(m_at, 4) == u"<!--") {
            const qsizetype end = m_html.indexOf(QLatin1String("-->"), m_at + 4);
            // An unclosed comment swallows the rest of the markup.
            m_at = end < 0 ? n : end + 3;
            return;
        }
        qsizetype at = m_at + 1;
        const bool closing = at < n && m_html.at(at) == u'/';
        if (closing)
            ++at;
        // In "a < b" the sign is followed by a blank, so it is written as text and the scan goes
        // on one character later.
        if (at >= n ||
            !(isAsciiLetter(m_html.at(at)) || m_html.at(at) == u'!' || m_html.at(at) == u'?')) {
            m_writer.append(u"<");
            ++m_at;
            return;
        }
        const qsizetype nameStart = at;
        while (at < n && (isAsciiLetter(m_html.at(at)) || isAsciiDigit(m_html.at(at))))
            ++at;
        // An overlong name becomes empty, matches no element below, and the tag is dropped like an
        // unknown one.
        const QString name = at - nameStart <= maxNameLength
                                 ? m_html.mid(nameStart, at - nameStart).toLower()
                                 : QString();
        // Set before the contents are skipped, because skipContentsOf searches from m_at.
        m_at = endOfTag(at);
        if (!closing && name == u"img")
            m_writer.append(QString(QChar::ObjectReplacementCharacter));
        else if (isBlockElement(name))
            m_writer.breakBlock();
        if (!closing && isHiddenElement(name))
            skipContentsOf(name);
    }

    // Past the ">" that ends a tag; quoted attribute values may hold one.
    qsizetype endOfTag(qsizetype at) const
    {
        const qsizetype n = m_html.size();
        while (at < n) {
            const QChar c = m_html.at(at);
            if (c == u'>')
                return at + 1;
            // Quotes count only right after "=", so a stray one elsewhere in the tag hides
            // nothing. In `<a title="x>y">` the first ">" is jumped over with the value.
            if (c == u'=') {
                ++at;
                while (at < n && isHtmlSpace(m_html.at(at)))
                    ++at;
                if (at < n && (m_html.at(at) == u'"' || m_html.at(at) == u'\'')) {
                    const qsizetype close = m_html.indexOf(m_html.at(at), at + 1);
                    if (close < 0)
                        return n;
                    at = close + 1;
                }
                // Goes on without a step, since the character now at hand may itself be the
                // closing ">", as in "<a href=>".
                continue;
            }
            ++at;
        }
        return n;
    }

    void skipContentsOf(const QString& name)
    {
        // A plain search, so a "<" or "&" inside a script or style is not read as markup. Without
        // a closing tag the rest is dropped.
        const qsizetype close =
            m_html.indexOf(QLatin1String("</") + name, m_at, Qt::CaseInsensitive);
        if (close < 0) {
            m_at = m_html.size();
            return;
        }
        m_at = endOfTag(close + 2 + name.size());
    }

    // At "&": a character reference, or a plain ampersand.
    void readReference()
    {
        const qsizetype n = m_html.size();
        qsizetype at = m_at + 1;
        const bool numeric = at < n && m_html.at(at) == u'#';
        if (numeric) {
            ++at;
            const bool hex = at < n && (m_html.at(at) == u'x' || m_html.at(at) == u'X');
            if (hex)
                ++at;
            const qsizetype digitsStart = at;
            // The length limit keeps a long run of digits from being read to its end at each "&".
            while (at < n && at - digitsStart <= maxNameLength &&
                   (isAsciiDigit(m_html.at(at)) ||
                    (hex && QStringLiteral("abcdefABCDEF").contains(m_html.at(at)))))
                ++at;
            bool ok = false;
            const uint code =
                QStringView(m_html).mid(digitsStart, at - digitsStart).toUInt(&ok, hex ? 16 : 10);
            // Zero, surrogates, values past U+10FFFF, numbers that overflow and a missing ";" all
            // fall through to the plain ampersand below. "&#x41;" passes with 0x41 and gives "A".
            if (ok && at < n && m_html.at(at) == u';' && code > 0 && code <= 0x10FFFF &&
                !QChar::isSurrogate(code)) {
                const char32_t ucs4 = code;
                m_writer.append(QString::fromUcs4(&ucs4, 1));
                m_at = at + 1;
                return;
            }
        } else {
            while (at < n && at - m_at <= maxNameLength &&
                   (isAsciiLetter(m_html.at(at)) || isAsciiDigit(m_html.at(at))))
                ++at;
            if (at > m_at + 1 && at < n && m_html.at(at) == u';') {
                m_writer.append(
                    decodedNamedReference(QStringView(m_html).mid(m_at, at + 1 - m_at)));
                // Continues after the ";", so decoded text is not decoded again: "&amp;lt;" gives
                // "&lt;".
                m_at = at + 1;
                return;
            }
        }
        // Only the "&" is used up, and what follows is scanned as ordinary text, so "AT&T" stays
        // whole.
        m_writer.append(u"&");
        ++m_at;
    }

    const QString& m_html;
    PlainTextWriter m_writer;
    qsizetype m_at = 0;
};

} // namespace

QString htmlPlainText(const QString& html)
{
    return HtmlScanner(html).run();
}

} // namespace text_message_pane_impl
