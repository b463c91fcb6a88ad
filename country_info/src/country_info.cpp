/*
 * Answers country lookups by forwarding them to the one CountryInfoList of the process. The
 * resources and the empty record are set up during static initialisation, while the list is built
 * by the first byCode() or by the task that startPreloading() queues, whichever gets there first.
 */
#include "country_info.h"

#include "impl/country_info_list.h"
#include "prime/to_string_builder.h"

#include <QThreadPool>

namespace {
// Before main: the flag paths work for callers that never look a country up,
// and the empty record exists before any lookup can fail.
struct StaticInitialiser
{
    StaticInitialiser()
    {
        country_info_impl::CountryInfoList::registerResources();
        CountryInfo::empty();
    }
} staticInitialiser;
} // namespace

const CountryInfo& CountryInfo::empty()
{
    // Built once even when threads race for it, and its address marks a failed lookup.
    static const CountryInfo empty;
    return empty;
}

const CountryInfo& CountryInfo::byCode(const QString& code)
{
    return country_info_impl::CountryInfoList::instance().findByCode(code);
}

void CountryInfo::startPreloading()
{
    // Has to come before the task is queued, because building the list takes the scale.
    country_info_impl::CountryInfoList::handOverScale();
    QThreadPool::globalInstance()->start([] { country_info_impl::CountryInfoList::instance(); }, 0);
}

QString CountryInfo::toString() const
{
    ToStringBuilder builder(QStringLiteral("CountryInfo"));
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_code"), m_code);
    builder.add(QStringLiteral("m_name"), m_name);
    builder.add(QStringLiteral("m_flagPath"), m_flagPath);
    builder.addBool(QStringLiteral("m_flag.isNull()"), m_flag.isNull());
    builder.add(QStringLiteral("m_capital"), m_capital);
    builder.add(QStringLiteral("m_subcontinent"), m_subcontinent);
    builder.add(QStringLiteral("m_currency"), m_currency);
    builder.add(QStringLiteral("m_currencyCode"), m_currencyCode);
    builder.addInt(QStringLiteral("m_population"), m_population);
    return builder.toString();
}
