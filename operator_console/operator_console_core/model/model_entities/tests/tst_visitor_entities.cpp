/*
 * Checks how a Visitor is built from a VisitorSnapshot and then kept up to date by further
 * snapshots or by pages alone. Pages are merged by number into a bounded list that carries the
 * time of its last change, while the other fields checked here are simply replaced. Tests that
 * depend on time create a ManualClock first and move it by hand. The rest covers durations,
 * staleness, null objects, equality, printed forms and the cutting of long log texts.
 */
#include "prime/log_text.h"
#include "visitor.h"
#include "visitor_snapshot.h"

#include "manual_clock.h"
#include "message_recorder.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

VisitorCustomFields customFields(const QList<QPair<QString, QString>>& pairs)
{
    VisitorCustomFields fields;
    for (const auto& pair : pairs)
        fields.add(pair.first, pair.second);
    return fields;
}

GeoLocationInfo paris()
{
    return GeoLocationInfo(48.858844, 2.294351, "FR", "Ile-de-France", "Paris", "75007", 60, 60,
                           "Example ISP", "isp.example");
}

// The defaults describe a visitor without custom fields and with a null location, so a test that
// omits them also shows what such a snapshot does to values already held.
VisitorSnapshot snapshot(qint64 visitorId, const QList<WebPage>& pages, int presence = 1,
                         const VisitorCustomFields& fields = {},
                         const GeoLocationInfo& location = {}, qint64 createdUtcMillis = 1000)
{
    return VisitorSnapshot(visitorId, presence, "s-1", "Agent/1.0", "192.0.2.7", "host.example",
                           "https://ref.example/", pages, fields, location, createdUtcMillis,
                           UserAgentDisplayInfo(), ReferrerDisplayInfo());
}

// An empty url is replaced by one made from the number, so pages with different numbers also
// differ in url. The fixed 1500 and the argument last are the page's two times; the duration test
// varies last.
WebPage page(int number, const QString& url = QString(), qint64 last = 2000)
{
    return WebPage(number,
                   url.isEmpty() ? QStringLiteral("https://site.example/%1").arg(number) : url,
                   1500, last);
}

// Keeps the order of the visitor's list, so comparisons also catch pages that moved.
QList<int> pageNumbers(const Visitor& visitor)
{
    QList<int> numbers;
    for (const WebPage& p : visitor.navigations().pages())
        numbers.append(p.pageNumber());
    return numbers;
}

} // namespace

class VisitorEntitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void newVisitorTakesThePagesAndStampsNow()
    {
        // Stands still until advanced, so the stamp taken in the constructor can be compared for
        // equality with the time read afterwards.
        ManualClock clock;
        const Visitor visitor(snapshot(7, {page(1), page(2), page(3)}));
        QCOMPARE(pageNumbers(visitor), (QList<int>{1, 2, 3}));
        QCOMPARE(visitor.navigations().updatedUtcMillis(), Clock::currentMSecsSinceEpoch());
        QCOMPARE(visitor.presenceStatus().value(), 1);
        QCOMPARE(visitor.ipAddress(), QStringLiteral("192.0.2.7"));
    }

    void repeatedPageIsReplacedInPlace()
    {
        ManualClock clock;
        Visitor visitor(snapshot(7, {page(1), page(2), page(3)}));
        clock.advance(5000);
        // The snapshot holds page 2 only. Pages 1 and 3 must survive, and the new page 2 must take
        // the old one's place at index 1 instead of going to the end.
        visitor.update(snapshot(7, {page(2, "https://site.example/new")}, 2));
        QCOMPARE(pageNumbers(visitor), (QList<int>{1, 2, 3}));
        QCOMPARE(visitor.navigations().pages().at(1).url(),
                 QStringLiteral("https://site.example/new"));
        QCOMPARE(visitor.navigations().updatedUtcMillis(), Clock::currentMSecsSinceEpoch());
        QCOMPARE(visitor.presenceStatus().value(), 2);
    }

    void updateWithoutPagesKeepsTheChangeTimeButReplacesTheRest()
    {
        ManualClock clock;
        Visitor visitor(snapshot(7, {page(1)}, 1, customFields({{"plan", "gold"}}), paris()));
        const qint64 stamped = visitor.navigations().updatedUtcMillis();
        clock.advance(1000);
        // Nothing in the page list changes, so its stamp must stay although the clock has moved by
        // 1000 ms. The custom fields and the location are absent from this snapshot and are
        // therefore cleared, not kept.
        visitor.update(snapshot(7, {}));
        QCOMPARE(visitor.navigations().updatedUtcMillis(), stamped);
        QVERIFY(visitor.customFields().isEmpty());
        QVERIFY(visitor.geoLocationInfo().isNull());
    }

    void pageListKeepsTheLatestFiveHundred()
    {
        Visitor visitor(snapshot(7, {page(1)}));
        QList<WebPage> more;
        // Adds 500 pages to the one already there. The total of 501 is one over the limit, so page
        // 1 is dropped from the front and page 2 becomes the first.
        for (int number = 2; number <= 501; ++number)
            more.append(page(number));
        visitor.addOrUpdatePages(more);
        QCOMPARE(visitor.navigations().pages().size(), 500);
        QCOMPARE(visitor.navigations().pages().constFirst().pageNumber(), 2);
        QVERIFY(visitor.navigations().findPageByNumber(1).isNull());
        QCOMPARE(visitor.navigations().findPageByNumber(501).pageNumber(), 501);
        QCOMPARE(visitor.navigations().lastPage().pageNumber(), 501);
    }

    void snapshotOfAnotherVisitorChangesNothing()
    {
        Visitor visitor(snapshot(7, {page(1)}));
        // Has to come before the call that logs. Qt Test also fails the function if the announced
        // message never arrives, so this checks the logging too.
        QTest::ignoreMessage(QtCriticalMsg, "Wrong visitorId");
        visitor.update(snapshot(8, {page(2)}, 2));
        QCOMPARE(visitor.presenceStatus().value(), 1);
        QCOMPARE(pageNumbers(visitor), QList<int>{1});
    }

    void fullDuration_data()
    {
        QTest::addColumn<qint64>("created");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("warning");
        // The duration is the last page's end minus the creation time: 61000 - 1000 = 60000. The
        // next row gives 61000 - 70000 = -9000, which is not raised to zero.
        QTest::newRow("created to the end of the last page")
            << qint64(1000) << true << qint64(60000) << "";
        QTest::newRow("negative stays negative") << qint64(70000) << true << qint64(-9000) << "";
        // Without a creation time or a page there is nothing to subtract; the result is 0 and a
        // warning names the failed condition.
        QTest::newRow("no creation time")
            << qint64(0) << true << qint64(0) << "m_createdUtcMillis == 0";
        QTest::newRow("no pages") << qint64(1000) << false << qint64(0) << "lastPage.isNull()";
    }
    void fullDuration()
    {
        QFETCH(qint64, created);
        QFETCH(bool, withPage);
        QFETCH(qint64, duration);
        QFETCH(QString, warning);
        // Built without pages, so that the row decides whether there is a last page at all.
        Visitor visitor(snapshot(7, {}, 1, {}, {}, created));
        if (withPage)
            visitor.addOrUpdatePages({page(1, QString(), 61000)});
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        QCOMPARE(visitor.fullDurationMillis(), duration);
    }

    void navigationGoesStaleAfterFiveMinutes()
    {
        ManualClock clock;
        Visitor visitor(snapshot(7, {page(1)}));
        QVERIFY(!visitor.isNavigationStale());
        // The limit is 300000 ms and is exclusive: at exactly five minutes the navigation is still
        // fresh, one millisecond later it is stale.
        clock.advance(300000);
        QVERIFY(!visitor.isNavigationStale());
        clock.advance(1);
        QVERIFY(visitor.isNavigationStale());
        // A new page renews the change time, which ends the staleness without moving the clock.
        visitor.addOrUpdatePages({page(2)});
        QVERIFY(!visitor.isNavigationStale());
    }

    void nullValues()
    {
        const Visitor visitor;
        QCOMPARE(visitor.visitorId(), 0);
        // A null visitor has presence value 2, not 0, so a zero test on the status does not detect
        // it.
        QCOMPARE(visitor.presenceStatus().value(), 2);
        QCOMPARE(visitor.createdUtcMillis(), 0);
        QVERIFY(visitor.navigations().lastPage().isNull());
        QVERIFY(WebPage().isNull());
        QVERIFY(!page(1).isNull());
        QVERIFY(VisitorSnapshot().isNull());
        QVERIFY(UserAgentDisplayInfo().isNull());
        // Null is a matter of how the object was built, not of its contents: empty texts and
        // images still make a non-null object.
        QVERIFY(!UserAgentDisplayInfo("", QImage(), "", QImage()).isNull());
        QVERIFY(ReferrerDisplayInfo().isNull());
    }

    void webPagesEqualWhateverTheNullFlag()
    {
        // Equality of pages looks at the values only, so a null page equals one built from zeros
        // and an empty url.
        QVERIFY(WebPage() == WebPage(0, QString(), 0, 0));
        QVERIFY(page(1) != page(1, "https://other.example/"));
    }

    void geoLocationEquality()
    {
        QVERIFY(paris() == paris());
        // Unlike web pages, a null location differs from one built from empty values.
        QVERIFY(GeoLocationInfo() != GeoLocationInfo(0, 0, "", "", "", "", 0, 0, "", ""));
        // NaN is unequal to itself, so a location holding it is unequal to itself as well. Both
        // operators are checked because they must agree on that.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const GeoLocationInfo lost(nan, 0, "FR", "", "", "", 0, 0, "", "");
        QVERIFY(!(lost == lost));
        QVERIFY(lost != lost);
    }

    void printedForms_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("custom fields unescaped")
            << customFields({{"plan", "gold"}, {"ref", "x=1"}}).toString()
            << "VisitorCustomFields[plan=gold, ref=x=1]";
        QTest::newRow("no custom fields")
            << VisitorCustomFields().toString() << "VisitorCustomFields[]";
        QTest::newRow("null location") << GeoLocationInfo().toString() << "GeoLocationInfo[Null]";
        // Coordinates are shortened for printing, 48.858844 to 48.8588, so the printed form is no
        // source for exact positions. Very small values switch to exponent notation, as the next
        // row shows.
        QTest::newRow("location, six significant digits")
            << paris().toString()
            << "GeoLocationInfo[m_countryCode=FR, m_latitude=48.8588, m_longitude=2.29435, "
               "m_region=Ile-de-France, m_city=Paris, m_zipCode=75007, m_timeZoneOffsetMins=60, "
               "m_dayLightSavingMins=60, m_ispBusinessName=Example ISP, "
               "m_ispDomainName=isp.example]";
        QTest::newRow("tiny coordinate")
            << GeoLocationInfo(1e-05, -0.5, "", "", "", "", 0, 0, "", "").toString()
            << "GeoLocationInfo[m_countryCode=, m_latitude=1e-05, m_longitude=-0.5, m_region=, "
               "m_city=, m_zipCode=, m_timeZoneOffsetMins=0, m_dayLightSavingMins=0, "
               "m_ispBusinessName=, m_ispDomainName=]";
        QTest::newRow("null snapshot") << VisitorSnapshot().toString() << "VisitorSnapshot[Null]";
        // Pages appear only as a count, which keeps the line short however many there are.
        QTest::newRow("snapshot")
            << snapshot(7, {page(1), page(2)}, 1, customFields({{"plan", "gold"}})).toString()
            << "VisitorSnapshot[m_visitorId=7, m_presenceStatus=1, m_sessionId=s-1, "
               "m_userAgent=Agent/1.0, m_ipAddress=192.0.2.7, m_hostName=host.example, "
               "m_referrer=https://ref.example/, m_pages.size()=2, "
               "m_customFields=VisitorCustomFields[plan=gold], "
               "m_geoLocationInfo=GeoLocationInfo[Null], m_createdUtcMillis=1000]";
    }
    void printedForms()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void logTextCutsLongPrintedForms()
    {
        const QString fits(LogText::maxPrintedFormLength, QLatin1Char('a'));
        QCOMPARE(LogText::cut(fits), fits);

        // One unit over the limit loses that unit and gains three dots, so a cut text is longer
        // than the limit by three.
        const QString longer = fits + QLatin1Char('b');
        QCOMPARE(LogText::cut(longer), fits + QLatin1String("..."));

        // A pair whose high half is the last unit that would fit goes whole.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The emoji takes two UTF-16 units, so the string is one unit over the limit, and a plain
        // cut there would leave half a surrogate pair at the end.
        const QString split = QString(LogText::maxPrintedFormLength - 1, QLatin1Char('a')) + emoji;
        QCOMPARE(LogText::cut(split),
                 QString(LogText::maxPrintedFormLength - 1, QLatin1Char('a')) + "...");
    }
};

QTEST_GUILESS_MAIN(VisitorEntitiesTest)
#include "tst_visitor_entities.moc"
