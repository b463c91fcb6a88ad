/*
 * Turns one visitor into what a table row shows: a text, a picture and a link target per column,
 * plus a tool tip listing pages. text() and pixmap() check the column number and then call the
 * entry at that index in one of two parallel function tables, whose entries read the visitor, the
 * display settings, the chat status and the time from the context. The functions keep no state of
 * their own about visitors; what is shared between calls is Qt's global pixmap cache and one
 * compiled regular expression. Unknown columns and missing data mostly end as empty strings or
 * null pixmaps rather than errors.
 */
#include "impl/visitor_table_cells.h"

#include "impl/visitor_list_view_icons.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_column.h"

#include "country_info.h"
#include "duration_text.h"
#include "html_util/html_util.h"
#include "prime/string_util.h"
#include "visitor.h"
#include "visitor_table_config.h"

#include <QDebug>
#include <QImage>
#include <QLocale>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>

namespace visitor_list_view_impl {

namespace {

constexpr int secondsPerDay = 86400;

using TextProvider = QString (*)(const VisitorTableCellContext&);
using PixmapProvider = QPixmap (*)(const VisitorTableCellContext&);

// Rows are built by the thousand from a few shared pictures (flags, browser
// and system icons): one pixmap per picture.
QPixmap cachedPixmap(const QString& key, const std::function<QImage()>& image)
{
    // The image callback runs on a cache miss only, so a hit skips both the rendering and the
    // conversion. QPixmapCache may drop entries at any time, so a miss can recur for the same key
    // and the picture is simply built again.
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(image());
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// The key is built from QImage::cacheKey(), which copies sharing the same pixel data have in
// common, so visitors with the same flag share one pixmap. Null images return early and never take
// up a cache entry.
QPixmap pixmapOf(const QImage& image)
{
    if (image.isNull())
        return QPixmap();
    return cachedPixmap(QStringLiteral("visitor_list_view/image/%1").arg(image.cacheKey()),
                        [&image] { return image; });
}

// A code without a known country is shown as it is, so the cell still tells the operator
// something.
QString countryPart(const QString& countryCode)
{
    const CountryInfo& country = CountryInfo::byCode(countryCode);
    return country.isNull() ? countryCode : country.name();
}

// Skips empty parts and writes the separator only between two non-empty ones: "Germany", then an
// empty region, then "Berlin" gives "Germany, Berlin".
void appendPart(QString& text, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1String(", ");
    text += part;
}

QString locationOf(const Visitor& visitor, bool countryName, bool region, bool city, bool zipCode)
{
    const GeoLocationInfo& geo = visitor.geoLocationInfo();
    QString text;
    if (countryName)
        text = countryPart(geo.countryCode());
    if (region)
        appendPart(text, geo.region());
    if (city)
        appendPart(text, geo.city());
    if (zipCode)
        appendPart(text, geo.zipCode());
    return text;
}

// Indexed by the VisitorTableColumn value, so the entries must stay in the order of that
// enumeration, and a new column needs an entry here and in pixmapProviders. Too few entries would
// still compile and leave null function pointers at the end, which text() would then call.
const std::array<TextProvider, VisitorTableColumn::ColumnsCount> textProviders{
    [](const VisitorTableCellContext& c) {
        return VisitorTableCells::locationText(c.visitor, c.config);
    },
    [](const VisitorTableCellContext& c) {
        return VisitorTableCells::localTimeText(VisitorTableCells::timeZoneOffsetSeconds(c.visitor),
                                                c.utcNow);
    },
    [](const VisitorTableCellContext& c) { return c.visitor.ipAddress(); },
    [](const VisitorTableCellContext& c) { return c.visitor.hostName(); },
    [](const VisitorTableCellContext& c) { return c.visitor.geoLocationInfo().ispBusinessName(); },
    [](const VisitorTableCellContext& c) {
        // Text and icon have separate settings, so a column may show both, one or neither; the
        // browser and system columns work the same way.
        return c.config.m_showChatStatusText ? VisitorTableCells::chatStatusText(c.chatStatus)
                                             : QString();
    },
    [](const VisitorTableCellContext& c) {
        return QString::number(c.visitor.navigations().pages().size());
    },
    [](const VisitorTableCellContext& c) {
        return DurationText::hoursMinutesSeconds(c.visitor.fullDurationMillis());
    },
    [](const VisitorTableCellContext& c) {
        return VisitorTableCells::pageUrlText(c.visitor.navigations().lastPage().url(),
                                              c.config.m_currentPageUrlShowMode);
    },
    [](const VisitorTableCellContext& c) {
        return VisitorTableCells::customFieldsText(c.visitor.customFields());
    },
    [](const VisitorTableCellContext& c) {
        return VisitorTableCells::referrerText(c.visitor, c.config);
    },
    [](const VisitorTableCellContext& c) {
        return c.config.m_showBrowserName ? c.visitor.userAgentDisplayInfo().browserDisplayText()
                                          : QString();
    },
    [](const VisitorTableCellContext& c) {
        return c.config.m_showOsName ? c.visitor.userAgentDisplayInfo().osDisplayText() : QString();
    },
    [](const VisitorTableCellContext& c) { return c.visitor.userAgent(); },
};

// Fills the slots of columns without a picture, so pixmap() can call any entry without testing for
// null.
QPixmap noPixmap(const VisitorTableCellContext&)
{
    return QPixmap();
}

// Must keep the same column order as textProviders; a misplaced noPixmap would move every later
// icon into the wrong column.
const std::array<PixmapProvider, VisitorTableColumn::ColumnsCount> pixmapProviders{
    [](const VisitorTableCellContext& c) {
        return c.config.m_showCountryFlag
                   ? pixmapOf(CountryInfo::byCode(c.visitor.geoLocationInfo().countryCode()).flag())
                   : QPixmap();
    },
    noPixmap,
    noPixmap,
    noPixmap,
    noPixmap,
    [](const VisitorTableCellContext& c) {
        return c.config.m_showChatStatusIcon
                   ? VisitorTableCells::chatStatusPixmap(c.chatStatus, c.dpiInfo)
                   : QPixmap();
    },
    noPixmap,
    noPixmap,
    noPixmap,
    noPixmap,
    [](const VisitorTableCellContext& c) {
        return c.config.m_showReferrerIcon ? pixmapOf(c.visitor.referrerDisplayInfo().icon())
                                           : QPixmap();
    },
    [](const VisitorTableCellContext& c) {
        return c.config.m_showBrowserIcon ? pixmapOf(c.visitor.userAgentDisplayInfo().browserIcon())
                                          : QPixmap();
    },
    [](const VisitorTableCellContext& c) {
        return c.config.m_showOsIcon ? pixmapOf(c.visitor.userAgentDisplayInfo().osIcon())
                                     : QPixmap();
    },
    noPixmap,
};

// Guards both tables, since operator[] on std::array does not check its index. It has to run
// before the cast to size_t, which would turn -1 into a huge index.
bool isColumn(int column)
{
    return column >= 0 && column < VisitorTableColumn::ColumnsCount;
}

} // namespace

QString VisitorTableCells::text(int column, const VisitorTableCellContext& context)
{
    return isColumn(column) ? textProviders[size_t(column)](context) : QString();
}

QPixmap VisitorTableCells::pixmap(int column, const VisitorTableCellContext& context)
{
    return isColumn(column) ? pixmapProviders[size_t(column)](context) : QPixmap();
}

// Returns the address behind a cell, independent of how the cell displays it: a current page shown
// without its host still links to the full address. Columns without a link give an empty string.
QString VisitorTableCells::linkTarget(int column, const Visitor& visitor)
{
    switch (column) {
    case VisitorTableColumn::IspColumn:
        return ispLinkTarget(visitor.geoLocationInfo().ispDomainName());
    case VisitorTableColumn::CurrentPageColumn:
        return visitor.navigations().lastPage().url();
    case VisitorTableColumn::ReferrerColumn:
        return visitor.referrer();
    default:
        return QString();
    }
}

QString VisitorTableCells::locationText(const Visitor& visitor, const VisitorTableConfig& config)
{
    return locationOf(visitor, config.m_showCountryName, config.m_showRegion, config.m_showCity,
                      config.m_showZipCode);
}

QString VisitorTableCells::fullLocationText(const Visitor& visitor)
{
    return locationOf(visitor, true, true, true, true);
}

// An empty optional means the offset is unknown, which must stay distinct from 0, a real offset
// equal to UTC.
std::optional<int> VisitorTableCells::timeZoneOffsetSeconds(const Visitor& visitor)
{
    // Within 18 hours when known, so it fits.
    const std::optional<qint64> seconds = visitor.geoLocationInfo().utcOffsetSeconds();
    return seconds ? std::optional<int>(int(*seconds)) : std::nullopt;
}

// Gives the visitor's local time as a second of the day, 0 to 86399, or -1 when the offset is
// unknown.
int VisitorTableCells::localSecondOfDay(std::optional<int> timeZoneOffsetSeconds,
                                        const QDateTime& utcNow)
{
    if (!timeZoneOffsetSeconds)
        return -1;
    const int utcSecond = utcNow.toUTC().time().msecsSinceStartOfDay() / 1000;
    // Wraps past midnight in both directions. 23:00 UTC with +7200 is 90000, which becomes 3600,
    // or 01:00. 01:00 UTC with -18000 is -14400; % keeps the minus sign in C++, so a day is added,
    // giving 72000, or 20:00.
    const qint64 local = (qint64(utcSecond) + *timeZoneOffsetSeconds) % secondsPerDay;
    return int(local < 0 ? local + secondsPerDay : local);
}

QString VisitorTableCells::localTimeText(std::optional<int> timeZoneOffsetSeconds,
                                         const QDateTime& utcNow)
{
    // Must come before the conversion: QTime wraps around midnight, so the -1 for an unknown
    // offset would otherwise appear as a time just before midnight.
    if (!timeZoneOffsetSeconds)
        return QString();
    return QLocale().toString(QTime(0, 0).addSecs(localSecondOfDay(timeZoneOffsetSeconds, utcNow)),
                              QLocale::ShortFormat);
}

QString VisitorTableCells::chatStatusText(int chatStatus)
{
    switch (chatStatus) {
    case 1:
        return VisitorListViewTexts::myRoom();
    case 2:
        return VisitorListViewTexts::otherOperators();
    default:
        return QString();
    }
}

QPixmap VisitorTableCells::chatStatusPixmap(int chatStatus, const DpiInfo& dpiInfo)
{
    const SvgIcon* icon = nullptr;
    if (chatStatus == 1)
        icon = &Icons::instance().chatInMyRoom();
    else if (chatStatus == 2)
        icon = &Icons::instance().chatInForeignRoom();
    if (!icon)
        return QPixmap();
    // Resolution and pixel ratio are part of the key, so screens with different scaling each get
    // an icon rendered for them instead of a stretched one.
    return cachedPixmap(
        QStringLiteral("visitor_list_view/chat/%1/%2/%3")
            .arg(chatStatus)
            .arg(dpiInfo.logicalDpiY())
            .arg(dpiInfo.devicePixelRatio()),
        [&] { return icon->toImage(QSizeF(16, 16), dpiInfo, Qt::IgnoreAspectRatio); });
}

QString VisitorTableCells::pageUrlText(const QString& url, int mode)
{
    // Group 1 is everything after the protocol, group 2 the host and group 3 the path after the
    // first slash. For host "shop" and path "/a/b" these are "shop/a/b", "shop" and "a/b". Each
    // piece is optional, so an address without a protocol matches too.
    static const QRegularExpression urlParts(
        QStringLiteral("^(?:[A-Za-z]+://)?(([^/]*)(?:/(.*))?)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString text;
    if (mode == VisitorTableConfig::FullUrl) {
        text = url;
    } else if (mode == VisitorTableConfig::UrlWithoutProtocol ||
               mode == VisitorTableConfig::UrlWithoutProtocolAndHost) {
        const QRegularExpressionMatch match = urlParts.match(url);
        // With an empty host, group 1 would begin with a stray slash, so the path alone is used
        // even when only the protocol is to be removed.
        if (mode == VisitorTableConfig::UrlWithoutProtocol && !match.captured(2).isEmpty())
            text = match.captured(1);
        else
            text = match.captured(3);
    }
    return text.isEmpty() ? VisitorListViewTexts::homePage() : text;
}

QString VisitorTableCells::customFieldsText(const VisitorCustomFields& fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const NameValuePairs::Pair& field : fields.pairs()) {
        // Trimming the colon from the name first keeps a field called "Name:" from showing a
        // doubled colon.
        parts.append(StringUtil::trimRightChars(field.first, QStringLiteral(":")) +
                     QLatin1String(": ") + field.second);
    }
    return parts.join(QLatin1String(", "));
}

QString VisitorTableCells::referrerText(const Visitor& visitor, const VisitorTableConfig& config)
{
    // A search phrase, when present and enabled, takes precedence over the referrer address; the
    // placeholder "Unknown" is shown as an empty cell.
    const QString& phrase = visitor.referrerDisplayInfo().searchPhrase();
    if (config.m_extractSearchPhrase && !phrase.isEmpty())
        return phrase;
    if (visitor.referrer() == QLatin1String("Unknown"))
        return QString();
    return visitor.referrer();
}

QString VisitorTableCells::ispLinkTarget(const QString& ispDomainName)
{
    const QString domain = ispDomainName.trimmed();
    if (domain.isEmpty())
        return QString();
    // A complete address is returned unchanged; this test comes first because the steps below
    // would put a second protocol in front of it.
    if (domain.startsWith(QLatin1String("http://")) || domain.startsWith(QLatin1String("https://")))
        return domain;
    if (domain.startsWith(QLatin1String("www.")))
        return QLatin1String("http://") + domain;
    return QLatin1String("http://www.") + domain;
}

QString VisitorTableCells::pagesToolTipHtml(const Visitor& visitor, int mode)
{
    const WebPage lastPage = visitor.navigations().lastPage();
    if (lastPage.isNull()) {
        qCritical() << "last page of visitor is null.";
        return QString();
    }
    // Page addresses come from the visitor's browser; the tool tip renders rich text.
    QString html = QStringLiteral("<b>%1</b><br/>%2<br/>")
                       .arg(HtmlUtil::escape(VisitorListViewTexts::currentPageColon()),
                            HtmlUtil::escape(pageUrlText(lastPage.url(), mode)));
    const QList<WebPage>& pages = visitor.navigations().pages();
    const qsizetype count = pages.size();
    if (count >= 2) {
        html += QStringLiteral("<br/><b>%1</b><br/>")
                    .arg(HtmlUtil::escape(VisitorListViewTexts::recentPagesColon()));
        // The newest page, at count - 1, is already shown above, so at most six earlier ones
        // follow, newest first. With 10 pages, i runs from 8 down to 3 and the lines are numbered
        // 9 to 4. The index must be signed, since it reaches -1 when the list goes back to the
        // first page.
        const qsizetype last = std::max<qsizetype>(0, count - 7);
        for (qsizetype i = count - 2; i >= last; --i) {
            // Passing both values in one arg() call matters: page addresses often contain
            // sequences such as "%20", which a second chained arg() could take for a placeholder.
            html += QStringLiteral("<b>%1.</b> %2<br/>")
                        .arg(QString::number(i + 1),
                             HtmlUtil::escape(pageUrlText(pages.at(i).url(), mode)));
        }
    }
    return html;
}

} // namespace visitor_list_view_impl
