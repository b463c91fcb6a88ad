#include "server_text_util.h"

#include "emoticon.h"
#include "emoticon_list.h"
#include "html_util/html_util.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringView>
#include <QTextDocument>

#include <algorithm>

namespace {

// UTF-16 like the texts they are searched in: a Latin-1 needle is widened on
// every search, and every message's text is searched.
constexpr QStringView kTagStart = u"<img src=\"";
constexpr QStringView kSmile = u"smile/";

// The first place at or after a position where a search finds its target, kept
// while the text does not change: the scan below asks for places in mostly
// rising order, and without this a long stretch without the target would be
// searched again for every tag before it.
class NextIndexCache
{
public:
    template <typename Find>
    qsizetype next(qsizetype from, Find find)
    {
        if (m_valid && m_from <= from && (m_at < 0 || m_at >= from))
            return m_at;
        m_from = from;
        m_at = find(from);
        m_valid = true;
        return m_at;
    }
    void invalidate() { m_valid = false; }

private:
    bool m_valid = false;
    qsizetype m_from = 0;
    qsizetype m_at = -1;
};

qsizetype lastInvalidUtf16Unit(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate()) {
            if (i == 0 || !text.at(i - 1).isHighSurrogate())
                return i;
            --i;
        } else if (c.isHighSurrogate()) {
            return i;
        }
    }
    return -1;
}

int maxLegacyCodeLength(const EmoticonList* emoticons)
{
    int length = 0;
    for (const Emoticon* emoticon : emoticons->legacyEmoticons())
        length = std::max(length, int(emoticon->legacy.code.size()));
    return length;
}

// Replaces the legacy emoticon tags. The result is that of trying the tag
// pattern at every offset i in turn, with the text as it stands after each
// replacement, replacing a tag whose URL names a legacy emoticon and going on
// at i + 1. That loop searches the text once per character; this one skips the
// offsets whose search cannot find anything new:
// - a tag that is not replaced is found again from every offset up to its
//   start, so the loop goes on right after its start;
// - a search from an offset finds nothing while an invalid UTF-16 unit lies
//   at or after it, or when the offset splits a surrogate pair;
// - when a search finds nothing at all, no later one can;
// - a tag can only start at "<img src=\"", so literals known not to start one
//   are not tried again; a replacement can only change the outcome for the
//   last such literal before it, whose quote-free run may reach into the tag.
// Each try is anchored at its literal and sees the text only up to the quote
// that ends its first run, so a text without ">" costs no more than others;
// how far the match goes on beyond that point is found with cached searches.
class LegacyTagReplacer
{
public:
    LegacyTagReplacer(const EmoticonList* emoticons, const QRegularExpression& tagPattern,
                      QString& text)
        : m_emoticons(emoticons)
        , m_tagPattern(tagPattern)
        , m_text(text)
    {}

    void run()
    {
        // Every replacement starts at the literal: a text without one (most
        // messages) has nothing to scan.
        if (!m_text.contains(kTagStart))
            return;
        static const int maxCodeLength = maxLegacyCodeLength(m_emoticons);
        m_maxCodeLength = maxCodeLength;
        const qsizetype lastInvalid = lastInvalidUtf16Unit(m_text);
        qsizetype offset = lastInvalid + 1;
        qsizetype scanFrom = offset;
        qsizetype recheck = -1;
        while (offset < m_text.size()) {
            if (m_text.at(offset).isLowSurrogate()) {
                ++offset;
                continue;
            }
            qsizetype lastFailed = -1;
            qsizetype found = -1;
            qsizetype matchEnd = 0;
            if (recheck >= offset && tryAt(recheck, &matchEnd))
                found = recheck;
            else if (recheck >= offset)
                lastFailed = recheck;
            recheck = -1;
            while (found < 0) {
                const qsizetype literal = m_text.indexOf(kTagStart, std::max(offset, scanFrom));
                if (literal < 0)
                    return;
                if (tryAt(literal, &matchEnd)) {
                    found = literal;
                } else {
                    lastFailed = literal;
                    scanFrom = literal + 1;
                }
            }
            const Emoticon* emoticon = emoticonOf(found, matchEnd);
            if (!emoticon) {
                offset = found + 1;
                scanFrom = offset;
                continue;
            }
            m_text.replace(found, matchEnd - found, emoticon->unicode);
            invalidateCaches();
            ++offset;
            scanFrom = found + emoticon->unicode.size();
            recheck = lastFailed;
        }
    }

private:
    // Whether a tag starts at the literal, and if so where it ends.
    bool tryAt(qsizetype literal, qsizetype* matchEnd)
    {
        const qsizetype quote = m_text.indexOf(QLatin1Char('"'), literal + kTagStart.size());
        const qsizetype cut = quote < 0 ? m_text.size() : quote + 1;
        const QRegularExpressionMatch match = m_tagPattern.match(
            QStringView(m_text).left(cut), literal, QRegularExpression::PartialPreferFirstMatch,
            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() && !match.hasPartialMatch())
            return false;
        if (match.hasMatch() || cut == m_text.size()) {
            *matchEnd = match.capturedEnd(0);
        } else {
            // Cut short inside the run of non-">" that ends the tag: it goes
            // on to the next ">" or the end of the text.
            const qsizetype greater = m_greater.next(
                cut, [&](qsizetype from) { return m_text.indexOf(QLatin1Char('>'), from); });
            *matchEnd = greater < 0 ? m_text.size() : greater + 1;
        }
        return true;
    }

