#pragma once

#include "country_info.h"

#include <QHash>
#include <QList>
#include <QString>

class DpiInfo;
class XmlConfig;

namespace country_info_impl {

// Every country of the table resource, in the table's order, with an index by
// code. Never changed after construction, so any thread may read it.
class CountryInfoList
{
public:
    static const QString tablePath;

    // The process-wide list from the shipped table; built on first use.
    static const CountryInfoList& instance();
    // The scale instance() builds the flags for; the first value handed over stays.
    static void handOverScale();

    // A list from the "country" children of `table`'s root; rows that do not
    // read are skipped with one critical line each.
    CountryInfoList(const XmlConfig& table, const DpiInfo& dpiInfo);
    CountryInfoList(const CountryInfoList&) = delete;
    CountryInfoList& operator=(const CountryInfoList&) = delete;

    const CountryInfo& findByCode(const QString& code) const;
    const QList<CountryInfo>& countries() const { return m_countries; }

    static void registerResources();
    // Null, with a critical line, when it cannot be read.
    static XmlConfig readShippedTable();

private:
    void readRow(const XmlConfig& element, int rowNumber, const DpiInfo& dpiInfo);
    void append(const QString& code, const QString& name, const QString& capital,
                const QString& subcontinent, const QString& currency, const QString& currencyCode,
                int population, double centerLatitude, double centerLongitude,
                const DpiInfo& dpiInfo);
    void buildIndex();

    QList<CountryInfo> m_countries;
    QHash<QString, const CountryInfo*> m_index;
};

} // namespace country_info_impl
