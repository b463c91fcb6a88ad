/*
 * Checks how the proxy over the visitor table sorts and filters, and how the address comparison
 * behind the IP column decides. The comparison is tested on pairs of strings first; then visitors
 * go through fixture and model into a proxy, and proxyOrder reads back the ids in the order shown.
 * The test data is chosen so that sorting by the displayed text would give a different order
 * wherever a column has to sort by value.
 */
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_sort_filter_model.h"
#include "visitor_table_fixture.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <memory>

using visitor_list_view_impl::ipAddressLessThan;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;
using visitor_list_view_impl::VisitorTableSortFilterModel;

namespace sort_filter_test {

// The visitor ids in the proxy's order.
QList<qint64> proxyOrder(const VisitorTableSortFilterModel& proxy, const VisitorTableModel& model)
{
    // The proxy must have this very model as its source, since the mapped row numbers are looked
    // up in it. Visitors that are filtered out are missing from the list.
    QList<qint64> ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids.append(model.visitorAt(proxy.mapToSource(proxy.index(row, 0)).row())->visitorId());
    return ids;
}

} // namespace sort_filter_test

using namespace sort_filter_test;

class VisitorTableSortFilterModelTest : public QObject
{
    Q_OBJECT

private slots:
    // The locale is set before the fixture is built, so everything made for the test formats its
    // times with it; cleanup goes the opposite way.
    void init()
    {
        // Short times without a leading zero: "9:05 AM" follows "10:00 AM" as text.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_fixture = std::make_unique<VisitorTableFixture>();
    }
    void cleanup()
    {
        m_fixture.reset();
        QLocale::setDefault(QLocale::c());
    }

