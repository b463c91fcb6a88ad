/*
 * Reads typed values one after another from an argument list, from single tokens up to whole
 * visitor records. Larger reads are built from smaller ones, and all share one index that moves
 * forward past each token, so the order of the calls is the order of the fields on the wire. A
 * read that fails logs the arguments and returns false; the index has moved by then, so the caller
 * should give up on the whole event and not try another read.
 */
#include "args_iterator.h"

#include "access_restrictions_ip_address.h"
#include "chat_server_event.h"
#include "geo_location_info.h"
#include "room_talker.h"
#include "visitor_snapshot.h"
#include "web_page.h"

#include <QDebug>

#include <limits>

namespace chat_server_event_handler_impl {

// The first index lets a caller start after arguments it has read by other means.
ArgsIterator::ArgsIterator(const Args& args, int firstIndex)
    : m_args(args)
    , m_nextIndex(firstIndex)
{}

void ArgsIterator::logInvalidToken() const
{
    logInvalidArgsWithBlank(m_args);
}

// Used when a larger unit fails. A bad token inside such a unit may already have been logged by
// the smaller read, so one fault can leave two log entries.
void ArgsIterator::logInvalidRecord() const
{
    logInvalidArgs(m_args);
}

// The getter is a member function of Args, so one body serves each plain type. The index moves
// even when the getter fails.
template <typename T, typename Getter>
bool ArgsIterator::nextToken(T* value, Getter get)
{
    if (!(m_args.*get)(m_nextIndex++, value)) {
        logInvalidToken();
        return false;
    }
    return true;
}

bool ArgsIterator::nextInt32(int* value)
{
    return nextToken(value, &Args::getInt);
}

bool ArgsIterator::nextInt64(qint64* value)
{
    return nextToken(value, &Args::getInt64);
}

bool ArgsIterator::next(QString* value)
{
    return nextToken(value, &Args::getString);
}

bool ArgsIterator::next(SerialMap<QString, QString>* map)
{
    // Kept aside because two reads below start at this same token: one takes the whole map, the
    // other just its count.
    const int countIndex = m_nextIndex++;
    SerialMap<QString, QString> read;
    int count = 0;
    if (!m_args.getSerialMap(countIndex, &read) || !m_args.getInt(countIndex, &count)) {
        logInvalidToken();
        return false;
    }
    // A repeated key makes the map shorter than the pairs on the wire; the
    // count, checked against the list by the read, says how far to move.
    if (count > 0)
        m_nextIndex += 2 * count;
    *map = read;
    return true;
}

bool ArgsIterator::next(WebPage* page)
{
    int pageNumber = 0;
    QString url;
    qint64 openedUtcMillis = 0;
    qint64 lastUtcMillis = 0;
    // The || operators fix the order of the reads and stop at the first failure, so each index
    // step belongs to the field beside it.
    if (!m_args.getInt(m_nextIndex++, &pageNumber) || !m_args.getString(m_nextIndex++, &url) ||
        !m_args.getInt64(m_nextIndex++, &openedUtcMillis) ||
        !m_args.getInt64(m_nextIndex++, &lastUtcMillis)) {
        logInvalidRecord();
        return false;
    }
    // Spaces in the address become plus signs, so "a b" is stored as "a+b".
    url.replace(QLatin1Char(' '), QLatin1Char('+'));
    *page = WebPage(pageNumber, url, openedUtcMillis, lastUtcMillis);
    return true;
}

// Reads a count and then calls readOne that many times. A count of zero or less gives an empty
// list and success. itemFailure tells who logs a bad item: this function, or the item's own read.
template <typename Read>
bool ArgsIterator::nextCountedList(ItemFailure itemFailure, Read readOne)
{
    int count = 0;
    if (!nextInt32(&count)) {
        logInvalidRecord();
        return false;
    }
    // The count comes from the server: it bounds the loop, never an allocation,
    // and a list that ends early stops the loop at its first missing token.
    for (int i = 0; i < count; ++i) {
        if (!readOne()) {
            if (itemFailure == ItemFailure::LogList)
                logInvalidRecord();
            return false;
        }
    }
    return true;
}

bool ArgsIterator::next(QList<WebPage>* pages)
{
    // Pages gather in a local list, so the caller's list is replaced as a whole on success and
    // left alone on failure.
    QList<WebPage> read;
    // A bad page has said so itself.
    const bool ok = nextCountedList(ItemFailure::ItemLogged, [&] {
        WebPage page;
        if (!next(&page))
            return false;
        read.append(page);
        return true;
    });
    if (ok)
        *pages = read;
    return ok;
}

bool ArgsIterator::next(GeoLocationInfo* info)
{
    QString countryCode;
    QString region;
    QString city;
    float latitude = 0;
    float longitude = 0;
    QString zipCode;
    int timeZoneOffsetMins = 0;
    int dayLightSavingMins = 0;
    QString ispBusinessName;
    QString ispDomainName;
    // These ten fields must stay in wire order; swapping two strings would still parse and quietly
    // mix up the values.
    if (!m_args.getString(m_nextIndex++, &countryCode) ||
        !m_args.getString(m_nextIndex++, &region) || !m_args.getString(m_nextIndex++, &city) ||
        !m_args.getFloat(m_nextIndex++, &latitude) || !m_args.getFloat(m_nextIndex++, &longitude) ||
        !m_args.getString(m_nextIndex++, &zipCode) ||
        !m_args.getInt(m_nextIndex++, &timeZoneOffsetMins) ||
        !m_args.getInt(m_nextIndex++, &dayLightSavingMins) ||
        !m_args.getString(m_nextIndex++, &ispBusinessName) ||
        !m_args.getString(m_nextIndex++, &ispDomainName)) {
        logInvalidToken();
        return false;
    }
    // The server sends South Africa's offset with the wrong sign. The one
    // offset whose negation does not fit is taken as the largest that does.
    if (countryCode == QLatin1String("ZA")) {
        // An offset of -120 becomes 120. The lowest int is handled apart because negating it
        // overflows, which is undefined behaviour in C++.
        timeZoneOffsetMins = timeZoneOffsetMins == std::numeric_limits<int>::min()
                                 ? std::numeric_limits<int>::max()
                                 : -timeZoneOffsetMins;
    }
    // The location stays; only its local time becomes unknown.
    if (!GeoLocationInfo::isRealUtcOffset(timeZoneOffsetMins, dayLightSavingMins)) {
        qWarning().noquote() << QStringLiteral("Time zone offset out of range, local time "
                                               "unknown: timeZoneOffsetMins=%1, "
                                               "dayLightSavingMins=%2")
                                    .arg(timeZoneOffsetMins)
                                    .arg(dayLightSavingMins);
    }
    *info = GeoLocationInfo(latitude, longitude, countryCode, region, city, zipCode,
                            timeZoneOffsetMins, dayLightSavingMins, ispBusinessName, ispDomainName);
    return true;
}

bool ArgsIterator::next(VisitorSnapshot* snapshot)
{
    qint64 visitorId = 0;
    int presenceStatus = 0;
    QString sessionId;
    QString userAgent;
    QString ipAddress;
    QString hostName;
    QString referrer;
    SerialMap<QString, QString> customFieldMap;
    QList<WebPage> pages;
    GeoLocationInfo geoLocationInfo;
    qint64 createdUtcMillis = 0;
    // The nested reads for custom fields, pages and location take a varying number of tokens, so
    // the creation time can be found only by reading everything before it.
    if (!nextInt64(&visitorId) || !nextInt32(&presenceStatus) || !next(&sessionId) ||
        !next(&userAgent) || !next(&ipAddress) || !next(&hostName) || !next(&referrer) ||
        !next(&customFieldMap) || !next(&pages) || !next(&geoLocationInfo) ||
        !nextInt64(&createdUtcMillis)) {
        logInvalidRecord();
        return false;
    }
    VisitorCustomFields customFields;
    // The fields are added in the order in which the map lists its pairs.
    for (const auto& pair : customFieldMap.pairs())
        customFields.add(pair.first, pair.second);
    *snapshot = VisitorSnapshot(visitorId, presenceStatus, sessionId, userAgent, ipAddress,
                                hostName, referrer, pages, customFields, geoLocationInfo,
                                createdUtcMillis, UserAgentDisplayInfo(), ReferrerDisplayInfo());
    return true;
}

// Appends straight to the caller's list: on failure the talkers read before the bad one are still
// in it, and entries from before the call are kept.
bool ArgsIterator::next(RoomTalkerList* talkers)
{
    return nextCountedList(ItemFailure::LogList, [&] {
        qint64 sessionId = 0;
        QString nickName;
        SerialMap<QString, QString> detailMap;
        if (!nextInt64(&sessionId) || !next(&nickName) || !next(&detailMap))
            return false;
        TalkerDetails details;
        for (const auto& pair : detailMap.pairs())
            details.add(pair.first, pair.second);
        talkers->append(RoomTalker(sessionId, nickName, details, true));
        return true;
    });
}

// Each entry is allocated here and handed over as a plain pointer, which QList does not delete, so
// the caller owns them. That includes entries appended before a failed read.
bool ArgsIterator::next(QList<AccessRestrictionsIpAddress*>* ipAddresses)
{
    return nextCountedList(ItemFailure::LogList, [&] {
        QString ipAddress;
        QString description;
        if (!next(&ipAddress) || !next(&description))
            return false;
        ipAddresses->append(new AccessRestrictionsIpAddress(ipAddress, description));
        return true;
    });
}

} // namespace chat_server_event_handler_impl
