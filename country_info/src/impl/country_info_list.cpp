/*
 * Turns the XML table in the resources into country records and finds them by code. instance()
 * reads the table and takes the scale, the constructor sends each row through readRow() to
 * append(), which also loads the flag, and buildIndex() then maps codes to records. The index
 * points into m_countries, so that list must be complete before indexing and must not change
 * afterwards.
 */
#include "impl/country_info_list.h"

#include "graphics/dpi_info.h"
#include "graphics/icon_table_scale.h"
#include "graphics/image_resource.h"
#include "xml_util/xml_config.h"

#include <QDebug>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCountryInfoResources()
{
    Q_INIT_RESOURCE(country_info);
}

namespace country_info_impl {

namespace {
// Shared by handOverScale() and instance(); created on first use, so it does not depend on the
// initialisation order of globals in other files.
IconTableScale& scale()
{
    static IconTableScale scale;
    return scale;
}

const QString flagFolder = QStringLiteral(":/country_info/flags/");
} // namespace

XmlConfig CountryInfoList::readShippedTable()
{
    // Repeated here so that a caller who reads the table directly needs no earlier registration.
    registerResources();
    QString errorText;
    const XmlConfig table = XmlConfig::fromFile(tablePath, &errorText);
    if (table.isNull())
        qCritical() << "Cannot read the country table" << tablePath << ":" << errorText;
    return table;
}

const QString CountryInfoList::tablePath = QStringLiteral(":/country_info/country_info.xml");

void CountryInfoList::registerResources()
{
    // Registering twice is harmless: rcc keeps one copy of the tree.
    initCountryInfoResources();
}

void CountryInfoList::handOverScale()
{
    scale().handOver();
}

const CountryInfoList& CountryInfoList::instance()
{
    // An unreadable table arrives as null and gives an empty list. The static is built once, so
    // the read is not tried again in this process.
    static const CountryInfoList list(readShippedTable(), scale().take());
    return list;
}

CountryInfoList::CountryInfoList(const XmlConfig& table, const DpiInfo& dpiInfo)
{
    const QList<const XmlConfig*> rows = table.childrenByName(QStringLiteral("country"));
    m_countries.reserve(rows.size());
    // Counts the "country" rows from 1, skipped ones included, so a message gives the row's place
    // in the table.
    int rowNumber = 0;
    for (const XmlConfig* row : rows)
        readRow(*row, ++rowNumber, dpiInfo);
    buildIndex();
}

void CountryInfoList::readRow(const XmlConfig& element, int rowNumber, const DpiInfo& dpiInfo)
{
    QString code, name, capital, subcontinent, currency, currencyCode;
    int population = 0;
    double latitude = 0;
    double longitude = 0;
    // Attributes are read in the table's column order; the first that fails names the row's fault.
    const char* failed = nullptr;
    if (!element.getAttribute(QStringLiteral("code"), code))
        failed = "code";
    else if (!element.getAttribute(QStringLiteral("name"), name))
        failed = "name";
    else if (!element.getAttribute(QStringLiteral("capital"), capital))
        failed = "capital";
    else if (!element.getAttributeInt(QStringLiteral("population"), population))
        failed = "population";
    else if (!element.getAttribute(QStringLiteral("subcontinent"), subcontinent))
        failed = "subcontinent";
    else if (!element.getAttribute(QStringLiteral("currency"), currency))
        failed = "currency";
    else if (!element.getAttribute(QStringLiteral("currency-code"), currencyCode))
        failed = "currency-code";
    else if (!element.getAttributeDouble(QStringLiteral("center-latitude"), latitude))
        failed = "center-latitude";
    else if (!element.getAttributeDouble(QStringLiteral("center-longitude"), longitude))
        failed = "center-longitude";
    // The code is read first so that the message can name the row; it is blank when the code
    // itself failed. Nothing has been appended yet, so a bad row leaves no partial record.
    if (failed) {
        qCritical().nospace() << "Country row " << rowNumber << " (code " << code
                              << ") skipped: attribute \"" << failed
                              << "\" is missing or malformed.";
        return;
    }
    append(code, name, capital, subcontinent, currency, currencyCode, population, latitude,
           longitude, dpiInfo);
}

void CountryInfoList::append(const QString& code, const QString& name, const QString& capital,
                             const QString& subcontinent, const QString& currency,
                             const QString& currencyCode, int population, double centerLatitude,
                             double centerLongitude, const DpiInfo& dpiInfo)
{
    // The coordinates only have to parse: a bad one makes readRow() skip the row, but the record
    // does not keep them.
    Q_UNUSED(centerLatitude)
    Q_UNUSED(centerLongitude)
    CountryInfo country;
    country.m_isNull = false;
    country.m_code = code;
    country.m_name = name;
    // Only the file name is lowered, so "DE" gives ":/country_info/flags/de.png" while m_code
    // keeps the table's spelling for exact lookups.
    country.m_flagPath = flagFolder + code.toLower() + QStringLiteral(".png");
    ImageResource flag;
    if (flag.load(country.m_flagPath))
        country.m_flag = *flag.image(dpiInfo);
    else
        qCritical() << "Resource not found by path:" << country.m_flagPath
                    << ", for country:" << name << ".";
    country.m_capital = capital;
    country.m_subcontinent = subcontinent;
    country.m_currency = currency;
    country.m_currencyCode = currencyCode;
    country.m_population = population;
    m_countries.append(country);
}

// insert() replaces an earlier entry with the same code, so the later of two duplicates is found
// while both stay in the list.
void CountryInfoList::buildIndex()
{
    // Only after the last append: the list no longer moves its records.
    for (const CountryInfo& country : std::as_const(m_countries))
        m_index.insert(country.m_code, &country);
}

const CountryInfo& CountryInfoList::findByCode(const QString& code) const
{
    // value() gives a null pointer for a code that is not in the index.
    const CountryInfo* country = m_index.value(code);
    return country ? *country : CountryInfo::empty();
}

} // namespace country_info_impl