    // What the catalogue's lookup makes of the tag's text: the code after the
    // first "smile/" that is not followed by a dot, up to the next dot.
    const Emoticon* emoticonOf(qsizetype start, qsizetype end)
    {
        const qsizetype smile = m_smile.next(start, [&](qsizetype from) {
            for (qsizetype at = m_text.indexOf(kSmile, from); at >= 0;
                 at = m_text.indexOf(kSmile, at + 1)) {
                if (at + kSmile.size() >= m_text.size() ||
                    m_text.at(at + kSmile.size()) != QLatin1Char('.'))
                    return at;
            }
            return qsizetype(-1);
        });
        if (smile < 0 || smile + kSmile.size() >= end)
            return nullptr;
        const qsizetype codeStart = smile + kSmile.size();
        const qsizetype dot = m_dot.next(
            codeStart, [&](qsizetype from) { return m_text.indexOf(QLatin1Char('.'), from); });
        if (dot < 0 || dot >= end || dot - codeStart > m_maxCodeLength)
            return nullptr;
        return m_emoticons->emoticonByLegacyImageUrl(
            QStringView(m_text).mid(smile, dot + 1 - smile).toString());
    }

    void invalidateCaches()
    {
        m_greater.invalidate();
        m_smile.invalidate();
        m_dot.invalidate();
    }

    const EmoticonList* m_emoticons;
    const QRegularExpression& m_tagPattern;
    QString& m_text;
    int m_maxCodeLength = 0;
    NextIndexCache m_greater;
    NextIndexCache m_smile;
    NextIndexCache m_dot;
};

// The character of the entities that escape markup, which most messages carry
// ("&amp;" for every "&" typed): what the HTML reader makes of them, known
// without a copy of the entity or a search of the cache. Null for others.
QChar markupEntityCharacter(QStringView entity)
{
    if (entity == QLatin1String("&amp;"))
        return QLatin1Char('&');
    if (entity == QLatin1String("&lt;"))
        return QLatin1Char('<');
    if (entity == QLatin1String("&gt;"))
        return QLatin1Char('>');
    if (entity == QLatin1String("&quot;"))
        return QLatin1Char('"');
    return QChar();
}

// What the HTML reader makes of an entity, kept for the few that occur: a text
// document per entity is costly on long messages.
QString decodedByHtmlReader(const QString& entity)
{
    static QHash<QString, QString> decoded;
    constexpr qsizetype maxDecodedKept = 256;
    const auto found = decoded.constFind(entity);
    if (found != decoded.constEnd())
        return found.value();
    QTextDocument document;
    document.setHtml(entity);
    const QString replacement = document.toPlainText();
    if (decoded.size() < maxDecodedKept)
        decoded.insert(entity, replacement);
    return replacement;
}

} // namespace

QString ServerTextUtil::toDisplayText(const QString& text)
{
    const EmoticonList* emoticons = EmoticonList::instance();
    static const QRegularExpression tagPattern(emoticons->legacyImageTagRegex());
    QString result = text;
    LegacyTagReplacer(emoticons, tagPattern, result).run();
    return decodeHtmlEntities(result);
}

QString ServerTextUtil::decodeHtmlEntities(const QString& text)
{
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    const auto isAsciiDigit = [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    };
    // One pass that copies the text and each entity's replacement once: replacing
    // in place moved the rest of the text for every entity.
    QString result;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at)) {
        // An entity is "&" and letters, or "&#" and digits, then ";".
        qsizetype end = at + 1;
        if (end < text.size() && text.at(end) == QLatin1Char('#')) {
            ++end;
            while (end < text.size() && isAsciiDigit(text.at(end)))
                ++end;
        } else {
            while (end < text.size() && isAsciiLetter(text.at(end)))
                ++end;
        }
        if (end >= text.size() || text.at(end) != QLatin1Char(';')) {
            // What stopped the run may start the next entity.
            at = end;
            continue;
        }
        if (result.isEmpty())
            result.reserve(text.size());
        result.append(QStringView(text).mid(copied, at - copied));
        const QStringView entity = QStringView(text).mid(at, end + 1 - at);
        if (const QChar markup = markupEntityCharacter(entity); !markup.isNull())
            result.append(markup);
        else
            result.append(decodedByHtmlReader(entity.toString()));
        copied = end + 1;
        at = copied;
    }
    if (copied == 0)
        return text;
    result.append(QStringView(text).mid(copied));
    return result;
}

QString ServerTextUtil::convertServerText(const QString& text)
{
    // Most messages come without a translation.
    if (text.isEmpty())
        return text;
    return toDisplayText(HtmlUtil::decodeCharacterReferences(text.trimmed()));
}
