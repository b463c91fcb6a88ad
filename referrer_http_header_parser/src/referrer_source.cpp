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
    // Without an id there is no icon, and no path that would name one.
    const QString folder = iconFolder(category);
    if (id.isEmpty() || folder.isEmpty())
        return;
    m_iconPath = folder + id + QStringLiteral(".png");
    m_icon = ReferrerSourceTable::loadIcon(ReferrerSourceTable::iconDpiInfo(), m_iconPath);
}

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

bool ReferrerSource::matches(const QString& key) const
{
    // An invalid expression would warn on every match attempt.
    return m_pattern.isValid() && m_pattern.match(key).hasMatch();
}

} // namespace referrer_http_header_parser
