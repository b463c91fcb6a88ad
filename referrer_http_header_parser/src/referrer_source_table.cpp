#include "referrer_source_table.h"

#include "impl/referrer_source_rows.h"

#include "graphics/dpi_info.h"
#include "graphics/icon_table_scale.h"
#include "graphics/image_resource.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initReferrerIconResources()
{
    Q_INIT_RESOURCE(referrer_http_header_parser);
}

namespace referrer_http_header_parser {

namespace {
IconTableScale& scale()
{
    static IconTableScale scale;
    return scale;
}

// Before main, so the icon paths work for callers that never parse.
struct ResourceRegistration
{
    ResourceRegistration() { ReferrerSourceTable::registerResources(); }
} resourceRegistration;
} // namespace

void ReferrerSourceTable::registerResources()
{
    // Registering twice is harmless: the resource system keeps one copy.
    initReferrerIconResources();
}

void ReferrerSourceTable::handOverScale()
{
    scale().handOver();
}

DpiInfo ReferrerSourceTable::iconDpiInfo()
{
    static const DpiInfo dpiInfo = [] {
        registerResources();
        return scale().take();
    }();
    return dpiInfo;
}

QImage ReferrerSourceTable::loadIcon(const DpiInfo& dpiInfo, const QString& path)
{
    ImageResource resource;
    if (!resource.load(path))
        return QImage();
    return *resource.image(dpiInfo);
}

const ReferrerSourceTable& ReferrerSourceTable::instance()
{
    static const ReferrerSourceTable table(BuiltInSources);
    return table;
}

ReferrerSourceTable::ReferrerSourceTable(Contents contents)
    : m_specialPages{QStringLiteral(R"(^(www\.)?google\.\S+/servicelogin/?$)"),
                     QStringLiteral(R"(^(www\.)?google\.\S+/history/find/?$)")}
{
    // As sources without an icon, so they are passed over by the same prefix test.
    for (const QString& page : std::as_const(m_specialPages))
        m_specialPageSources.append(ReferrerSource(QString(), QString(), page, QString(), 0));
    if (contents == BuiltInSources)
        addSources();
}

const ReferrerSource* ReferrerSourceTable::find(const QString& key) const
{
    for (int i = 0; i < m_specialPages.size(); ++i) {
        if (key.contains(m_specialPages.at(i), Qt::CaseInsensitive))
            return nullptr;
        // Anchored at the start, so any match is one at position 0.
        if (m_specialPageSources.at(i).matches(key))
            return nullptr;
    }
    for (const ReferrerSource& source : m_sources) {
        if (source.matches(key))
            return &source;
    }
    return nullptr;
}

void ReferrerSourceTable::append(const QString& id, const QString& name, const QString& pattern,
                                 const QString& queryKeys, int category)
{
    m_sources.append(ReferrerSource(id, name, pattern, queryKeys, category));
}

void ReferrerSourceTable::addSources()
{
    m_sources.reserve(m_sources.size() + referrerSourceRowCount);
    for (int i = 0; i < referrerSourceRowCount; ++i) {
        const ReferrerSourceRow& row = referrerSourceRows[i];
        append(QString::fromLatin1(row.id), QString::fromLatin1(row.name),
               QString::fromLatin1(row.pattern), QString::fromLatin1(row.queryKeys), row.category);
    }
}

} // namespace referrer_http_header_parser
