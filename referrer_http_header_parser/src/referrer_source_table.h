#pragma once

#include "referrer_source.h"

#include <QList>
#include <QString>

class DpiInfo;

namespace referrer_http_header_parser {

// The built-in sources in order of precedence, and the pages that never count
// as a source. Built once per process and never changed, so any thread may read it.
class ReferrerSourceTable
{
public:
    static const ReferrerSourceTable& instance();
    // The scale every icon is loaded for: the value the GUI thread handed over
    // with handOverScale(), fixed at the first icon load.
    static DpiInfo iconDpiInfo();
    static void handOverScale();
    // The best-fitting scale variant of the file for `dpiInfo`; null when it does not exist.
    static QImage loadIcon(const DpiInfo& dpiInfo, const QString& path);
    static void registerResources();

    enum Contents
    {
        SpecialPagesOnly,
        BuiltInSources
    };
    // The two special pages, and the built-in rows when asked for.
    explicit ReferrerSourceTable(Contents contents = SpecialPagesOnly);
    ReferrerSourceTable(const ReferrerSourceTable&) = delete;
    ReferrerSourceTable& operator=(const ReferrerSourceTable&) = delete;

    // The first source whose pattern is found in `key`; null when the key
    // names a special page or no pattern is found.
    const ReferrerSource* find(const QString& key) const;

    void append(const QString& id, const QString& name, const QString& pattern,
                const QString& queryKeys, int category);
    void addSources();

    const QList<ReferrerSource>& sources() const { return m_sources; }
    const QStringList& specialPages() const { return m_specialPages; }

private:
    QStringList m_specialPages;
    QList<ReferrerSource> m_specialPageSources;
    QList<ReferrerSource> m_sources;
};

} // namespace referrer_http_header_parser
