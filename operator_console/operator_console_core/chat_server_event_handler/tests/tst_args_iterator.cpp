/*
 * Checks how ArgsIterator turns a flat list of string tokens into numbers, texts and records, and
 * what it logs and leaves in the target when a token is missing or malformed. A test builds a
 * token list, starts an iterator at position 0 and reads from it. Each read goes on where the last
 * one stopped, so several lists end with a spare token whose reading proves that the record before
 * it took exactly its own tokens. Tests of failures compare the critical log records or run under
 * SilentMessages.
 */
#include "access_restrictions_ip_address.h"
#include "args.h"
#include "geo_location_info.h"
#include "impl/args_iterator.h"
#include "room_talker.h"
#include "visitor_snapshot.h"
#include "web_page.h"

#include "chat_server_event_feeder.h"
#include "message_recorder.h"

#include <QRegularExpression>
#include <QTest>

using namespace chat_server_event_handler_impl;

namespace {

Args argsOf(const QStringList& tokens)
{
    return ChatServerEventFeeder::argsOf(tokens);
}

// Ten location tokens.
QStringList location(const QString& countryCode, const QString& offset = "120",
                     const QString& latitude = "55.7558", const QString& daylight = "60")
{
    return {countryCode, "Region", "City",   latitude, "37.6173",
            "101000",    offset,   daylight, "ISP",    "isp.example"};
}

// A complete visitor snapshot of 26 tokens. Indexes 0 to 6 are the id, presence, session, user
// agent, address, host and referrer; 7 to 9 a map of one pair; 10 to 14 a list of one page; 15 to
// 24 the location; 25 the creation time. Tests replace tokens by index, so a token added here
// shifts the ones they mean to change.
QStringList snapshotTokens()
{
    return QStringList{"42", "1", "S1", "Agent/1.0", "10.0.0.1", "host.example", "ref"} +
           QStringList{"1", "k", "v"} + QStringList{"1", "1", "http://a.example/", "100", "200"} +
           location("DE") + QStringList{"5000"};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table of
// rows for the slot without that ending.
class ArgsIteratorTest : public QObject
{
    Q_OBJECT

private slots:
    void singleTokens()
    {
        // The second number does not fit into 32 bits, so it shows that nextInt64 keeps the full
        // width.
        ArgsIterator iterator(argsOf({"7", "-9000000000", "text", ""}), 0);
        int int32 = 0;
        qint64 int64 = 0;
        QString text;
        // Starts with a text so that the comparison with "" proves the empty token was really
        // read: an empty token is a value, not a missing one.
        QString empty = "was";
        QVERIFY(iterator.nextInt32(&int32));
        QVERIFY(iterator.nextInt64(&int64));
        QVERIFY(iterator.next(&text));
        QVERIFY(iterator.next(&empty));
        QCOMPARE(int32, 7);
        QCOMPARE(int64, Q_INT64_C(-9000000000));
        QCOMPARE(text, "text");
        QCOMPARE(empty, "");
    }

    // Single-token reads log with a trailing blank, records without.
    void failureRecords_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("records");
        // The two forms differ only in the blanks after the colon, and %1 takes the whole token
        // list, not just the token that failed. The rows also fix the order: a map puts the record
        // form first, while lists of pages, talkers and addresses put the single-token form first.
        const QString token = "Invalid args:  Args[%1]";
        const QString record = "Invalid args: Args[%1]";
        QTest::newRow("int32 not a number")
            << QStringList{"x"} << "int32" << QStringList{token.arg("x")};
        // One more digit than needed is not the point: 3000000000 is a valid number but above
        // 2147483647, the largest 32-bit int.
        QTest::newRow("int32 too wide")
            << QStringList{"3000000000"} << "int32" << QStringList{token.arg("3000000000")};
        QTest::newRow("int64 missing") << QStringList{} << "int64" << QStringList{token.arg("")};
        QTest::newRow("text missing") << QStringList{} << "text" << QStringList{token.arg("")};
        QTest::newRow("map count bad")
            << QStringList{"x"} << "map" << QStringList{record.arg("x"), token.arg("x")};
        // The count promises two pairs, but the list ends after the key of the second, so its
        // value is missing.
        QTest::newRow("map pair cut")
            << QStringList{"2", "a", "1", "b"} << "map"
            << QStringList{record.arg("2, a, 1, b"), token.arg("2, a, 1, b")};
        // The third token, the opening time, is not a number. A page logs only the record form,
        // with no single-token record before it.
        QTest::newRow("page bad") << QStringList{"1", "u", "x", "2"} << "page"
                                  << QStringList{record.arg("1, u, x, 2")};
        QTest::newRow("page list count bad")
            << QStringList{"x"} << "pages" << QStringList{token.arg("x"), record.arg("x")};
        // The count is fine and the only page lacks its last token. Just one record is expected,
        // unlike the row above, where the count itself is bad.
        QTest::newRow("page list page bad")
            << QStringList{"1", "1", "u", "3"} << "pages" << QStringList{record.arg("1, 1, u, 3")};
        QTest::newRow("location bad offset")
            << location("DE", "east") << "location"
            << QStringList{token.arg(location("DE", "east").join(", "))};
        QTest::newRow("location cut")
            << QStringList{"DE", "R"} << "location" << QStringList{token.arg("DE, R")};
        QTest::newRow("talkers count bad")
            << QStringList{"x"} << "talkers" << QStringList{token.arg("x"), record.arg("x")};
        // A talker is a session id, a nick name and a map of details. "1, Ann, 0" is a whole
        // talker with no details, and "2" starts a second one that ends after its id.
        QTest::newRow("talker without nick")
            << QStringList{"2", "1", "Ann", "0", "2"} << "talkers"
            << QStringList{token.arg("2, 1, Ann, 0, 2"), record.arg("2, 1, Ann, 0, 2")};
        // The second address comes without its description, which must be present even when it is
        // empty.
        QTest::newRow("addresses entry cut")
            << QStringList{"2", "10.0.0.1", "a", "10.0.0.2"} << "addresses"
            << QStringList{token.arg("2, 10.0.0.1, a, 10.0.0.2"),
                           record.arg("2, 10.0.0.1, a, 10.0.0.2")};
    }
    void failureRecords()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, read);
        QFETCH(QStringList, records);
        // Must exist before the read, since it collects what is logged from here on.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        ArgsIterator iterator(argsOf(tokens), 0);
        bool ok = true;
        if (read == "int32") {
            // The targets start with recognizable values, so a failed read that wrote a zero or an
            // empty text would be noticed.
            int value = 5;
            ok = iterator.nextInt32(&value);
            QCOMPARE(value, 5);
        } else if (read == "int64") {
            qint64 value = 5;
            ok = iterator.nextInt64(&value);
            QCOMPARE(value, 5);
        } else if (read == "text") {
            QString value = "kept";
            ok = iterator.next(&value);
            QCOMPARE(value, "kept");
        } else if (read == "map") {
            SerialMap<QString, QString> value;
            // If the map were emptied before its count is known to be good, the size below would
            // be 0.
            value.append("old", "1");
            ok = iterator.next(&value);
            QCOMPARE(value.size(), 1);
        } else if (read == "page") {
            WebPage value;
            ok = iterator.next(&value);
            QVERIFY(value.isNull());
        } else if (read == "pages") {
            // Holds a page beforehand to show that a failed read leaves the old list in place,
            // even when the count was good and a page was not.
            QList<WebPage> value{WebPage(9, "kept", 1, 2)};
            ok = iterator.next(&value);
            QCOMPARE(value.size(), 1);
        } else if (read == "location") {
            GeoLocationInfo value;
            ok = iterator.next(&value);
            QVERIFY(value.isNull());
        } else if (read == "talkers") {
            // The content is not checked here, because talkers read before the failure stay in the
            // list; talkersReadBeforeAFailureStay covers that.
            RoomTalkerList value;
            ok = iterator.next(&value);
        } else if (read == "addresses") {
            QList<AccessRestrictionsIpAddress*> value;
            ok = iterator.next(&value);
            // The list holds plain pointers that the caller has to delete, and a failed read may
            // already have added some.
            qDeleteAll(value);
        }
        QVERIFY(!ok);
        // Compares whole lists, so an extra, missing or reordered record fails the test as well.
        QCOMPARE(recorder.texts(QtCriticalMsg), records);
    }

    void pageUrlBlanksBecomePlus_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("stored");
        // Each blank gives its own plus: the two in a row become "++" and are not merged.
        QTest::newRow("blanks") << "http://a.example/q=a b  c"
                                << "http://a.example/q=a+b++c";
        QTest::newRow("no blanks") << "http://a.example/x"
                                   << "http://a.example/x";
    }
    void pageUrlBlanksBecomePlus()
    {
        QFETCH(QString, url);
        QFETCH(QString, stored);
        // Through the wire form: a URL with blanks travels with a length prefix.
        Args args;
        QVERIFY(args.loadFromArgsString(argsOf({"3", url, "10", "20", "end"}).toArgsString()));
        ArgsIterator iterator(args, 0);
        WebPage page;
        QVERIFY(iterator.next(&page));
        QCOMPARE(page.pageNumber(), 3);
        QCOMPARE(page.url(), stored);
        QCOMPARE(page.openedUtcMillis(), 10);
        QCOMPARE(page.lastUtcMillis(), 20);
        // Reading "end" next shows that the blanks did not split the URL into several tokens.
        QString next;
        QVERIFY(iterator.next(&next));
        QCOMPARE(next, "end");
    }

    void locationOffsetSign_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("known");
        // The sign is turned only for the country code "ZA" in capitals: 120 becomes -120 there,
        // while "za" keeps 120.
        QTest::newRow("ZA negated") << "ZA"
                                    << "120" << -120 << true;
        QTest::newRow("za as sent") << "za"
                                    << "120" << 120 << true;
        QTest::newRow("DE as sent") << "DE"
                                    << "-60" << -60 << true;
        // Negating -2147483648 would give 2147483648, one more than an int can hold, so the result
        // stops at 2147483647. That is far outside the accepted range, so a warning is expected
        // too.
        QTest::newRow("ZA lowest offset") << "ZA"
                                          << "-2147483648" << 2147483647 << false;
    }
    void locationOffsetSign()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, offset);
        QFETCH(int, stored);
        QFETCH(bool, known);
        // Has to be announced before the read. Qt Test also fails the test if the announced
        // message never comes, so this checks that the warning is logged.
        if (!known)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Time zone offset out of range"));
        ArgsIterator iterator(argsOf(location(countryCode, offset)), 0);
        GeoLocationInfo info;
        QVERIFY(iterator.next(&info));
        QCOMPARE(info.timeZoneOffsetMins(), stored);
        QCOMPARE(info.countryCode(), countryCode);
        QCOMPARE(info.dayLightSavingMins(), 60);
        QCOMPARE(info.ispDomainName(), "isp.example");
    }

    // A real time zone lies within 18 hours of UTC: any other offset from the
    // server is logged and kept as unknown, with the rest of the location.
    void locationOffsetBounds_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("daylight");
        QTest::addColumn<bool>("known");
        QTest::newRow("18 hours east") << "1080"
                                       << "0" << true;
        QTest::newRow("18 hours west") << "-1080"
                                       << "0" << true;
        // 1020 + 60 = 1080 minutes, exactly 18 hours: the limit itself still counts as known.
        QTest::newRow("17 hours and daylight saving") << "1020"
                                                      << "60" << true;
        QTest::newRow("100,000,000 minutes east") << "100000000"
                                                  << "0" << false;
        QTest::newRow("100,000,000 minutes west") << "-100000000"
                                                  << "0" << false;
        QTest::newRow("daylight saving of 100,000,000 minutes") << "0"
                                                                << "100000000" << false;
        // The sum is 0, which alone would pass, so the offset and the daylight saving must each be
        // checked as well as their sum.
        QTest::newRow("parts that cancel out") << "100000000"
                                               << "-100000000" << false;
        // Each part is within the limit, but 1080 + 60 = 1140 minutes is not.
        QTest::newRow("sum beyond 18 hours") << "1080"
                                             << "60" << false;
        // The sum is 4294967294, which overflows an int, so it has to be formed in a wider type.
        QTest::newRow("sum beyond int") << "2147483647"
                                        << "2147483647" << false;
    }
    void locationOffsetBounds()
    {
        QFETCH(QString, offset);
        QFETCH(QString, daylight);
        QFETCH(bool, known);
        const QRegularExpression logged("^Time zone offset out of range");
        // The two branches are opposites: a known offset must log no such warning, and an unknown
        // one must log it.
        if (known)
            QTest::failOnWarning(logged);
        else
            QTest::ignoreMessage(QtWarningMsg, logged);
        ArgsIterator iterator(argsOf(location("DE", offset, "55.7558", daylight)), 0);
        GeoLocationInfo info;
        QVERIFY(iterator.next(&info));
        // An unknown offset is an empty optional, not zero, which would read as UTC. A known one
        // is the sum in seconds: 1020 and 60 minutes give 64800.
        QCOMPARE(info.utcOffsetSeconds().has_value(), known);
        if (known)
            QCOMPARE(*info.utcOffsetSeconds(), (offset.toLongLong() + daylight.toLongLong()) * 60);
        // The city comes before the offset in the tokens and the provider's domain after it, so
        // both being right shows that a rejected offset neither stops the read nor shifts it.
        QCOMPARE(info.city(), "City");
        QCOMPARE(info.ispDomainName(), "isp.example");
    }

    // Coordinates are read as float and then widened to double, so the stored value is the float
    // nearest to the text, not the double nearest to it.
    void coordinatesAreSinglePrecisionWidened()
    {
        ArgsIterator iterator(argsOf(location("DE", "0", "55.7558")), 0);
        GeoLocationInfo info;
        QVERIFY(iterator.next(&info));
        QCOMPARE(info.latitude(), double(55.7558f));
        // Makes sure that this number tells the two precisions apart; with one such as 0.5 the
        // comparison above would pass either way.
        QVERIFY(info.latitude() != 55.7558);
        QCOMPARE(info.longitude(), double(37.6173f));
    }

    void serialMaps_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("nextToken");
        QTest::newRow("count 0") << QStringList{"0", "after"} << QStringList{} << "after";
        // A negative count acts like 0: the read succeeds, takes only the count, and leaves
        // "after" for the next read.
        QTest::newRow("negative count") << QStringList{"-3", "after"} << QStringList{} << "after";
        QTest::newRow("two pairs") << QStringList{"2", "a", "1", "b", "2", "after"}
                                   << QStringList{"a=1", "b=2"} << "after";
        // The second value replaces the first, so two pairs on the wire give one in the map, yet
        // all four of their tokens are consumed.
        QTest::newRow("repeated key") << QStringList{"2", "k", "first", "k", "second", "after"}
                                      << QStringList{"k=second"} << "after";
    }
    void serialMaps()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, pairs);
        QFETCH(QString, nextToken);
        ArgsIterator iterator(argsOf(tokens), 0);
        SerialMap<QString, QString> map;
        // A successful read replaces the content, so this pair must not show up in any row, not
        // even with a count of 0.
        map.append("old", "x");
        QVERIFY(iterator.next(&map));
        QStringList read;
        for (const auto& pair : map.pairs())
            read << pair.first + "=" + pair.second;
        QCOMPARE(read, pairs);
        QString next;
        QVERIFY(iterator.next(&next));
        QCOMPARE(next, nextToken);
    }

    // A count of 0 is a valid, empty list and clears what the target held, whereas a failed read
    // keeps it.
    void pageListWithCountZeroEmptiesTheList()
    {
        ArgsIterator iterator(argsOf({"0"}), 0);
        QList<WebPage> pages{WebPage(1, "x", 1, 2)};
        QVERIFY(iterator.next(&pages));
        QVERIFY(pages.isEmpty());
    }

    void visitorSnapshot()
    {
        QStringList tokens = snapshotTokens();
        tokens[1] = "77"; // no known presence: stored as sent
        ArgsIterator iterator(argsOf(tokens), 0);
        VisitorSnapshot snapshot;
        QVERIFY(iterator.next(&snapshot));
        QVERIFY(!snapshot.isNull());
        QCOMPARE(snapshot.visitorId(), 42);
        QCOMPARE(snapshot.presenceStatus(), 77);
        QCOMPARE(snapshot.sessionId(), "S1");
        QCOMPARE(snapshot.userAgent(), "Agent/1.0");
        QCOMPARE(snapshot.ipAddress(), "10.0.0.1");
        QCOMPARE(snapshot.hostName(), "host.example");
        QCOMPARE(snapshot.referrer(), "ref");
        QCOMPARE(snapshot.customFields().pairs(), (QList<NameValuePairs::Pair>{{"k", "v"}}));
        QCOMPARE(snapshot.pages(), (QList<WebPage>{WebPage(1, "http://a.example/", 100, 200)}));
        QCOMPARE(snapshot.geoLocationInfo().city(), "City");
        QCOMPARE(snapshot.createdUtcMillis(), 5000);
        // The iterator fills in only the raw header texts. Their display data is left null, and
        // VisitorUpdateEvent sets it afterwards.
        QVERIFY(snapshot.userAgentDisplayInfo().isNull());
        QVERIFY(snapshot.referrerDisplayInfo().isNull());
    }

    void badPageInsideSnapshotGivesTwoRecords()
    {
        QStringList tokens = snapshotTokens();
        tokens[13] = "late"; // the page's opening time
        const QString printed = "Args[" + tokens.join(", ") + "]";
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        ArgsIterator iterator(argsOf(tokens), 0);
        VisitorSnapshot snapshot;
        QVERIFY(!iterator.next(&snapshot));
        QVERIFY(snapshot.isNull());
        // One record comes from the page and one from the snapshot around it, both in the record
        // form and both showing the whole token list.
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 (QStringList{"Invalid args: " + printed, "Invalid args: " + printed}));
    }

    void listEndingEarlyFailsAtTheFirstMissingRead()
    {
        QStringList tokens = snapshotTokens();
        // Drops the creation time, the last token. It is read as a single token, so the first
        // record has the two blanks of that form, and the snapshot adds its own after it.
        tokens.removeLast();
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        ArgsIterator iterator(argsOf(tokens), 0);
        VisitorSnapshot snapshot;
        QVERIFY(!iterator.next(&snapshot));
        const QString printed = "Args[" + tokens.join(", ") + "]";
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 (QStringList{"Invalid args:  " + printed, "Invalid args: " + printed}));
    }

    void talkersReadBeforeAFailureStay()
    {
        // The count says two. The first talker is complete with one detail pair, and the second
        // ends after its id, 12.
        ArgsIterator iterator(argsOf({"2", "11", "Ann", "1", "IP Address", "10.0.0.9", "12"}), 0);
        RoomTalkerList talkers;
        {
            SilentMessages silent;
            QVERIFY(!iterator.next(&talkers));
        }
        // Unlike a page list, which stays as it was, the talker list keeps what was read before
        // the failure, so a caller must look at the result and not at the size.
        QCOMPARE(talkers.size(), 1);
        QCOMPARE(talkers.first().sessionId(), 11);
        QCOMPARE(talkers.first().nickName(), "Ann");
        QVERIFY(talkers.first().isOnline());
        QCOMPARE(talkers.first().talkerDetails().pairs(),
                 (QList<NameValuePairs::Pair>{{"IP Address", "10.0.0.9"}}));
    }

    void blockedAddresses()
    {
        // Addresses come as pairs of address and description, and the last description is empty
        // but present, so the read succeeds.
        ArgsIterator iterator(argsOf({"2", "10.0.0.1", "spam", "10.0.0.2", ""}), 0);
        QList<AccessRestrictionsIpAddress*> addresses;
        QVERIFY(iterator.next(&addresses));
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(addresses.at(0)->ipAddress(), "10.0.0.1");
        QCOMPARE(addresses.at(0)->description(), "spam");
        QCOMPARE(addresses.at(1)->description(), "");
        qDeleteAll(addresses);
    }

    // A count far beyond the list fails at the first missing token.
    void hugeCountsDoNotAllocate()
    {
        SilentMessages silent;
        ArgsIterator pagesIterator(argsOf({"2147483647"}), 0);
        QList<WebPage> pages;
        QVERIFY(!pagesIterator.next(&pages));
        // One pair is complete here, so the read fails at the key of the second and not at the
        // first token after the count.
        ArgsIterator mapIterator(argsOf({"2147483647", "a", "b"}), 0);
        SerialMap<QString, QString> map;
        QVERIFY(!mapIterator.next(&map));
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(ArgsIteratorTest)
#include "tst_args_iterator.moc"
