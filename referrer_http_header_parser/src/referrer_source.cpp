/*
 * Represents one known referrer source and decides whether a lookup key belongs to it. The
 * constructor compiles the pattern, derives a literal prefix from it and loads the icon. matches()
 * then uses that prefix as a cheap test and runs the regular expression only on keys that pass.
 * The prefix must therefore never be stricter than the pattern, or real matches would be lost.
 */
#include "referrer_source.h"

#include "referrer_source_table.h"

#include "graphics/dpi_info.h"

namespace referrer_http_header_parser {

ReferrerSource::ReferrerSource(const QString& id, const QString& name, const QString& pattern,
                               const QString& queryKeys, int category)
    : m_id(id)
    , m_name(name)
    , m_pattern(pattern)
    , m_queryKeys(queryKeys.split(QLatin1Char('|')))
    , m_category(category)
{
    // Compiled now, so matching never compiles lazily from several threads.
    m_pattern.optimize();
    takeLiteralPrefix(pattern);
    // Without an id there is no icon, and no path that would name one.
    const QString folder = iconFolder(category);
    // Categories without a folder get no icon either.
    if (id.isEmpty() || folder.isEmpty())
        return;
    m_iconPath = folder + id + QStringLiteral(".png");
    m_icon = ReferrerSourceTable::loadIcon(ReferrerSourceTable::iconDpiInfo(), m_iconPath);
}

// The numbers are those of ReferrerCategory, from SearchEngine to TopSite. The folder is a Qt
// resource path and ends with a slash, so the id can be appended directly.
QString ReferrerSource::iconFolder(int category)
{
    switch (category) {
    case 1:
        return QStringLiteral(":/referrer_http_header_parser/search-engine-icons/");
    case 2:
        return QStringLiteral(":/referrer_http_header_parser/social-network-icons/");
    case 3:
        return QStringLiteral(":/referrer_http_header_parser/advertisement-icons/");
    case 4:
        return QStringLiteral(":/referrer_http_header_parser/mail-service-icons/");
    case 5:
        return QStringLiteral(":/referrer_http_header_parser/top-site-icons/");
    default:
        return QString();
    }
}

// Collects the characters that each match must contain at the anchored place. A pattern
// ^(www\.)?yandex\.ru gives the anchor StartOrAfterWww and the prefix yandex.ru.
void ReferrerSource::takeLiteralPrefix(const QString& pattern)
{
    static const QString optionalWww = QStringLiteral(R"(^(www\.)?)");
    QStringView rest(pattern);
    // Tested before the plain caret, which this form also starts with.
    if (pattern.startsWith(optionalWww)) {
        m_anchor = Anchor::StartOrAfterWww;
        rest = rest.mid(optionalWww.size());
    } else if (pattern.startsWith(QLatin1Char('^'))) {
        m_anchor = Anchor::Start;
        rest = rest.mid(1);
    }
    // An alternative outside any group may start anywhere: no prefix holds.
    int depth = 0;
    // Goes through the whole pattern, skipping escaped characters. In (a|b)c the bar lies inside a
    // group and does no harm; in a|b it ends the method before a prefix is set, so matching relies
    // on the expression alone.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            --depth;
        else if (c == QLatin1Char('|') && depth == 0)
            return;
    }
    QString literal;
    qsizetype i = 0;
    for (; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        // Only an escaped dot, hyphen or slash stands for itself here. Others, such as \d, are
        // classes and end the prefix.
        if (c == QLatin1Char('\\') && i + 1 < rest.size() &&
            QStringView(u".-/").contains(rest.at(i + 1))) {
            literal += rest.at(++i);
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                   QStringView(u"-_/").contains(c)) {
            literal += c;
        } else {
            break;
        }
    }
    // A quantifier that may drop the last character leaves it out of the prefix.
    if (i < rest.size() && QStringView(u"?*{").contains(rest.at(i)))
        literal.chop(1);
    // For goo?gle the loop stops at the question mark with goo, and the optional last letter is
    // dropped, leaving go. A plus sign needs no such step, as it requires the character at least
    // once.
    m_literalPrefix = literal;
}

// Expects a lower-case key, as matchKey returns it, because the prefix comparisons are
// case-sensitive.
bool ReferrerSource::matches(const QString& key) const
{
    if (!m_literalPrefix.isEmpty()) {
        switch (m_anchor) {
        // Without an anchor the pattern may match anywhere, so the prefix may too.
        case Anchor::None:
            if (!key.contains(m_literalPrefix))
                return false;
            break;
        case Anchor::Start:
            if (!key.startsWith(m_literalPrefix))
                return false;
            break;
        case Anchor::StartOrAfterWww:
            if (!key.startsWith(m_literalPrefix) &&
                !(key.startsWith(QLatin1String("www.")) &&
                  QStringView(key).mid(4).startsWith(m_literalPrefix)))
                return false;
            break;
        }
    }
    // An invalid expression would warn on every match attempt.
    return m_pattern.isValid() && m_pattern.match(key).hasMatch();
}

} // namespace referrer_http_header_parser
