/*
 * Builds the script of a simulated chat site's day as a list of timed server events, plus the
 * visitors and files that those events mention. The constructor does nearly all the work: it draws
 * the visitors from the seeded generator, then appends events section by section through small
 * lambdas that encode their arguments as positional tokens. Sections are written by topic, not by
 * time, so a final stable sort puts the list in sending order. All random choices share one
 * generator, and their order in the code is therefore part of the result. Events at time 0 form
 * the login state and reach the console in the order in which they were added.
 */
#include "simulated_site_day.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <array>

namespace chat_service_sim {

namespace {

// Ends with a slash because page paths are appended directly; the empty first entry of `pages`
// then gives the site's root itself.
const QString siteRoot = QStringLiteral("https://www.lumen-lamps.example/");
const QString smileUrl = QStringLiteral("https://chat.demo.quillmere.example/room/smile/");

// The size of this table is the bound of a random draw, as with the other tables below. Adding or
// moving an entry changes what an existing seed picks. Neighbouring literals without a comma
// between them join into one string.
constexpr std::array userAgents = {
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36",
    "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0",
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.2 Safari/605.1.15",
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
    "Gecko) Version/17.2 Mobile/15E148 Safari/604.1",
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.6099.144 Mobile Safari/537.36",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:121.0) Gecko/20100101 Firefox/121.0",
    "Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/16.6 Mobile/15E148 Safari/604.1",
};

// The search engines with the query parameter that carries the phrase.
struct SearchEngine
{
    // Ends with the parameter name and "=", so that the encoded phrase can follow directly.
    const char* prefix;
};
constexpr std::array searchEngines = {
    SearchEngine{"https://www.google.com/search?q="},
    SearchEngine{"https://www.bing.com/search?q="},
    SearchEngine{"https://search.yahoo.com/search?p="},
    SearchEngine{"https://www.google.de/search?q="},
};
constexpr std::array searchPhrases = {
    "brass desk lamp",     "dimmable floor lamp", "lamp shade linen",
    "warm white led bulb", "reading light sale",  "pendant light kitchen",
};
constexpr std::array otherReferrers = {
    "https://www.facebook.com/",
    "https://twitter.com/lumenlamps",
    "https://www.youtube.com/watch?v=lamps",
};

// A visitor keeps just the country code and city of its place. The snapshot finds the remaining
// fields again by country code.
struct Place
{
    const char* countryCode;
    const char* region;
    const char* city;
    float latitude;
    float longitude;
    const char* zipCode;
    // Minutes east of UTC, as the visitor's clock shows it.
    int timeZoneOffsetMins;
    // Sent as a token of its own and not added to the offset: Sydney goes out as 600 and 60, not
    // as 660.
    int dayLightSavingMins;
};
// Country codes must stay unique here, since the snapshot looks a place up by its code. With two
// entries for one country, a visitor could get the city of one and the region of the other.
constexpr std::array places = {
    Place{"US", "California", "San Francisco", 37.7749f, -122.4194f, "94103", -480, 0},
    Place{"DE", "Berlin", "Berlin", 52.5200f, 13.4050f, "10115", 60, 0},
    Place{"FR", "Ile-de-France", "Paris", 48.8566f, 2.3522f, "75001", 60, 0},
    Place{"GB", "England", "London", 51.5072f, -0.1276f, "EC1A", 0, 0},
    Place{"JP", "Tokyo", "Tokyo", 35.6762f, 139.6503f, "100-0001", 540, 0},
    Place{"BR", "Sao Paulo", "Sao Paulo", -23.5505f, -46.6333f, "01000-000", -180, 0},
    Place{"IN", "Maharashtra", "Mumbai", 19.0760f, 72.8777f, "400001", 330, 0},
    Place{"AU", "New South Wales", "Sydney", -33.8688f, 151.2093f, "2000", 600, 60},
    Place{"ZA", "Gauteng", "Johannesburg", -26.2041f, 28.0473f, "2001", 120, 0},
    Place{"CA", "Ontario", "Toronto", 43.6532f, -79.3832f, "M5H", -300, 0},
};

// Entry 0 is the landing page: the snapshots all use index 0, while later page views draw from the
// whole table.
constexpr std::array pages = {
    "",
    "lamps/desk",
    "lamps/desk/aurora-brass",
    "lamps/floor",
    "lamps/floor/tall-linen",
    "bulbs",
    "help/shipping",
    "help/returns",
    "cart",
    "checkout",
};

// These are HTML fragments, so literal angle brackets and ampersands are already escaped. "%1"
// stands for the visitor's city and "%2" for the folder of the emoticon images.
constexpr std::array visitorLines = {
    "Hi, do you ship to %1?",
    "Is the brass one dimmable? &lt;asking for my office&gt;",
    "Thanks, that helps a lot <img src=\"%2smile.gif\">",
    "How long does delivery take &amp; is it tracked?",
    "Great <img src=\"%2wink.gif\"> I will order today",
    "Hmm, the checkout asks for a code <img src=\"%2confused.gif\">",
};

// Picks one of three IPv4 ranges or the IPv6 prefix reserved for documentation, so no address
// belongs to a real host. The index chooses the range in turn: visitor 5 gets the second, visitors
// 3 and 7 get IPv6. The upper bound is exclusive, which keeps the last IPv4 number within 1 to
// 254.
QString documentationAddress(QRandomGenerator& random, int index)
{
    switch (index % 4) {
    case 0:
        return QStringLiteral("192.0.2.%1").arg(random.bounded(1, 255));
    case 1:
        return QStringLiteral("198.51.100.%1").arg(random.bounded(1, 255));
    case 2:
        return QStringLiteral("203.0.113.%1").arg(random.bounded(1, 255));
    default:
        // The extra arguments 0 and 16 mean no padding and base 16, as IPv6 groups are written.
        return QStringLiteral("2001:db8:%1::%2")
            .arg(random.bounded(1, 0xffff), 0, 16)
            .arg(random.bounded(1, 0xffff), 0, 16);
    }
}

// Derived from the id alone, so that the visitor's snapshot and the room's side bar show the same
// host without storing it.
QString hostName(qint64 visitorId)
{
    return QStringLiteral("host-%1.example.net").arg(visitorId);
}

// Both times are absolute UTC milliseconds. A page that has just opened passes the same value
// twice.
void addPage(Args& args, int pageNumber, const QString& url, qint64 opened, qint64 last)
{
    args.add(QString::number(pageNumber));
    args.add(url);
    args.addInt64(opened);
    args.addInt64(last);
}

// Appends ten tokens whose meaning lies in their position, so the order must not change.
// QString::number ignores the locale and writes a decimal point everywhere, for example "37.7749".
void addPlace(Args& args, const Place& place)
{
    args.add(QString::fromLatin1(place.countryCode));
    args.add(QString::fromLatin1(place.region));
    args.add(QString::fromLatin1(place.city));
    args.add(QString::number(place.latitude, 'f', 4));
    args.add(QString::number(place.longitude, 'f', 4));
    args.add(QString::fromLatin1(place.zipCode));
    // The server sends the South African offset with the other sign.
    const bool flipped = QLatin1String(place.countryCode) == QLatin1String("ZA");
    // Johannesburg's 120 becomes "-120"; Mumbai's 330 stays "330".
    args.add(QString::number(flipped ? -place.timeZoneOffsetMins : place.timeZoneOffsetMins));
    args.add(QString::number(place.dayLightSavingMins));
    args.add(QStringLiteral("Example Telecom"));
    args.add(QStringLiteral("example.net"));
}

// Writes the number of pairs first and then each key with its value. An empty map is the single
// token "0", which still has to be sent to keep the later tokens in place.
void addSerialMap(Args& args, const QList<std::pair<QString, QString>>& pairs)
{
    args.add(QString::number(pairs.size()));
    for (const auto& [key, value] : pairs) {
        args.add(key);
        args.add(value);
    }
}

} // namespace

QString SimulatedSiteDay::visitorNickName(qint64 visitorId)
{
    return QStringLiteral("Visitor ") + QString::number(visitorId);
}

QString SimulatedSiteDay::roomUploadPath(qint64 roomId)
{
    return QStringLiteral("room-") + QString::number(roomId);
}

// Both parts are escaped because they land inside HTML. The two-argument arg() fills both places
// in one pass; chained calls would take the "%2" of a "%20" in the address for the second
// placeholder.
QString SimulatedSiteDay::fileMessageText(const QString& fileName, const QString& downloadUrl)
{
    return QStringLiteral("<a href=\"%1\" target=\"_blank\">%2</a>")
        .arg(downloadUrl.toHtmlEscaped(), fileName.toHtmlEscaped());
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const QList<SimulatedFile>& SimulatedSiteDay::files()
{
    // A lamp in a room at dusk, drawn once: wider than a message, so that the
    // preview is scaled down.
    static const QList<SimulatedFile> files = [] {
        // A new QImage holds undefined pixels. The wall (460 rows) and the floor (180 rows)
        // together cover all 640 rows, so none of them show.
        QImage image(960, 640, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wall(0, 0, 0, 460);
        wall.setColorAt(0, QColor(58, 64, 92));
        wall.setColorAt(1, QColor(120, 104, 120));
        painter.fillRect(0, 0, 960, 460, wall);
        painter.fillRect(0, 460, 960, 180, QColor(92, 64, 48));
        // The light fades to full transparency at a radius of 320. Beyond that the last colour
        // goes on, so filling the whole image leaves the far corners as they were.
        QRadialGradient glow(QPointF(600, 250), 320);
        glow.setColorAt(0, QColor(255, 220, 150, 200));
        glow.setColorAt(1, QColor(255, 220, 150, 0));
        painter.fillRect(image.rect(), glow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 48, 40));
        painter.drawRect(590, 300, 20, 200);
        painter.drawEllipse(QRectF(540, 490, 120, 30));
        // The shade is drawn after the stand and hides its top, which starts at 300 while the
        // shade reaches down to 310.
        painter.setBrush(QColor(245, 228, 190));
        painter.drawPolygon(QPolygonF(
            {QPointF(530, 310), QPointF(670, 310), QPointF(640, 190), QPointF(560, 190)}));
        painter.setBrush(QColor(70, 90, 80));
        painter.drawRoundedRect(QRectF(120, 380, 340, 120), 24, 24);
        // Painting must be finished before the image is saved.
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file suffix from which Qt could tell it.
        image.save(&buffer, "PNG");
        // The order counts: the constructor sends entry 0 at the picture's time and entry 1 at the
        // text file's.
        return QList<SimulatedFile>{
            {QStringLiteral("my-living-room.png"), png},
            {QStringLiteral("order-notes.txt"),
             QByteArrayLiteral("Order 4711: two Aurora brass desk lamps, warm white.\n"
                               "Deliver after 5 pm, please.\n")}};
    }();
    return files;
}

QString SimulatedSiteDay::emoticonImageTag(const QString& legacyCode)
{
    return QStringLiteral("<img src=\"%1%2.gif\">").arg(smileUrl, legacyCode);
}

// Takes the start as UTC milliseconds and the length as a span. The helpers below capture locals
// by reference and advance shared state such as `random`, `nextMessageId` and `relations`, so
// moving a section changes the ids and choices of those after it.
SimulatedSiteDay::SimulatedSiteDay(quint64 seed, qint64 startUtcMillis, int visitorCount,
                                   qint64 durationMillis, const SiteLoad& load)
    : m_startUtcMillis(startUtcMillis)
{
    QRandomGenerator random(seed);
    // Times inside the arguments are absolute, `t0` plus an offset, while add() takes the offset
    // alone.
    const qint64 t0 = startUtcMillis;
    // At least one visitor is needed, because the running chat belongs to the first one.
    visitorCount = qMax(1, visitorCount);
    // A minute at least keeps the range of arrival times valid: it runs from 5000 to two thirds of
    // the day, here 40000. At 7500 or less it would be empty.
    durationMillis = qMax<qint64>(60000, durationMillis);

    // --- The account as the login finds it.
    {
        Args args;
        addSerialMap(args, {{QStringLiteral("monitor-chats"), QString()},
                            {QStringLiteral("edit-messages"), QString()},
                            {QStringLiteral("delete-messages"), QString()},
                            {QStringLiteral("block-visitors"), QString()},
                            {QStringLiteral("update-canned-responses"),
                             QStringLiteral("operator,department")}});
        add(0, QStringLiteral("OperatorPermissionsEvent"), args);
    }
    {
        // Each row goes out as its four strings in this order. With the leading count, four rows
        // make 17 tokens.
        const QList<std::array<QString, 4>> responses = {
            {QStringLiteral("cr-1"), QStringLiteral("1"),
             QStringLiteral("[Greeting]Hello! How can I help you today?"), QStringLiteral("")},
            {QStringLiteral("cr-2"), QStringLiteral("1"),
             QStringLiteral("[Shipping]We ship worldwide; delivery takes 3 to 7 days."),
             QStringLiteral("Shipping")},
            {QStringLiteral("cr-3"), QStringLiteral("2"),
             QStringLiteral("[Returns]You can return any lamp within 30 days."),
             QStringLiteral("Support")},
            {QStringLiteral("cr-4"), QStringLiteral("3"),
             QStringLiteral("[Bye]Thanks for visiting, have a bright day!"), QString()},
        };
        Args args;
        args.add(QString::number(responses.size()));
        for (const auto& response : responses)
            for (const QString& token : response)
                args.add(token);
        add(0, QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"), args);
    }
    // This operator must stay in row 0: the numbers and session ids below count up from the
    // operator's own, and row 0 has to match what loginArgs() sends.
    const QList<std::array<QString, 4>> colleagues = {
        {myOperatorLogin(), myNickName(), QStringLiteral("Alex Moreau"), QStringLiteral("Sales")},
        {QStringLiteral("bea"), QStringLiteral("Bea"), QStringLiteral("Beatriz Santos"),
         QStringLiteral("Sales")},
        {QStringLiteral("chen"), QStringLiteral("Chen"), QStringLiteral("Chen Wei"),
         QStringLiteral("Support")},
        {QStringLiteral("dara"), QStringLiteral("Dara"), QStringLiteral("Dara Okafor"),
         QStringLiteral("Support")},
    };
    {
        Args args;
        args.add(QString::number(colleagues.size()));
        args.add(QStringLiteral("9"));
        for (int i = 0; i < colleagues.size(); ++i) {
            // Row 1 gets number 7002 and session 880002, and so on.
            args.addInt64(myOperatorNumberValue + i);
            args.addInt64(myOperatorSessionIdValue + i);
            args.add(colleagues[i][0]);
            args.add(colleagues[i][1]);
            args.add(colleagues[i][2]);
            args.add(colleagues[i][0] + QStringLiteral("@lumen-lamps.example"));
            args.add(colleagues[i][3]);
            args.add(QString::number(i == 0 ? 1 : random.bounded(0, 3)));
            // Online, away or online.
            args.add(QString::number(i == 2 ? 3 : 1));
        }
        add(0, QStringLiteral("ServerCompanyStateChangedEvent"), args);
    }
    {
        Args args;
        addSerialMap(args, {{QStringLiteral("198.51.100.66"), QStringLiteral("Spam bot")}});
        add(0, QStringLiteral("LoadAccessRestrictionsIpAddressesEvent"), args);
    }

    // --- The visitors, a quarter of them on the site at login (all under load).
    const int presentAtLogin = load.isActive() ? visitorCount : qMax(1, visitorCount / 4);
    // With 36 visitors and no load, the first 9 are present at login. Fewer than four would divide
    // to 0, so one is the minimum and the first visitor, who is already chatting, is on the site
    // in any case.
    for (int i = 0; i < visitorCount; ++i) {
        SimulatedVisitor visitor;
        visitor.visitorId = 100001 + i;
        visitor.nickName = visitorNickName(visitor.visitorId);
        visitor.userAgent = QString::fromLatin1(userAgents[random.bounded(int(userAgents.size()))]);
        // Two visitors in three, on average, come from a search engine; the others keep an empty
        // search phrase.
        if (random.bounded(3) < 2) {
            const auto& engine = searchEngines[random.bounded(int(searchEngines.size()))];
            visitor.searchPhrase =
                QString::fromLatin1(searchPhrases[random.bounded(int(searchPhrases.size()))]);
            // Form-encoded, as search engines send it: blanks as "+".
            visitor.referrer =
                QString::fromLatin1(engine.prefix) +
                QString::fromLatin1(
                    QUrl::toPercentEncoding(visitor.searchPhrase).replace("%20", "+"));
        } else {
            visitor.referrer =
                QString::fromLatin1(otherReferrers[random.bounded(int(otherReferrers.size()))]);
        }
        const Place& place = places[random.bounded(int(places.size()))];
        visitor.countryCode = QString::fromLatin1(place.countryCode);
        visitor.city = QString::fromLatin1(place.city);
        visitor.ipAddress = documentationAddress(random, i);
        // Time 0 marks a visitor who is already there. The others arrive from 5 seconds up to two
        // thirds of the day, which is 400 seconds for the default ten minutes, and so have time
        // left to look at pages.
        visitor.arrivesAtMillis =
            i < presentAtLogin ? 0 : random.bounded(qint64(5000), durationMillis * 2 / 3);
        // The code below holds references into this list, so nothing may be appended once this
        // loop is done.
        m_visitors.append(visitor);
    }

    // The snapshot of a visitor whose first page opened at `arrived`.
    const auto snapshot = [&](const SimulatedVisitor& visitor, int presence, qint64 arrived,
                              int pageIndex, int pageNumber, qint64 at) {
        // Falls back to the first place if no code matches.
        const Place* place = &places[0];
        for (const Place& candidate : places)
            if (visitor.countryCode == QLatin1String(candidate.countryCode))
                place = &candidate;
        Args args;
        args.addInt64(visitor.visitorId);
        args.add(QString::number(presence));
        // The id in hexadecimal: 100001 gives "s186a1".
        args.add(QStringLiteral("s%1").arg(visitor.visitorId, 0, 16));
        args.add(visitor.userAgent);
        args.add(visitor.ipAddress);
        args.add(hostName(visitor.visitorId));
        args.add(visitor.referrer);
        // Ids divisible by 3 are returning customers: 100002 is one, 100001 is new.
        addSerialMap(args, {{QStringLiteral("Customer"), visitor.visitorId % 3 == 0
                                                             ? QStringLiteral("returning")
                                                             : QStringLiteral("new")}});
        args.add(QStringLiteral("1"));
        // `at` is already an absolute time and goes out as it is, whereas `arrived` is an offset
        // and gets `t0` added below. Callers must not mix up the two.
        addPage(args, pageNumber, siteRoot + QString::fromLatin1(pages[pageIndex]), at, at);
        addPlace(args, *place);
        args.addInt64(t0 + arrived);
        return args;
    };

    {
        Args args;
        // The number must equal the count of visitor events sent before the end event, so it comes
        // from the same variable as the loop's bound.
        args.add(QString::number(presentAtLogin));
        add(0, QStringLiteral("StartVisitorPoolLoadingEvent"), args);
    }
    // These visitors came before the day began: the first one minute ago, the ninth nine minutes
    // ago. Their events still go out at 0.
    for (int i = 0; i < presentAtLogin; ++i)
        add(0, QStringLiteral("VisitorUpdateEvent"),
            snapshot(m_visitors[i], 1, -60000 * (i + 1), 0, 1, t0 - 60000 * (i + 1)));
    add(0, QStringLiteral("EndVisitorPoolLoadingEvent"), Args());

    // --- The chat already running with the first visitor.
    const SimulatedVisitor& chatting = m_visitors.first();
    const auto talkers = [&](qint64 roomId, const SimulatedVisitor& visitor, bool withMe) {
        Args args;
        args.addInt64(roomId);
        // Must match the number of talkers written below; the operator is the second one and has
        // an empty map.
        args.add(QString::number(withMe ? 2 : 1));
        args.addInt64(visitor.visitorId);
        args.add(visitor.nickName);
        // The room's side bar shows the visitor from these alone.
        addSerialMap(args, {{QStringLiteral("IP Address"), visitor.ipAddress},
                            {QStringLiteral("Referrer"), visitor.referrer},
                            {QStringLiteral("Browser/OS"), visitor.userAgent},
                            {QStringLiteral("Host Name"), hostName(visitor.visitorId)},
                            {QStringLiteral("Called From"), siteRoot}});
        if (withMe) {
            args.addInt64(myOperatorSessionIdValue);
            args.add(myNickName());
            addSerialMap(args, {});
        }
        return args;
    };
    // Shared by every message of the script, including those about files, so that ids do not
    // repeat. They rise in the order of the code, not of the sending time.
    qint64 nextMessageId = 900001;
    // A message that goes out at `at` and was written at `written`.
    const auto message = [&](qint64 at, qint64 written, qint64 roomId, bool fromVisitor,
                             const SimulatedVisitor& visitor, const QString& text) {
        // Both times are offsets from the start, and `written` may be negative for history. A null
        // visitor makes messageArgs() write the operator as the author.
        add(at, QStringLiteral("MessageCreatedEvent"),
            messageArgs(nextMessageId++, roomId, t0 + written, fromVisitor ? &visitor : nullptr,
                        text));
    };
    const auto line = [&](const SimulatedVisitor& visitor) {
        // Uses replace() because lines differ in the placeholders they hold. Chained arg() calls
        // fill the lowest number present, so a line with "%2" alone would get the city in its
        // image address.
        return QString::fromLatin1(visitorLines[random.bounded(int(visitorLines.size()))])
            .replace(QStringLiteral("%1"), visitor.city)
            .replace(QStringLiteral("%2"), smileUrl);
    };
    // A room with its visitor (and the operator when `withMe`).
    const auto openRoom = [&](qint64 at, qint64 roomId, const SimulatedVisitor& visitor,
                              const QString& status, bool withMe) {
        // Opens the room but does not end its loading. The caller adds the messages first and then
        // "EndRoomStateLoadingEvent", which lets one end event close many rooms at login.
        Args room;
        room.addInt64(roomId);
        room.add(visitor.nickName);
        room.add(QString());
        room.add(status);
        room.add(roomUploadPath(roomId));
        add(at, QStringLiteral("StartRoomStateLoadingEvent"), room);
        add(at, QStringLiteral("NumberOfTalkersChangedEvent"), talkers(roomId, visitor, withMe));
    };
    {
        openRoom(0, runningRoomIdValue, chatting, QStringLiteral("regular"), true);
        // Sent at login but written 90 and 60 seconds earlier, so they appear as history.
        message(0, -90000, runningRoomIdValue, true, chatting, line(chatting));
        message(0, -60000, runningRoomIdValue, false, chatting,
                QStringLiteral("Hello! Let me check that for you."));
        // This room offers automatic translation, switched off.
        Args translation;
        translation.addInt64(runningRoomIdValue);
        translation.add(QStringLiteral("1"));
        translation.add(translationLanguageCode());
        translation.add(QStringLiteral("0"));
        add(0, QStringLiteral("RoomTranslationStateChangedEvent"), translation);
        // Under load: many more rooms, each with a long history.
        for (int r = 0; r < load.rooms; ++r) {
            // Rooms share visitors when there are more rooms than visitors: with 36 visitors, room
            // index 36 belongs to visitor 0 again.
            const qint64 roomId = loadRoomIdBase + r;
            const SimulatedVisitor& visitor = m_visitors[r % m_visitors.size()];
            openRoom(0, roomId, visitor, QStringLiteral("regular"), true);
            // Oldest first, 30 seconds apart: a history of 3 is written at -90, -60 and -30
            // seconds. Even entries come from the visitor, odd ones from the operator.
            for (int k = 0; k < load.historyPerRoom; ++k)
                message(0, -30000 * (load.historyPerRoom - k), roomId, k % 2 == 0, visitor,
                        k % 2 == 0 ? line(visitor) : QStringLiteral("Noted, thank you."));
        }
        add(0, QStringLiteral("EndRoomStateLoadingEvent"), Args());
    }
    QList<std::pair<qint64, qint64>> relations = {{chatting.visitorId, runningRoomIdValue}};
    // Sends the whole list of visitor and room pairs, not just a change. A new pair must therefore
    // be appended before this is called.
    const auto caught = [&](qint64 at) {
        Args args;
        args.add(QString::number(relations.size()));
        for (const auto& [visitorId, roomId] : relations) {
            args.addInt64(visitorId);
            args.addInt64(roomId);
        }
        add(at, QStringLiteral("CaughtVisitorsChangedEvent"), args);
    };
    caught(0);
    {
        Args args;
        args.add(QStringLiteral("1"));
        add(0, QStringLiteral("PresenceStatusChangedEvent"), args);
    }
    // Closes the login state, so whatever the console needs at login has to be added above this
    // line.
    add(0, QStringLiteral("EndOperatorConsoleStateLoadingEvent"), Args());

    // --- The running chat goes on: the visitor types and replies now and then.
    for (qint64 at = 20000 + random.bounded(20000); at < durationMillis;
         at += 60000 + random.bounded(60000)) {
        // The visitor types for 4 seconds, then the message follows. The first round starts 20 to
        // 40 seconds into the day, later ones 60 to 120 seconds apart.
        Args typing;
        typing.addInt64(runningRoomIdValue);
        typing.add(chatting.nickName);
        add(at, QStringLiteral("TypingStatusChangedEvent"), typing);
        message(at + 4000, at + 4000, runningRoomIdValue, true, chatting, line(chatting));
        // An empty name ends the typing. It has the same time as the message and is added after
        // it, so the message goes out first.
        Args stopped;
        stopped.addInt64(runningRoomIdValue);
        stopped.add(QString());
        add(at + 4000, QStringLiteral("TypingStatusChangedEvent"), stopped);
    }

    // --- The running chat's visitor sends a picture, later a text file: the
    // server's messages with their links, from the visitor.
    for (const auto& [at, file] :
         {std::pair{pictureAtMillis, files().at(0)}, std::pair{textFileAtMillis, files().at(1)}}) {
        // A day of one minute has the picture at 8 seconds but not the text file at 95.
        if (at >= durationMillis)
            continue;
        // Has the same 14 tokens as messageArgs(), but is written out here because it joins the
        // visitor's id and name with the "system" kind.
        Args args;
        args.addInt64(nextMessageId++);
        args.addInt64(runningRoomIdValue);
        args.addInt64(t0 + at);
        args.addInt64(chatting.visitorId);
        args.add(chatting.nickName);
        args.addInt64(t0 + at);
        // The placeholder passes through HTML escaping. The names of these files hold no character
        // that escaping changes, so the service can find the placeholder as it stands.
        args.add(fileMessageText(file.fileName, fileUrlPlaceholder(file.fileName)));
        args.add(QStringLiteral("system"));
        args.add(QString());
        args.add(QString());
        args.addInt64(0);
        args.addInt64(0);
        args.add(QString());
        args.addInt64(0);
        add(at, QStringLiteral("MessageCreatedEvent"), args);
    }

    // --- Each visitor: arrives, looks at pages, perhaps calls, leaves.
    qint64 nextRoomId = runningRoomIdValue + 1;
    // Each visitor calls at most once, so 36 visitors use rooms up to 5036 at most, well below the
    // load's rooms.
    for (int i = 0; i < visitorCount; ++i) {
        const SimulatedVisitor& visitor = m_visitors[i];
        qint64 at = visitor.arrivesAtMillis;
        // Visitors present at login were already sent with the pool and need no second arrival.
        if (at > 0)
            add(at, QStringLiteral("VisitorUpdateEvent"), snapshot(visitor, 1, at, 0, 1, t0 + at));
        // One to five pages. The snapshot already carries page 1, so the loop starts at 2.
        const int pageViews = random.bounded(1, 6);
        for (int page = 2; page <= pageViews; ++page) {
            // `at` is the visitor's own clock: page views, the call and the leaving each move it
            // on, which keeps them in order.
            at += random.bounded(8000, 40000);
            Args args;
            args.addInt64(visitor.visitorId);
            args.add(QStringLiteral("1"));
            addPage(args, page,
                    siteRoot + QString::fromLatin1(pages[random.bounded(int(pages.size()))]),
                    t0 + at, t0 + at);
            add(at, QStringLiteral("VisitorNavigationsUpdateEvent"), args);
        }
        // The first visitor is left out because the running chat is theirs. Of the others, about
        // one in five calls.
        if (i > 0 && random.bounded(5) == 0) {
            // A call: the room appears calling; a colleague takes it after a
            // while unless the console accepted it.
            at += 3000;
            const qint64 roomId = nextRoomId++;
            openRoom(at, roomId, visitor, QStringLiteral("visitor-calling"), false);
            message(at, at, roomId, true, visitor, line(visitor));
            // A room that arrives during the day is loaded like those at login.
            add(at, QStringLiteral("EndRoomStateLoadingEvent"), Args());
            relations.append({visitor.visitorId, roomId});
            caught(at);
            // The call rings for 45 seconds before the colleague takes it. The room id passed to
            // add() ties the event to a room that is still calling; with the default 0 it would go
            // out even after the console had accepted.
            at += 45000;
            Args taken;
            taken.addInt64(roomId);
            add(at, QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"), taken, roomId);
        }
        // About two in three leave, 10 to 60 seconds after their last action, marked by presence
        // 2. Whoever would leave after the day's end simply stays.
        if (i > 0 && random.bounded(3) > 0) {
            at += random.bounded(10000, 60000);
            if (at < durationMillis)
                add(at, QStringLiteral("VisitorUpdateEvent"),
                    snapshot(visitor, 2, visitor.arrivesAtMillis, 0, 1,
                             t0 + visitor.arrivesAtMillis));
        }
    }

    // --- The load's steady rates, evenly spaced.
    if (load.messagesPerSecond > 0) {
        // Kept as a double so that rounding does not add up: 3 messages per second are 333.33 ms
        // apart and go out at 333, 666 and so on.
        const double step = 1000.0 / load.messagesPerSecond;
        for (double at = step; at < durationMillis; at += step) {
            // Without load rooms, -1 sends the messages to the running chat instead.
            const int r = load.rooms > 0 ? random.bounded(load.rooms) : -1;
            const qint64 roomId = r < 0 ? runningRoomIdValue : loadRoomIdBase + r;
            // Must use the same remainder as the opening of the load's rooms, or the message would
            // come from someone who is not in the room.
            const SimulatedVisitor& visitor = r < 0 ? chatting : m_visitors[r % m_visitors.size()];
            message(qint64(at), qint64(at), roomId, true, visitor, line(visitor));
        }
    }
    if (load.navigationsPerSecond > 0) {
        // The last page number given to each visitor here. A new entry starts at 0, so the first
        // view gets 100, the next 101; the day's own views end at 5.
        QHash<qint64, int> pageCounts;
        const double step = 1000.0 / load.navigationsPerSecond;
        for (double at = step; at < durationMillis; at += step) {
            const SimulatedVisitor& visitor = m_visitors[random.bounded(presentAtLogin)];
            int& pageNumber = pageCounts[visitor.visitorId];
            // Above the day's own page numbers.
            pageNumber = qMax(pageNumber, 99) + 1;
            Args args;
            args.addInt64(visitor.visitorId);
            args.add(QStringLiteral("1"));
            addPage(args, pageNumber,
                    siteRoot + QString::fromLatin1(pages[random.bounded(int(pages.size()))]),
                    t0 + qint64(at), t0 + qint64(at));
            add(qint64(at), QStringLiteral("VisitorNavigationsUpdateEvent"), args);
        }
    }

    // The sort must be stable: many events share a time, above all 0, and a start, its contents
    // and its end must keep the order in which they were added.
    std::stable_sort(
        m_events.begin(), m_events.end(),
        [](const SimulatedEvent& a, const SimulatedEvent& b) { return a.atMillis < b.atMillis; });
}

// The session id and number are those of row 0 in the company state, by which the console can find
// its own operator.
Args SimulatedSiteDay::loginArgs() const
{
    Args args;
    args.addInt64(myOperatorSessionIdValue);
    args.add(QStringLiteral("demo"));
    args.add(QStringLiteral("1"));
    args.add(consoleUploadPath());
    args.addInt64(myOperatorNumberValue);
    return args;
}

// The position of each token carries its meaning. An operator's message has the session id as
// author and the operator number further on; a visitor's has the visitor id and 0 there. The time
// of writing goes out twice.
Args SimulatedSiteDay::messageArgs(qint64 messageId, qint64 roomId, qint64 writtenUtcMillis,
                                   const SimulatedVisitor* visitor, const QString& text) const
{
    Args args;
    args.addInt64(messageId);
    args.addInt64(roomId);
    args.addInt64(writtenUtcMillis);
    args.addInt64(visitor ? visitor->visitorId : myOperatorSessionIdValue);
    args.add(visitor ? visitor->nickName : myNickName());
    args.addInt64(writtenUtcMillis);
    args.add(text);
    args.add(visitor ? QStringLiteral("visitor") : QStringLiteral("operator"));
    args.add(QString());
    args.add(QString());
    args.addInt64(visitor ? 0 : myOperatorNumberValue);
    args.addInt64(0);
    args.add(QString());
    args.addInt64(0);
    return args;
}

// The caller picks the id, which should not be one the script has used from 900001 upwards. The
// event's own time stays 0, since it is not part of the sorted list. The constructor's minimum of
// one visitor makes first() valid.
SimulatedEvent SimulatedSiteDay::runningChatVisitorMessage(qint64 messageId,
                                                           qint64 writtenUtcMillis,
                                                           const QString& text) const
{
    SimulatedEvent event;
    event.name = QStringLiteral("MessageCreatedEvent");
    event.argsString =
        messageArgs(messageId, runningRoomIdValue, writtenUtcMillis, &m_visitors.first(), text)
            .toArgsString();
    return event;
}

// Turns the arguments into a string at once, so the caller's Args may go out of scope. It appends
// without regard to time and is meant for use before the constructor's sort; a later call would
// break the order that events() promises.
void SimulatedSiteDay::add(qint64 atMillis, const QString& name, const Args& args,
                           qint64 unlessAcceptedRoomId)
{
    m_events.append({atMillis, name, args.toArgsString(), unlessAcceptedRoomId});
}

} // namespace chat_service_sim
