#pragma once

#include <QImage>
#include <QString>

namespace country_info_impl {
class CountryInfoList;
}

// The facts and the flag of one country, as a visitor's location names it by
// its two-letter code. The list behind byCode() is built once per process,
// normally by the warm-up that startPreloading() queues, and only read after.
class CountryInfo
{
public:
    // The record whose code equals `code` exactly, else the empty record
    // (isNull(), null flag). Valid until the process ends; any thread may ask,
    // and a call made while the list is being built waits for it.
    static const CountryInfo& byCode(const QString& code);
    // Call on the GUI thread at start-up: takes the screen's scale for the
    // flags and builds the list on the global thread pool.
    static void startPreloading();
    static const CountryInfo& empty();

    bool isNull() const { return m_isNull; }
    const QString& code() const { return m_code; }
    const QString& name() const { return m_name; }
    // ":/country_info/flags/<code in lower case>.png", also when that file is missing.
    const QString& flagPath() const { return m_flagPath; }
    // At the screen's scale when the list was built; null when no flag file exists.
    const QImage& flag() const { return m_flag; }
    const QString& capital() const { return m_capital; }
    const QString& subcontinent() const { return m_subcontinent; }
    const QString& currency() const { return m_currency; }
    const QString& currencyCode() const { return m_currencyCode; }
    int population() const { return m_population; }

    QString toString() const;

private:
    friend class country_info_impl::CountryInfoList;

    bool m_isNull = true;
    QString m_code;
    QString m_name;
    QString m_flagPath;
    QImage m_flag;
    QString m_capital;
    QString m_subcontinent;
    QString m_currency;
    QString m_currencyCode;
    int m_population = 0;
};
