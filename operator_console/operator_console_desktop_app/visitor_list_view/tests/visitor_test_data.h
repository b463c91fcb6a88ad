/*
 * Builds visitor records for tests out of plain, editable fields. A test changes the fields it
 * cares about, then calls snapshot() for the form the pool accepts, or visitor() for a Visitor
 * made from that same snapshot. Nothing is cached, so a later field change shows in the next call.
 */
#pragma once

#include "geo_location_info.h"
#include "name_value_pairs.h"
#include "referrer_display_info.h"
#include "user_agent_display_info.h"
#include "visitor.h"
#include "visitor_snapshot.h"
#include "web_page.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

// A visitor of the visitor list's tests, changed field by field from plain defaults.
struct VisitorTestData
{
    qint64 id = 1;
    int presence = 1;
    QString userAgent = QStringLiteral("Agent/1.0");
    QString ipAddress = QStringLiteral("192.0.2.10");
    QString hostName = QStringLiteral("host.example");
    QString referrer = QStringLiteral("https://ref.example/");
    QStringList pageUrls{QStringLiteral("https://shop.example/lamps")};
    qint64 createdUtcMillis = 1'000'000;
    qint64 durationMillis = 60'000;
    QList<QPair<QString, QString>> customFields;
    QString countryCode = QStringLiteral("DE");
    QString region;
    QString city;
    QString zipCode;
    int timeZoneOffsetMins = 0;
    int dayLightSavingMins = 0;
    QString ispBusinessName = QStringLiteral("Example Net");
    QString ispDomainName = QStringLiteral("example.net");
    QString browserText = QStringLiteral("Firefox 120");
    QString osText = QStringLiteral("Linux");
    QString searchPhrase;

    // Pages are numbered from 1 and open one millisecond apart; each but the last is left the
    // moment it opens, and the last takes the whole duration. With the default times and three
    // addresses they open at 1000000, 1000001 and 1000002, and the last ends at 1060000. An empty
    // pageUrls gives a visitor without pages.
    VisitorSnapshot snapshot() const
    {
        QList<WebPage> pages;
        for (int i = 0; i < pageUrls.size(); ++i) {
            const bool last = i == pageUrls.size() - 1;
            pages.append(WebPage(i + 1, pageUrls.at(i), createdUtcMillis + i,
                                 last ? createdUtcMillis + durationMillis : createdUtcMillis + i));
        }
        VisitorCustomFields fields;
        for (const auto& field : customFields)
            fields.add(field.first, field.second);
        const GeoLocationInfo geo(1.0, 2.0, countryCode, region, city, zipCode, timeZoneOffsetMins,
                                  dayLightSavingMins, ispBusinessName, ispDomainName);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        return VisitorSnapshot(id, presence, QStringLiteral("session-%1").arg(id), userAgent,
                               ipAddress, hostName, referrer, pages, fields, geo, createdUtcMillis,
                               UserAgentDisplayInfo(browserText, icon, osText, icon),
                               ReferrerDisplayInfo(QStringLiteral("Search"), icon, searchPhrase));
    }
    Visitor visitor() const { return Visitor(snapshot()); }
};

// Lets a record travel in a QVariant, as a QtTest data column needs.
Q_DECLARE_METATYPE(VisitorTestData)