    void addressOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("less");
        QTest::newRow("by number") << "9.1.1.1"
                                   << "10.0.0.1" << true;
        QTest::newRow("by number, reversed") << "10.0.0.1"
                                             << "9.1.1.1" << false;
        QTest::newRow("list by its first") << "10.0.0.1, 192.168.0.1"
                                           << "10.0.0.2" << true;
        QTest::newRow("list, first after") << "10.0.0.3, 1.1.1.1"
                                           << "10.0.0.2" << false;
        QTest::newRow("empty parts dropped") << " , 10.0.0.1"
                                             << "9.0.0.1" << false;
        QTest::newRow("valid before empty") << "1.2.3.4"
                                            << "" << true;
        QTest::newRow("empty after valid") << ""
                                           << "1.2.3.4" << false;
        // 400 does not fit in an address byte, so the whole address is invalid and sorts behind
        // the valid ones.
        QTest::newRow("malformed after valid") << "1.2.3.400"
                                               << "1.2.3.4" << false;
        // Neither may be less than the other. Sorting needs a strict order, and invalid addresses
        // count as equal to each other.
        QTest::newRow("two invalid are equal") << "x"
                                               << "" << false;
        QTest::newRow("IPv4 before IPv6") << "255.0.0.1"
                                          << "::1" << true;
        QTest::newRow("IPv6 after IPv4") << "::1"
                                         << "255.0.0.1" << false;
        QTest::newRow("IPv6 by bytes") << "::1"
                                       << "2001:db8::1" << true;
        // The first bytes are 0xfe and 0x20. Compared as signed values, 0xfe would be negative and
        // wrongly come first.
        QTest::newRow("IPv6 high byte") << "fe80::1"
                                        << "2001:db8::1" << false;
        QTest::newRow("equal") << "10.0.0.1"
                               << "10.0.0.1" << false;
    }
    void addressOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, less);
        QCOMPARE(ipAddressLessThan(left, right), less);
    }

    void sortColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<VisitorTestData>>("visitors");
        QTest::addColumn<QList<qint64>>("ascending");

        // Starts from the default data and changes only the value under test, so the other columns
        // cannot influence the order.
        const auto visitor = [](qint64 id, const std::function<void(VisitorTestData&)>& change) {
            VisitorTestData data;
            data.id = id;
            change(data);
            return data;
        };
        const auto withIp = [&](qint64 id, const QString& ip) {
            return visitor(id, [&](VisitorTestData& d) { d.ipAddress = ip; });
        };
        QTest::newRow("IP address")
            << int(VisitorTableColumn::IpAddressColumn)
            << QList<VisitorTestData>{withIp(1, "10.0.0.2"), withIp(2, "2001:db8::1"),
                                      withIp(3, "9.1.1.1"), withIp(4, "10.0.0.1, 192.168.0.1"),
                                      withIp(5, "::1")}
            << QList<qint64>{3, 4, 1, 5, 2};

        const auto withPages = [&](qint64 id, int count) {
            return visitor(id, [&](VisitorTestData& d) {
                // Clears the default pages first, so the hits equal the count exactly.
                d.pageUrls.clear();
                for (int i = 0; i < count; ++i)
                    d.pageUrls.append(QStringLiteral("https://shop.example/%1").arg(i));
            });
        };
        // The hits are 10, 9, 100 and 1. As text they would run 1, 10, 100, 9 and give the ids 4,
        // 1, 3, 2.
        QTest::newRow("hits") << int(VisitorTableColumn::HitsColumn)
                              << QList<VisitorTestData>{withPages(1, 10), withPages(2, 9),
                                                        withPages(3, 100), withPages(4, 1)}
                              << QList<qint64>{4, 2, 1, 3};

        const auto withOffset = [&](qint64 id, int minutes) {
            return visitor(id, [&](VisitorTestData& d) { d.timeZoneOffsetMins = minutes; });
        };
        // At 09:00:30 UTC: 10:00, 09:05, 23:40 the day before, 00:10.
        QTest::newRow("local time by the clock, not the text")
            << int(VisitorTableColumn::LocalTimeColumn)
            << QList<VisitorTestData>{withOffset(1, 60), withOffset(2, 5), withOffset(3, -560),
                                      withOffset(4, 910)}
            << QList<qint64>{4, 2, 1, 3};

        const auto withHours = [&](qint64 id, qint64 hours) {
            return visitor(id, [&](VisitorTestData& d) { d.durationMillis = hours * 3600'000; });
        };
        QTest::newRow("duration by length, not the text")
            << int(VisitorTableColumn::DurationColumn)
            << QList<VisitorTestData>{withHours(1, 100), withHours(2, 99), withHours(3, 9)}
            << QList<qint64>{3, 2, 1};

        const auto withCountry = [&](qint64 id, const QString& code) {
            return visitor(id, [&](VisitorTestData& d) { d.countryCode = code; });
        };
        // With the names hidden the order is AT, DE, FR. English country names would put France
        // before Germany and give 2, 3, 1.
        QTest::newRow("location by country code when only flags show")
            << int(VisitorTableColumn::LocationColumn)
            << QList<VisitorTestData>{withCountry(1, "DE"), withCountry(2, "AT"),
                                      withCountry(3, "FR")}
            << QList<qint64>{2, 1, 3};

        const auto withBrowser = [&](qint64 id, const QString& browser) {
            return visitor(id, [&](VisitorTestData& d) { d.browserText = browser; });
        };
        QTest::newRow("browser by its text when only icons show")
            << int(VisitorTableColumn::BrowserColumn)
            << QList<VisitorTestData>{withBrowser(1, "Opera"), withBrowser(2, "Chrome"),
                                      withBrowser(3, "Firefox")}
            << QList<qint64>{2, 3, 1};
    }
    void sortColumns()
    {
        QFETCH(int, column);
        QFETCH(QList<VisitorTestData>, visitors);
        QFETCH(QList<qint64>, ascending);
        // Hides the texts of the location and browser cells for all data rows; two of them rely on
        // this to show that sorting still works when the cell has only a picture.
        m_fixture->changeConfig([](VisitorTableConfig& config) {
            config.m_showCountryName = config.m_showRegion = config.m_showCity = false;
            config.m_showZipCode = false;
            config.m_showBrowserName = false;
        });
        VisitorTableModel* model = m_fixture->makeModel();
        for (const VisitorTestData& data : visitors)
            m_fixture->add(data);
        // The proxy lives on the stack and goes at the end of the function, before cleanup
        // destroys the fixture.
        VisitorTableSortFilterModel proxy(nullptr);
        proxy.setSourceModel(model);
        proxy.sort(column, Qt::AscendingOrder);
        QCOMPARE(proxyOrder(proxy, *model), ascending);
        proxy.sort(column, Qt::DescendingOrder);
        // The exact reverse can be expected only because no two visitors in a data row share a
        // sort value; equal ones would keep their source order in both directions.
        QList<qint64> descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(proxyOrder(proxy, *model), descending);
    }

    void invalidAddressesLast()
    {
        VisitorTableModel* model = m_fixture->makeModel();
        const QStringList addresses{"", "10.0.0.1", "garbage", "::1", "9.1.1.1"};
        for (int i = 0; i < addresses.size(); ++i) {
            VisitorTestData data;
            // The ids run from 1, so the valid addresses belong to 5, 2 and 4 in sorted order, and
            // the empty and the malformed one to 1 and 3.
            data.id = i + 1;
            data.ipAddress = addresses.at(i);
            m_fixture->add(data);
        }
        VisitorTableSortFilterModel proxy(nullptr);
        proxy.setSourceModel(model);
        proxy.sort(VisitorTableColumn::IpAddressColumn);
        const QList<qint64> order = proxyOrder(proxy, *model);
        QCOMPARE(order.mid(0, 3), QList<qint64>({5, 2, 4}));
        // Compared as a set, because two invalid addresses are equal and their order between
        // themselves is not fixed here.
        QCOMPARE(QSet<qint64>(order.begin() + 3, order.end()), QSet<qint64>({1, 3}));
    }

    void chatOrderAndFilter()
    {
        m_fixture->context().createRoom(100);
        VisitorTableModel* model = m_fixture->makeModel();
        for (qint64 id = 1; id <= 3; ++id)
            m_fixture->addVisitor(id);
        // Room 200 is not one of this operator's: other operators chat there.
        m_fixture->setRelations({{2, 200}, {3, 100}});
        VisitorTableSortFilterModel proxy(nullptr);
        proxy.setSourceModel(model);
        proxy.sort(VisitorTableColumn::ChatStatusColumn, Qt::AscendingOrder);
        // Ascending goes from no chat, through a chat of others, to a chat in this operator's own
        // room.
        QCOMPARE(proxyOrder(proxy, *model), QList<qint64>({1, 2, 3}));
        proxy.sort(VisitorTableColumn::ChatStatusColumn, Qt::DescendingOrder);
        QCOMPARE(proxyOrder(proxy, *model), QList<qint64>({3, 2, 1}));

        m_fixture->changeConfig(
            [](VisitorTableConfig& config) { config.m_showOnlyVisitorsInChat = true; });
        // The filter keeps chats of other operators too, and the descending order stays in force
        // without another call to sort.
        QCOMPARE(proxyOrder(proxy, *model), QList<qint64>({3, 2}));
        // The new relations replace the old ones, so visitor 2 is no longer in a chat and the
        // proxy must drop the row by itself.
        m_fixture->setRelations({{3, 100}});
        QCOMPARE(proxyOrder(proxy, *model), QList<qint64>({3}));
        m_fixture->changeConfig(
            [](VisitorTableConfig& config) { config.m_showOnlyVisitorsInChat = false; });
        QCOMPARE(proxy.rowCount(), 3);
    }

    void noSortColumnKeepsSourceOrder()
    {
        VisitorTableModel* model = m_fixture->makeModel();
        for (qint64 id = 1; id <= 4; ++id)
            m_fixture->addVisitor(id);
        VisitorTableSortFilterModel proxy(nullptr);
        proxy.setSourceModel(model);
        // Column -1 is Qt's way of saying no sorting, so row n of the proxy must be row n of the
        // model.
        proxy.sort(-1);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(proxy.mapToSource(proxy.index(row, 0)).row(), row);
    }

private:
    // Created anew by init for each test and data row, and released by cleanup while the test
    // locale is still set.
    std::unique_ptr<VisitorTableFixture> m_fixture;
};

// The application object made here must exist before the fixture is built; the moc output follows
// because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(VisitorTableSortFilterModelTest)
#include "tst_visitor_table_sort_filter_model.moc"
