/*
 * Checks what the cells of the visitor table show: their text, icon, link target and tooltip,
 * along with the wordings, column headers and icons behind them. A typical test fills a
 * VisitorTestData, sets switches in a VisitorTableConfig, sends both through cellText() or
 * cellPixmap() into Cells, and compares the result with a row of its data table. The interface
 * language is global state, and most expected strings are English, so the language is put back
 * after each test. The last test compares nothing and saves a sheet of icon pictures instead.
 */
#include "impl/visitor_list_view_icons.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_cells.h"
#include "impl/visitor_table_column.h"
#include "visitor_test_data.h"

#include "country_info.h"
#include "internationalization/tr.h"
#include "manual_clock.h"
#include "picture_sheet.h"
#include "visitor_table_config.h"

#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <functional>

using visitor_list_view_impl::Icons;
using visitor_list_view_impl::VisitorListViewTexts;
using visitor_list_view_impl::VisitorTableCellContext;
using visitor_list_view_impl::VisitorTableColumn;
namespace Cells = visitor_list_view_impl::VisitorTableCells;

namespace cells_test {

using TextFunction = std::function<QString()>;

// Holds the functions rather than their results, because each text depends on the language set at
// the moment of the call. A list of ready strings would stay in whichever language was active when
// the static was first built.
const QList<TextFunction>& allTexts()
{
    static const QList<TextFunction> texts{
        &VisitorListViewTexts::ascendingOrder,
        &VisitorListViewTexts::browser,
        &VisitorListViewTexts::cancel,
        &VisitorListViewTexts::caseSensitive,
        &VisitorListViewTexts::chat,
        &VisitorListViewTexts::column,
        &VisitorListViewTexts::copyLinkLocation,
        &VisitorListViewTexts::copyText,
        &VisitorListViewTexts::currentPage,
        &VisitorListViewTexts::currentPageColon,
        &VisitorListViewTexts::customFields,
        &VisitorListViewTexts::descendingOrder,
        &VisitorListViewTexts::duration,
        &VisitorListViewTexts::extractSearchPhrase,
        &VisitorListViewTexts::find,
        &VisitorListViewTexts::findEllipsis,
        &VisitorListViewTexts::findWhat,
        &VisitorListViewTexts::freezeTheList,
        &VisitorListViewTexts::general,
        &VisitorListViewTexts::generalInfo,
        &VisitorListViewTexts::goToChat,
        &VisitorListViewTexts::hideColumn,
        &VisitorListViewTexts::hits,
        &VisitorListViewTexts::homePage,
        &VisitorListViewTexts::host,
        &VisitorListViewTexts::ipAddress,
        &VisitorListViewTexts::isp,
        &VisitorListViewTexts::localTime,
        &VisitorListViewTexts::myRoom,
        &VisitorListViewTexts::navigations,
        &VisitorListViewTexts::openLinkInDefaultBrowser,
        &VisitorListViewTexts::os,
        &VisitorListViewTexts::otherOperators,
        &VisitorListViewTexts::proactiveChat,
        &VisitorListViewTexts::proactiveChatInvitation,
        &VisitorListViewTexts::recentPagesColon,
        &VisitorListViewTexts::referrer,
        &VisitorListViewTexts::removeProtocolAndHostFromPageUrl,
        &VisitorListViewTexts::removeProtocolFromPageUrl,
        &VisitorListViewTexts::resizeColumnToContents,
        &VisitorListViewTexts::showBrowserColumn,
        &VisitorListViewTexts::showBrowserIcon,
        &VisitorListViewTexts::showBrowserName,
        &VisitorListViewTexts::showChatStatusColumn,
        &VisitorListViewTexts::showChatStatusIcon,
        &VisitorListViewTexts::showChatStatusText,
        &VisitorListViewTexts::showCity,
        &VisitorListViewTexts::showCountryFlag,
        &VisitorListViewTexts::showCountryName,
        &VisitorListViewTexts::showCurrentPageColumn,
        &VisitorListViewTexts::showCustomFieldsColumn,
        &VisitorListViewTexts::showDurationColumn,
        &VisitorListViewTexts::showFullPageUrl,
        &VisitorListViewTexts::showHitsColumn,
        &VisitorListViewTexts::showHostColumn,
        &VisitorListViewTexts::showIpAddressColumn,
        &VisitorListViewTexts::showIspColumn,
        &VisitorListViewTexts::showLocalTimeColumn,
        &VisitorListViewTexts::showLocationColumn,
        &VisitorListViewTexts::showOnlyVisitorsWhoAreCurrentlyInChat,
        &VisitorListViewTexts::showOsColumn,
        &VisitorListViewTexts::showOsIcon,
        &VisitorListViewTexts::showOsName,
        &VisitorListViewTexts::showReferrerColumn,
        &VisitorListViewTexts::showReferrerIcon,
        &VisitorListViewTexts::showRegion,
        &VisitorListViewTexts::showToolBar,
        &VisitorListViewTexts::showUserAgentColumn,
        &VisitorListViewTexts::showVisitorsGeneralInfoInTooltip,
        &VisitorListViewTexts::showZipCode,
        &VisitorListViewTexts::toolBar,
        &VisitorListViewTexts::unfreezeTheList,
        &VisitorListViewTexts::userAgent,
        &VisitorListViewTexts::visitorGeneralInfo,
        &VisitorListViewTexts::visitorListColumnsOptionsAndVisibility,
        &VisitorListViewTexts::visitors};
    return texts;
}

// The defaults suit tests that care about neither chat nor time: status 0 means not in chat, and a
// null utcNow will do for columns that don't show a clock time. The local time test has to pass a
// real one.
QString cellText(int column, const Visitor& visitor, const VisitorTableConfig& config,
                 int chatStatus = 0, const QDateTime& utcNow = QDateTime())
{
    return Cells::text(column,
                       VisitorTableCellContext{visitor, chatStatus, config, DpiInfo(), utcNow});
}

// Takes no time argument, unlike cellText(), since no icon checked here depends on the clock.
QPixmap cellPixmap(int column, const Visitor& visitor, const VisitorTableConfig& config,
                   int chatStatus = 0)
{
    return Cells::pixmap(
        column, VisitorTableCellContext{visitor, chatStatus, config, DpiInfo(), QDateTime()});
}

// Turns tooltip HTML into what a reader would see: tags vanish, entities are decoded and
// paragraphs or line breaks become newlines. Tests can then compare the wording without being tied
// to the exact markup.
QString plainTextOf(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The nine pictures in a row on the palette's background, at the screen's ratio.
QImage iconRow(MPalette* palette)
{
    const Icons& icons = Icons::instance();
    const QList<const SvgIcon*> all{
        &icons.optionsPageIcon(), &icons.generalInfo(),       &icons.navigations(),
        &icons.goToChat(),        &icons.proactiveChat(),     &icons.freezeList(),
        &icons.chatInMyRoom(),    &icons.chatInCurrentRoom(), &icons.chatInForeignRoom()};
    // The image is allocated in device pixels but drawn in logical ones. Nine icons at a step of
    // 24 plus 8 give a width of 224 by 32, which at ratio 2 is a buffer of 448 by 64.
    const qreal ratio = qGuiApp->devicePixelRatio();
    const int step = 24;
    QImage image(QSize(int(all.size()) * step + 8, 32) * ratio, QImage::Format_ARGB32);
    // Has to be set before the painter is opened, so that the coordinates below count in logical
    // pixels. Without it, at ratio 2 the icons would crowd into the top left part of the image.
    image.setDevicePixelRatio(ratio);
    // A new QImage has uninitialised pixels, so the fill is needed for more than the colour.
    image.fill(palette->bg(0));
    QPainter painter(&image);
    for (int i = 0; i < all.size(); ++i) {
        const QPixmap pixmap = all.at(i)->toIcon(palette).pixmap(QSize(16, 16), ratio);
        // The icons start at x = 8, 32, 56 and so on up to 200. The last one ends at 216, which
        // leaves the same margin of 8 on the right as on the left.
        painter.drawPixmap(QPoint(8 + i * step, 8), pixmap);
    }
    return image;
}

} // namespace cells_test

// Lets the function type be stored in a test data column, as wordings_data() does. The macro must
// stand at global scope, hence its place after the namespace is closed.
Q_DECLARE_METATYPE(cells_test::TextFunction)

using namespace cells_test;

// Qt Test runs the private slots as tests, in the order of declaration. A slot whose name ends in
// _data fills the table for the slot of the same name without the ending, which then runs once per
// row, so the two names must be kept in step. The tests build their own visitor and config, so
// they share little beyond the language setting.
class VisitorTableCellsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when one has failed. A
    // failed check in the middle of a language loop therefore can't leave a foreign language
    // behind for the next test.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void location_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("expected");
        // The name is looked up rather than spelled out, so the row doesn't depend on how the
        // country list writes it. The check that follows stops an empty name from turning the
        // expected text into ", Bavaria, Munich".
        const QString germany = CountryInfo::byCode("DE").name();
        QVERIFY(!germany.isEmpty());
        // Switches: n(ame), r(egion), c(ity), z(ip).
        QTest::newRow("all on, no zip") << "DE"
                                        << "nrcz" << germany + ", Bavaria, Munich";
        QTest::newRow("region alone") << "DE"
                                      << "r"
                                      << "Bavaria";
        // The zip code is switched on here, but location() doesn't set one, so no trailing comma
        // may appear after the city.
        QTest::newRow("city and zip") << "DE"
                                      << "cz"
                                      << "Munich";
        // A code that the country list doesn't know is shown as it is.
        QTest::newRow("unknown code") << "QQ"
                                      << "n"
                                      << "QQ";
        QTest::newRow("no code, no leading comma") << ""
                                                   << "nr"
                                                   << "Bavaria";
        QTest::newRow("nothing on") << "DE"
                                    << ""
                                    << "";
    }
    void location()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, switches);
        QFETCH(QString, expected);
        VisitorTestData data;
        data.countryCode = countryCode;
        data.region = "Bavaria";
        data.city = "Munich";
        VisitorTableConfig config;
        // Each letter turns on one part, and a missing letter turns it off explicitly, so the
        // defaults of the config play no role. For example, "cz" leaves only city and zip on. The
        // order of the letters doesn't matter; the parts come out as country, region, city.
        config.m_showCountryName = switches.contains('n');
        config.m_showRegion = switches.contains('r');
        config.m_showCity = switches.contains('c');
        config.m_showZipCode = switches.contains('z');
        QCOMPARE(cellText(VisitorTableColumn::LocationColumn, data.visitor(), config), expected);
    }

    // The function takes no config, so there is nothing that could hide a part. This is also where
    // a zip code is seen to come last, after the city.
    void fullLocationIgnoresTheSwitches()
    {
        VisitorTestData data;
        data.countryCode = "QQ";
        data.city = "Springfield";
        data.zipCode = "12345";
        QCOMPARE(Cells::fullLocationText(data.visitor()), "QQ, Springfield, 12345");
    }

    void flagOnlyForKnownCountries()
    {
        VisitorTableConfig config;
        config.m_showCountryFlag = true;
        VisitorTestData data;
        QVERIFY(!cellPixmap(VisitorTableColumn::LocationColumn, data.visitor(), config).isNull());
        data.countryCode = "QQ";
        QVERIFY(cellPixmap(VisitorTableColumn::LocationColumn, data.visitor(), config).isNull());
        // Goes back to a known country before the switch is turned off, so that the missing flag
        // can only be due to the switch and not to the code "QQ".
        data.countryCode = "DE";
        config.m_showCountryFlag = false;
        QVERIFY(cellPixmap(VisitorTableColumn::LocationColumn, data.visitor(), config).isNull());
    }

    // The expected time is UTC plus both offsets, wrapped around the day. Row three adds 330 + 60
    // = 390 minutes to 12:00 and gets 18:30. Row four adds -600 + 60 = -540 minutes to 3:15, which
    // falls on the day before at 18:15. The 18 hour rows go beyond the offsets real time zones use
    // and must still wrap in the same way.
    void localTime_data()
    {
        QTest::addColumn<QTime>("utc");
        QTest::addColumn<int>("offsetMins");
        QTest::addColumn<int>("daylightMins");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("east past midnight") << QTime(23, 30) << 60 << 0 << QTime(0, 30);
        QTest::newRow("west before midnight") << QTime(0, 30) << -60 << 0 << QTime(23, 30);
        QTest::newRow("half hour and daylight") << QTime(12, 0) << 330 << 60 << QTime(18, 30);
        QTest::newRow("far west with daylight") << QTime(3, 15) << -600 << 60 << QTime(18, 15);
        QTest::newRow("18 hours east") << QTime(12, 0) << 18 * 60 << 0 << QTime(6, 0);
        QTest::newRow("18 hours west") << QTime(12, 0) << -18 * 60 << 0 << QTime(18, 0);
    }
    void localTime()
    {
        QFETCH(QTime, utc);
        QFETCH(int, offsetMins);
        QFETCH(int, daylightMins);
        QFETCH(QTime, expected);
        // Fixes the time that Clock::currentDateTimeUtc() returns below, so the object must stay
        // alive until the comparison is done. The date itself is arbitrary, because only the time
        // of day is shown.
        ManualClock clock(QDateTime(QDate(2026, 3, 1), utc, Qt::UTC));
        VisitorTestData data;
        data.timeZoneOffsetMins = offsetMins;
        data.dayLightSavingMins = daylightMins;
        // The expected value is formatted with the same default locale as the machine running the
        // test, so the check holds for both 12 and 24 hour formats.
        QCOMPARE(cellText(VisitorTableColumn::LocalTimeColumn, data.visitor(), VisitorTableConfig(),
                          0, Clock::currentDateTimeUtc()),
                 QLocale().toString(expected, QLocale::ShortFormat));
    }

    void pageUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        const QString url = "https://shop.example/lamps/a?x=1";
        // Mode 0 keeps the whole address, mode 1 drops the protocol, and mode 2 drops the host and
        // the slash after it as well.
        QTest::newRow("full") << url << 0 << url;
        QTest::newRow("without protocol") << url << 1 << "shop.example/lamps/a?x=1";
        QTest::newRow("without protocol and host") << url << 2 << "lamps/a?x=1";
        // When mode 2 leaves nothing to show, the cell reads "Home Page" instead of staying blank.
        // The next row expects the same when the address ends in a lone slash.
        QTest::newRow("no path, mode 2") << "https://shop.example" << 2 << "Home Page";
        QTest::newRow("root, mode 2") << "https://shop.example/" << 2 << "Home Page";
        QTest::newRow("host only, mode 1") << "shop.example/a" << 1 << "shop.example/a";
        // Without a host, mode 1 still removes the leading slash.
        QTest::newRow("no host, mode 1") << "/a/b" << 1 << "a/b";
        // A mode outside 0 to 2 gives the fallback text even though the address isn't empty.
        QTest::newRow("unknown mode") << url << 7 << "Home Page";
        QTest::newRow("empty") << "" << 0 << "Home Page";
    }
    void pageUrl()
    {
        QFETCH(QString, url);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        VisitorTestData data;
        // The row's address comes second, so the test would notice if the first page were shown
        // instead of the last.
        data.pageUrls = {"https://shop.example/first", url};
        VisitorTableConfig config;
        config.m_currentPageUrlShowMode = mode;
        QCOMPARE(cellText(VisitorTableColumn::CurrentPageColumn, data.visitor(), config), expected);
        // The display mode shortens only the text. The link keeps the stored address in full, and
        // is empty when that address is empty.
        QCOMPARE(Cells::linkTarget(VisitorTableColumn::CurrentPageColumn, data.visitor()), url);
    }

    // With no navigations at all, lastPage() can still be asked for its address, and that address
    // leads to the fallback text in all three modes.
    void visitorWithoutPages()
    {
        VisitorTestData data;
        data.pageUrls.clear();
        const Visitor visitor = data.visitor();
        for (int mode : {0, 1, 2})
            QCOMPARE(Cells::pageUrlText(visitor.navigations().lastPage().url(), mode), "Home Page");
        // Must come before the call that logs. It keeps the expected message out of the output and
        // also makes the test fail if the message doesn't arrive, so the wording here has to match
        // the logged text exactly.
        QTest::ignoreMessage(QtCriticalMsg, "last page of visitor is null.");
        QCOMPARE(Cells::pagesToolTipHtml(visitor, 0), QString());
    }

    // The stored word "Unknown" gives an empty cell whether or not extraction is on. Otherwise the
    // search phrase replaces the address only if extraction is on and there is a phrase; in the
    // other cases the address is shown.
    void referrer_data()
    {
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("extract");
        QTest::addColumn<QString>("expected");
        const QString ref = "https://search.example/?q=desk+lamp";
        QTest::newRow("unknown, extract, no phrase") << "Unknown"
                                                     << "" << true << "";
        QTest::newRow("unknown, no extract") << "Unknown"
                                             << "" << false << "";
        QTest::newRow("phrase extracted") << ref << "desk lamp" << true << "desk lamp";
        QTest::newRow("phrase not extracted") << ref << "desk lamp" << false << ref;
        QTest::newRow("no phrase") << ref << "" << true << ref;
    }
    void referrer()
    {
        QFETCH(QString, referrer);
        QFETCH(QString, phrase);
        QFETCH(bool, extract);
        QFETCH(QString, expected);
        VisitorTestData data;
        data.referrer = referrer;
        data.searchPhrase = phrase;
        VisitorTableConfig config;
        config.m_extractSearchPhrase = extract;
        QCOMPARE(cellText(VisitorTableColumn::ReferrerColumn, data.visitor(), config), expected);
        // The link target ignores both the phrase and the switch, and hands back the stored
        // referrer unchanged, "Unknown" included.
        QCOMPARE(Cells::linkTarget(VisitorTableColumn::ReferrerColumn, data.visitor()), referrer);
    }

    void ispLink_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("expected");
        QTest::newRow("www") << "www.x.org"
                             << "http://www.x.org";
        QTest::newRow("bare") << "x.org"
                              << "http://www.x.org";
        QTest::newRow("https kept") << "https://x.org"
                                    << "https://x.org";
        QTest::newRow("http kept") << "http://x.org"
                                   << "http://x.org";
        QTest::newRow("blanks") << "   "
                                << "";
        QTest::newRow("padded") << " x.org "
                                << "http://www.x.org";
    }
    void ispLink()
    {
        QFETCH(QString, domain);
        QFETCH(QString, expected);
        VisitorTestData data;
        data.ispDomainName = domain;
        QCOMPARE(Cells::linkTarget(VisitorTableColumn::IspColumn, data.visitor()), expected);
        // The host column offers no link, even for a visitor whose provider has one.
        QCOMPARE(Cells::linkTarget(VisitorTableColumn::HostColumn, data.visitor()), QString());
    }

    void pagesToolTip_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QList<int>>("listed");
        // The newest page is the current one, and up to six earlier ones follow it, newest first.
        // Of eight pages, 8 is current, 7 to 2 are listed and 1 is left out.
        QTest::newRow("eight pages") << 8 << QList<int>{7, 6, 5, 4, 3, 2};
        QTest::newRow("two pages") << 2 << QList<int>{1};
        QTest::newRow("one page") << 1 << QList<int>{};
    }
    void pagesToolTip()
    {
        QFETCH(int, pageCount);
        QFETCH(QList<int>, listed);
        VisitorTestData data;
        data.pageUrls.clear();
        // Numbers the addresses from 1, so that the number in an address equals its position in
        // the visit. That lets the checks below derive both from one value.
        for (int i = 1; i <= pageCount; ++i)
            data.pageUrls.append(QStringLiteral("https://shop.example/p%1").arg(i));
        const QString text = plainTextOf(Cells::pagesToolTipHtml(data.visitor(), 0));
        QVERIFY(text.startsWith(
            QStringLiteral("Current page:\nhttps://shop.example/p%1\n").arg(pageCount)));
        // With a single page there is nothing to list, and the heading must be missing too.
        QCOMPARE(text.contains("Recent pages:"), !listed.isEmpty());
        QStringList lines;
        for (int position : listed)
            lines.append(QStringLiteral("%1. https://shop.example/p%1").arg(position));
        if (!listed.isEmpty())
            QVERIFY2(text.contains("Recent pages:\n" + lines.join('\n') + '\n'), qPrintable(text));
    }

    // An address containing tags, quotes and an ampersand must be escaped in the HTML and come
    // back unchanged once rendered. It is used for two pages, so it is expected twice: once as the
    // current page and once among the recent ones. This covers both places where an address is
    // inserted.
    void pagesToolTipShowsMarkupLiterally()
    {
        VisitorTestData data;
        const QString hostile = "https://shop.example/<b>x</b>?q=\"a\"&b='c'";
        data.pageUrls = {hostile, hostile};
        const QString html = Cells::pagesToolTipHtml(data.visitor(), 0);
        QVERIFY(!html.contains("<b>x</b>"));
        const QString text = plainTextOf(html);
        QCOMPARE(text.count(hostile), 2);
    }

    void customFields()
    {
        VisitorTestData data;
        VisitorTableConfig config;
        QCOMPARE(cellText(VisitorTableColumn::CustomFieldsColumn, data.visitor(), config), "");
        // Colons at the end of a key are dropped before the separator is added, so "Key::" reads
        // "Key: value" and not "Key::: value".
        data.customFields = {{"Key::", "value"}, {"Order", "42"}};
        QCOMPARE(cellText(VisitorTableColumn::CustomFieldsColumn, data.visitor(), config),
                 "Key: value, Order: 42");
    }

    // Hours don't roll over into days and may grow past two digits. The first row is 90,184
    // seconds, shown as 25:03:04. Part seconds are cut off, so 59,999 ms gives 59 seconds rather
    // than a minute, and a negative span is shown as zero.
    void duration_data()
    {
        QTest::addColumn<qint64>("millis");
        QTest::addColumn<QString>("expected");
        QTest::newRow("over a day") << qint64(((25 * 60 + 3) * 60 + 4) * 1000LL) << "25:03:04";
        QTest::newRow("seconds") << qint64(59'999) << "00:00:59";
        QTest::newRow("hundred hours") << qint64(100 * 3600'000LL) << "100:00:00";
        QTest::newRow("last page before the start") << qint64(-5000) << "00:00:00";
    }
    void duration()
    {
        QFETCH(qint64, millis);
        QFETCH(QString, expected);
        VisitorTestData data;
        data.durationMillis = millis;
        QCOMPARE(cellText(VisitorTableColumn::DurationColumn, data.visitor(), VisitorTableConfig()),
                 expected);
    }

    void plainColumns()
    {
        VisitorTestData data;
        data.pageUrls = {"a", "b", "c"};
        const Visitor visitor = data.visitor();
        const VisitorTableConfig config;
        // Hits are the number of pages visited, here three.
        QCOMPARE(cellText(VisitorTableColumn::HitsColumn, visitor, config), "3");
        QCOMPARE(cellText(VisitorTableColumn::IpAddressColumn, visitor, config), data.ipAddress);
        QCOMPARE(cellText(VisitorTableColumn::HostColumn, visitor, config), data.hostName);
        QCOMPARE(cellText(VisitorTableColumn::IspColumn, visitor, config), data.ispBusinessName);
        QCOMPARE(cellText(VisitorTableColumn::UserAgentColumn, visitor, config), data.userAgent);
        // ColumnsCount is one past the last column and stands in for an index out of range, which
        // must give an empty text and a null pixmap.
        QCOMPARE(cellText(VisitorTableColumn::ColumnsCount, visitor, config), QString());
        QVERIFY(cellPixmap(VisitorTableColumn::ColumnsCount, visitor, config).isNull());
    }

    void namesAndIconsFollowTheirSwitches()
    {
        VisitorTestData data;
        const Visitor visitor = data.visitor();
        VisitorTableConfig config;
        config.m_showBrowserName = config.m_showOsName = true;
        config.m_showBrowserIcon = config.m_showOsIcon = config.m_showReferrerIcon = true;
        QCOMPARE(cellText(VisitorTableColumn::BrowserColumn, visitor, config), data.browserText);
        QCOMPARE(cellText(VisitorTableColumn::OsColumn, visitor, config), data.osText);
        for (int column : {VisitorTableColumn::BrowserColumn, VisitorTableColumn::OsColumn,
                           VisitorTableColumn::ReferrerColumn})
            QVERIFY(!cellPixmap(column, visitor, config).isNull());
        // The same visitor is used with all switches off, so an empty cell here can't come from
        // missing visitor data: the checks above have just shown that the data yields names and
        // icons.
        config.m_showBrowserName = config.m_showOsName = false;
        config.m_showBrowserIcon = config.m_showOsIcon = config.m_showReferrerIcon = false;
        QCOMPARE(cellText(VisitorTableColumn::BrowserColumn, visitor, config), "");
        QCOMPARE(cellText(VisitorTableColumn::OsColumn, visitor, config), "");
        for (int column : {VisitorTableColumn::BrowserColumn, VisitorTableColumn::OsColumn,
                           VisitorTableColumn::ReferrerColumn})
            QVERIFY(cellPixmap(column, visitor, config).isNull());
    }

    // Status 1 is the operator's own room and 2 is that of others. A value outside these, such as
    // 3, is treated like 0 and shows neither text nor icon.
    void chatStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::newRow("not in chat") << 0 << "" << false;
        QTest::newRow("my room") << 1 << "My room" << true;
        QTest::newRow("other operators") << 2 << "Other operator(s)" << true;
        QTest::newRow("unknown") << 3 << "" << false;
    }
    void chatStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, icon);
        const Visitor visitor = VisitorTestData().visitor();
        VisitorTableConfig config;
        config.m_showChatStatusText = config.m_showChatStatusIcon = true;
        QCOMPARE(cellText(VisitorTableColumn::ChatStatusColumn, visitor, config, status), text);
        const QPixmap pixmap =
            cellPixmap(VisitorTableColumn::ChatStatusColumn, visitor, config, status);
        QCOMPARE(!pixmap.isNull(), icon);
        // A null pixmap has no size of 16 by 16, so the size is checked only for rows that expect
        // an icon.
        if (icon)
            QCOMPARE(pixmap.size(), QSize(16, 16));
        // With both switches off, even statuses 1 and 2 must leave the cell empty.
        config.m_showChatStatusText = config.m_showChatStatusIcon = false;
        QCOMPARE(cellText(VisitorTableColumn::ChatStatusColumn, visitor, config, status), "");
        QVERIFY(cellPixmap(VisitorTableColumn::ChatStatusColumn, visitor, config, status).isNull());
    }

    void everyTextInEveryLanguage()
    {
        // Guards against an entry getting lost from the list. Nothing collects the texts
        // automatically, so a new one has to be added to allTexts() and this number raised with
        // it.
        QCOMPARE(allTexts().size(), 76);
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (TextFunction text : allTexts())
                QVERIFY(!text().trimmed().isEmpty());
        }
    }

    // The language travels as an int and is cast back in wordings(), while the function is wrapped
    // explicitly so that its type matches the column exactly.
    void wordings_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<TextFunction>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quoted column name")
            << int(Tr::English) << TextFunction(&VisitorListViewTexts::showBrowserColumn)
            << "Show \"Browser\" column";
        // The placeholder is expected unfilled, because the text function returns only the
        // pattern.
        QTest::newRow("column title")
            << int(Tr::English) << TextFunction(&VisitorListViewTexts::column) << "%1 Column";
        // Turkish isn't among the languages the other tests loop over, and the English wording is
        // expected for it.
        QTest::newRow("unknown language falls back")
            << int(Tr::Turkish) << TextFunction(&VisitorListViewTexts::findWhat) << "Find what:";
        QTest::newRow("shared cancel")
            << int(Tr::German) << TextFunction(&VisitorListViewTexts::cancel) << "Abbrechen";
    }
    void wordings()
    {
        QFETCH(int, language);
        QFETCH(TextFunction, function);
        QFETCH(QString, expected);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        QCOMPARE(function(), expected);
    }

    void columnHeadersAndPlaceholders()
    {
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            // A translation that lost the %1 would still be non-empty and pass
            // everyTextInEveryLanguage(), so the placeholder is checked separately here.
            QVERIFY(VisitorListViewTexts::column().contains("%1"));
            for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column)
                QVERIFY(!VisitorTableColumn::headerText(column).isEmpty());
        }
        // The loop ends in French and cleanup() runs only after the whole test, so English must be
        // restored by hand before the English headers are compared.
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(VisitorTableColumn::headerText(VisitorTableColumn::LocationColumn), "Location");
        QCOMPARE(VisitorTableColumn::headerText(VisitorTableColumn::UserAgentColumn), "User Agent");
        QCOMPARE(VisitorTableColumn::headerText(VisitorTableColumn::ColumnsCount), QString());
    }

    // An icon can load and still draw nothing, so isNull() alone isn't enough. Each one is
    // rendered at 16 by 16, and more than 30 of the 256 pixels must be over half opaque. The count
    // is printed on failure.
    void everyIconDraws()
    {
        const Icons& icons = Icons::instance();
        for (const SvgIcon* icon :
             {&icons.optionsPageIcon(), &icons.generalInfo(), &icons.navigations(),
              &icons.goToChat(), &icons.proactiveChat(), &icons.freezeList(), &icons.chatInMyRoom(),
              &icons.chatInCurrentRoom(), &icons.chatInForeignRoom()}) {
            QVERIFY(!icon->isNull());
            const QImage image = icon->toImage(QSize(16, 16), Qt::KeepAspectRatio);
            int opaque = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
            QVERIFY2(opaque > 30, qPrintable(QString::number(opaque)));
        }
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void iconPictures()
    {
        // The helper reports a problem as text and success as an empty string. The sheet is passed
        // as a function rather than as a finished image, so it can be drawn anew for each ratio.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("iconPictures"), QStringLiteral("visitor_list_view_icons.png"),
            [] { return lightAndDarkSheet(&iconRow); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the application object before any test runs, which QPixmap and qGuiApp depend on. The
// moc output is included below because the Q_OBJECT class is defined in a source file, and it must
// come after the class.
QTEST_MAIN(VisitorTableCellsTest)
#include "tst_visitor_table_cells.moc"
