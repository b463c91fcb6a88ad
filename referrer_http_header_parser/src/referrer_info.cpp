/*
 * Turns a Referer header into a ReferrerInfo: host, category, icon, source name and search phrase.
 * parse() cuts the text, derives a lookup key, asks the shared source table for a match and fills
 * the result from it. startPreloading() has that table built in the background, so that the first
 * parse need not do it.
 */
#include "referrer_info.h"

#include "impl/referrer_parsing.h"
#include "referrer_source_table.h"

#include "prime/to_string_builder.h"

#include <QThreadPool>

namespace referrer_http_header_parser {

namespace {
const QString googleId = QStringLiteral("google");

// Google's search over HTTPS shows its own icon. Made once, not per referrer:
// making a source loads its icon.
const ReferrerSource& secureGoogle()
{
    // A local static is initialized once even when several threads arrive together.
    static const ReferrerSource secure(QStringLiteral("google_secure"), QString(), QString(),
                                       QString(), SearchEngine);
    return secure;
}
} // namespace

ReferrerInfo parse(const QString& fullReferrer)
{
    const QString referrer = fullReferrer.left(maxReferrerLength);
    const QString host = hostOf(referrer);
    QString key = matchKey(referrer);
    if (key.isEmpty())
        key = host;
    const ReferrerSource* source = ReferrerSourceTable::instance().find(key);

    ReferrerInfo info;
    info.m_isNull = false;
    info.m_host = host;
    info.m_secure = (source && source->id() == QLatin1String("google_secure")) ||
                    referrer.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!source) {
        // Text that matches no source is still a referrer; only an empty one counts as none.
        info.m_category = referrer.isEmpty() ? NoReferrer : OtherSite;
        return info;
    }
    const QString rawPhrase = extractSearchPhrase(source->queryKeys(), referrer);
    // Only the icon and its path come from the secure variant. Its name and query keys are empty,
    // so those are taken from the matched source.
    const ReferrerSource& shown =
        source->id() == googleId && info.m_secure ? secureGoogle() : *source;
    info.m_category = source->category();
    info.m_iconPath = shown.iconPath();
    info.m_icon = shown.icon();
    info.m_sourceName = source->name();
    // The phrase was decoded once during extraction; this second pass resolves double encoding,
    // such as %2520, which was %20 until here and now becomes a blank.
    info.m_searchPhrase = percentDecoded(rawPhrase);
    return info;
}

void startPreloading()
{
    // Must come before the task is queued, since the table may be built on a pool thread as soon
    // as it is.
    ReferrerSourceTable::handOverScale();
    QThreadPool::globalInstance()->start([] { ReferrerSourceTable::instance(); }, 0);
}

QString ReferrerInfo::toString() const
{
    ToStringBuilder builder(QStringLiteral("ReferrerInfo"));
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.addInt(QStringLiteral("m_category"), m_category);
    builder.add(QStringLiteral("m_host"), m_host);
    builder.add(QStringLiteral("m_iconPath"), m_iconPath);
    builder.addBool(QStringLiteral("m_icon.isNull()"), m_icon.isNull());
    builder.add(QStringLiteral("m_sourceName"), m_sourceName);
    builder.add(QStringLiteral("m_searchPhrase"), m_searchPhrase);
    builder.addBool(QStringLiteral("m_secure"), m_secure);
    return builder.toString();
}

} // namespace referrer_http_header_parser
