/*
 * Sends update checks to a fake https feed and compares the request, the parsed answer and the log
 * with what is expected. Most tests set a body or change the next reply, let run() make one check,
 * and read the outcome from GetterResult and the request from lastRequest(). init() puts a good
 * answer back before each test, so a body set by one test does not reach the next. Two things
 * outlast a test: the process-wide request counter, which fixes the place of the first test, and
 * the display language.
 */
#include "generous_wait.h"
#include "impl/live_update_info_getter.h"
#include "internationalization/tr.h"
#include "logged_network_access_manager.h"
#include "trusted_update_feed.h"
#include "value_printers.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using live_update_impl::LiveUpdateInfo;
using live_update_impl::LiveUpdateInfoGetter;

namespace {

using QueryItems = QMap<QString, QString>;

// done means more than "a signal came": run() sets it when there was exactly one signal and the
// getter then deleted itself. After a timeout all fields keep their defaults, so the tests check
// done before the rest.
struct GetterResult
{
    bool done = false;
    bool error = false;
    LiveUpdateInfo info;
};

// The link is built from the filename. Rows that change just the filename therefore edit a
// finished info through offeredWith() and keep the old link.
LiveUpdateInfo infoOf(const QString& version, const QString& filename, qint64 size, qint64 checksum,
                      bool isCritical, bool isNotify)
{
    LiveUpdateInfo info;
    info.m_version = Version::fromString(version);
    info.m_filename = filename;
    info.m_downloadLink = "https://www.quillmere.example/download/" + filename;
    info.m_size = size;
    info.m_checksum = checksum;
    info.m_isCritical = isCritical;
    info.m_isNotify = isNotify;
    return info;
}

// Keeps order and duplicates, which a map would lose; queryItemsInOrder() compares exactly that.
QStringList namesOf(const QList<std::pair<QString, QString>>& items)
{
    QStringList names;
    for (const auto& item : items)
        names.append(item.first);
    return names;
}

} // namespace

class LiveUpdateInfoGetterTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    FakeUpdateFeed* m_feed = nullptr;
    LoggedNetworkAccessManager* m_manager = nullptr;

    LiveUpdateConfig config(const QMap<QString, QString>& extraQueryItems = {},
                            const QString& serverPath = QString()) const
    {
        // The fourth version part is there to be left out: the tests expect "7.2.3" in the
        // request.
        return LiveUpdateConfig("Quillmere Console", Version(7, 2, 3, 25040414), "linux-x64",
                                serverPath.isNull() ? m_feed->serverPath() : serverPath,
                                extraQueryItems, 3600, 86400);
    }

    // Makes one check and waits for both its signal and the end of the getter. The getter gets no
    // parent because it deletes itself, and the QPointer turns null when that happens.
    GetterResult run(const LiveUpdateConfig& config, bool isManualCheck = false)
    {
        auto* getter = new LiveUpdateInfoGetter(config, isManualCheck, m_manager, nullptr);
        QPointer<LiveUpdateInfoGetter> alive(getter);
        QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
        getter->start();
        GetterResult result;
        // wait() counts signals from here on, so one sent inside start() would end in the timeout.
        // The tests thus also require that done comes after start() has returned, even for a path
        // that is refused at once.
        if (!done.wait(generousWaitMs)) {
            // A getter that did not report has not deleted itself either, so it is removed here.
            delete getter;
            return result;
        }
        // Once, and it goes by itself once the reply is handled.
        const bool gone = QTest::qWaitFor([&] { return alive.isNull(); }, generousWaitMs);
        result.done = done.size() == 1 && gone;
        // The spy holds its own copies of the arguments, so they can be read although the getter
        // is gone.
        result.error = done.first().at(0).toBool();
        result.info = done.first().at(1).value<LiveUpdateInfo>();
        return result;
    }

    FakeHttpRequest lastRequest() const
    {
        const QList<FakeHttpRequest> requests = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo);
        return requests.isEmpty() ? FakeHttpRequest() : requests.last();
    }

private slots:
    void initTestCase()
    {
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
        m_manager = new LoggedNetworkAccessManager(this);
    }

    void init()
    {
        // Also runs before each data row. Tests that need another answer replace this one
        // afterwards.
        m_feed->setUpdateInfoBody(
            FakeUpdateFeed::updateInfoBody("7.4.0", "setup.bin", 1000, 96354, false, true));
    }

    // Runs first: the counter belongs to the process.
    void serialIdsCountFromOneAlsoAfterAFailure()
    {
        // The change applies to one reply: the second check below gets the good answer again.
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo,
                                [](FakeHttpReply reply) { return reply.withStatus(500); });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: "));
        GetterResult first = run(config());
        QVERIFY(first.done);
        QVERIFY(first.error);
        // The failed check has used up number 1, so the next one must carry 2 and not repeat it.
        QCOMPARE(FakeUpdateFeed::queryItem(lastRequest(), "request-serial-id"), "1");
        GetterResult second = run(config());
        QVERIFY(second.done);
        QVERIFY(!second.error);
        QCOMPARE(FakeUpdateFeed::queryItem(lastRequest(), "request-serial-id"), "2");
    }

    // Both forms must lead to the same request path, with neither a doubled nor a missing slash.
    void serverPathWithAndWithoutSlash_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("without /") << "";
        QTest::newRow("with /") << "/";
    }
    void serverPathWithAndWithoutSlash()
    {
        QFETCH(QString, suffix);
        QVERIFY(run(config({}, m_feed->serverPath() + suffix)).done);
        const FakeHttpRequest request = lastRequest();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.path, "/console-update/get-update-info");
        // The trailing "&" shows that the platform is the first item and that others follow it.
        QVERIFY(request.query.startsWith("target-platform=linux-x64&"));
        QCOMPARE(request.header("Connection"), "close");
        QCOMPARE(request.header("Pragma"), "no-cache");
        QVERIFY(request.body.isEmpty());
    }

    void queryItemsInOrder_data()
    {
        QTest::addColumn<QueryItems>("extra");
        QTest::addColumn<bool>("isManualCheck");
        QTest::addColumn<QStringList>("names");
        // The extra items are expected between these two groups: three fixed names before them,
        // two after.
        const QStringList head{"target-platform", "version", "is-manual-check"};
        const QStringList tail{"request-serial-id", "display-language"};
        QTest::newRow("accounts") << QueryItems{{"accounts", "north:ann,bob;south"}} << false
                                  << head + QStringList{"accounts"} + tail;
        QTest::newRow("manual, no extra items") << QueryItems{} << true << head + tail;
        // Written as zeta, accounts, beta, but QMap sorts by key, so they are expected as
        // accounts, beta, zeta.
        QTest::newRow("extra items in key order")
            << QueryItems{{"zeta", "z"}, {"accounts", "a"}, {"beta", "b"}} << false
            << head + QStringList{"accounts", "beta", "zeta"} + tail;
    }
    void queryItemsInOrder()
    {
        QFETCH(QueryItems, extra);
        QFETCH(bool, isManualCheck);
        QFETCH(QStringList, names);
        QVERIFY(run(config(extra), isManualCheck).done);
        const FakeHttpRequest request = lastRequest();
        // Compares the whole list, so a missing, additional, repeated or misplaced item fails.
        QCOMPARE(namesOf(FakeUpdateFeed::queryItems(request)), names);
        QCOMPARE(FakeUpdateFeed::queryItem(request, "version"), "7.2.3");
        QCOMPARE(FakeUpdateFeed::queryItem(request, "is-manual-check"),
                 isManualCheck ? "true" : "false");
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            QCOMPARE(FakeUpdateFeed::queryItem(request, it.key()), it.value());
    }

    // A value cannot add, end or hide an item, whatever it holds.
    void valuesArriveAsTheyWere()
    {
        // Holds the characters that have a meaning in a query. If "&version=9.9.9" got through
        // raw, a second version item would appear; if "%41" were decoded twice, it would come back
        // as "A".
        const QString hostile = "n\u00f6rth:ann,bob;south&version=9.9.9=x+y%41 #frag";
        QVERIFY(run(config({{"accounts", hostile}})).done);
        const FakeHttpRequest request = lastRequest();
        QCOMPARE(FakeUpdateFeed::queryItem(request, "accounts"), hostile);
        QCOMPARE(FakeUpdateFeed::queryItem(request, "version"), "7.2.3");
        // Three leading items, accounts and two trailing ones make 6; a value that broke out would
        // raise the count.
        QCOMPARE(FakeUpdateFeed::queryItems(request).size(), 6);
        // Also where a server reads "+" as a blank or splits items at ";".
        QVERIFY(!request.query.contains('+'));
        QVERIFY(!request.query.contains(';'));
    }

    void displayLanguage()
    {
        Tr::setCurrentLanguageId(Tr::German);
        QVERIFY(run(config()).done);
        // Switched back before the comparison, because a failed QCOMPARE leaves the function and
        // later tests would run in German.
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(FakeUpdateFeed::queryItem(lastRequest(), "display-language"), "de");
        QVERIFY(run(config()).done);
        QCOMPARE(FakeUpdateFeed::queryItem(lastRequest(), "display-language"), "en");
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("error");
        QTest::addColumn<LiveUpdateInfo>("info");
        const QByteArray lines[] = {
            "Version: 7.4.0",
            "Filename: setup.bin",
            "DownloadLink: https://www.quillmere.example/download/setup.bin",
            "Size: 1000",
            "Checksum: 96354",
            "IsCritical: false",
            "IsNotify: true"};
        // Puts the separator after the last line too, so the text ends with one.
        const auto joined = [&](const QByteArray& separator) {
            QByteArray text;
            for (const QByteArray& line : lines)
                text += line + separator;
            return text;
        };
        const QByteArray good = joined("\n");
        // Works on a copy of the good answer and replaces each occurrence. The search text must
        // therefore be specific: "setup.bin" alone would also hit the download link.
        const auto with = [&](const QByteArray& from, const QByteArray& to) {
            return QByteArray(good).replace(from, to);
        };
        const LiveUpdateInfo offered = infoOf("7.4.0", "setup.bin", 1000, 96354, false, true);
        // Rows that expect an error also expect this default info: nothing half-read may be handed
        // out.
        const LiveUpdateInfo none;
        const auto offeredWith = [&](auto change) {
            LiveUpdateInfo info = offered;
            change(info);
            return info;
        };

        QTest::newRow("LF endings") << good << false << offered;
        QTest::newRow("CR LF endings") << joined("\r\n") << false << offered;
        // The separator is 5 bytes long, so chopped(5) removes the one after the last line. The
        // text then starts with empty lines and ends right after "true".
        QTest::newRow("blank lines, no final line end")
            << "\r\n\n" + joined("\r\n\r\n\n").chopped(5) << false << offered;
        QTest::newRow("blanks around key and value")
            << with("Size: 1000", "  Size\t:   1000  ") << false << offered;
        // Only the first colon of a line separates key from value. The blank at the end of the
        // link is dropped.
        QTest::newRow("link keeps its colons")
            << with("https://www.quillmere.example/download/setup.bin", "https://a/b?x=1:2 ")
            << false
            << offeredWith([](LiveUpdateInfo& i) { i.m_downloadLink = "https://a/b?x=1:2"; });
        QTest::newRow("unknown keys ignored") << "Channel: beta\n" + good << false << offered;
        // The good answer follows with its own Version line, so 7.4.0 replaces 7.3.0.
        QTest::newRow("second Version wins") << "Version: 7.3.0\n" + good << false << offered;
        // Version parts that are not given count as 0: 7.5 becomes 7.5.0.0.
        QTest::newRow("repeated key keeps its place, value replaced")
            << with("IsNotify: true", "IsNotify: true\nVersion: 7.5") << false
            << offeredWith([](LiveUpdateInfo& i) { i.m_version = Version(7, 5, 0, 0); });
        QTest::newRow("TRUE and FaLsE") << with("IsNotify: true", "IsNotify: TRUE")
                                               .replace("IsCritical: false", "IsCritical: FaLsE")
                                        << false << offered;
        // The parser does not judge the range of a size. The downloader has its own check and
        // refuses a size of 0.
        QTest::newRow("Size -1 accepted") << with("Size: 1000", "Size: -1") << false
                                          << offeredWith([](LiveUpdateInfo& i) { i.m_size = -1; });
        QTest::newRow("four-part version")
            << with("Version: 7.4.0", "Version: 7.4.0.1234") << false
            << offeredWith([](LiveUpdateInfo& i) { i.m_version = Version(7, 4, 0, 1234); });

        // Keys must match in case, unlike the values true and false above.
        QTest::newRow("isCritical in other case")
            << with("IsCritical", "isCritical") << true << none;
        QTest::newRow("IsNotify yes") << with("IsNotify: true", "IsNotify: yes") << true << none;
        QTest::newRow("Size 12 345") << with("Size: 1000", "Size: 12 345") << true << none;
        QTest::newRow("Size 12.5") << with("Size: 1000", "Size: 12.5") << true << none;
        // This is 2 to the power of 63, one more than the largest qint64. It must be an error, not
        // a wrapped or capped number.
        QTest::newRow("Checksum beyond 64 bits")
            << with("Checksum: 96354", "Checksum: 9223372036854775808") << true << none;
        // Empty lines are skipped, but a line of blanks is content without a colon and spoils the
        // whole answer.
        QTest::newRow("line of blanks")
            << with("Size: 1000\n", "Size: 1000\n   \n") << true << none;
        QTest::newRow("line without colon") << "HTTP/1.1 200 OK\n" + good << true << none;
        QTest::newRow("Version not a version") << with("7.4.0", "seven") << true << none;
        QTest::newRow("empty Filename") << with("Filename: setup.bin", "Filename:") << true << none;
        // The misspelled key is skipped as unknown, so the error comes from the missing
        // DownloadLink.
        QTest::newRow("missing DownloadLink")
            << with("DownloadLink", "Download-Link") << true << none;
        QTest::newRow("empty body") << QByteArray() << true << none;
        QTest::newRow("HTML page")
            << QByteArray("<html><body>Offline</body></html>") << true << none;

        // Whether a name can be downloaded is the download's question: the
        // answer, with its critical flag, stands.
        const QStringList names{
            "../x",          ".profile", "..", "a/b", "-rf", "setup bin", QString(129, 'a'),
            "set\u00fcp.bin"};
        // The list holds a name of 129 characters and the row after the loop one of 128: both are
        // accepted, so the parser sets no limit between them.
        for (const QString& name : names) {
            QTest::addRow("Filename %s", qPrintable(name))
                << with("Filename: setup.bin", "Filename: " + name.toUtf8()) << false
                << offeredWith([&](LiveUpdateInfo& i) { i.m_filename = name; });
        }
        QTest::newRow("Filename of 128 characters")
            << with("Filename: setup.bin", "Filename: " + QByteArray(128, 'a')) << false
            << offeredWith([](LiveUpdateInfo& i) { i.m_filename = QString(128, 'a'); });
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, error);
        QFETCH(LiveUpdateInfo, info);
        m_feed->setUpdateInfoBody(body);
        const GetterResult result = run(config());
        QVERIFY(result.done);
        QCOMPARE(result.error, error);
        QCOMPARE(result.info, info);
    }

    // Covers two stages of failure. Text without a colon cannot be split into keys and values at
    // all; "Version: 7.4" can, but the other required keys are missing, so the log shows the map
    // that was read.
    void logsWhatItCannotRead()
    {
        m_feed->setUpdateInfoBody("Version 7.4\r\n");
        // Each expected message must really be logged, or the test fails. The line ends appear in
        // the log as they were received.
        QTest::ignoreMessage(QtDebugMsg,
                             "Received Live Update response:\r\n[pre]Version 7.4\r\n[/pre]");
        QTest::ignoreMessage(QtCriticalMsg, "Invalid responseData:\r\n[pre]Version 7.4\r\n[/pre]");
        QTest::ignoreMessage(
            QtCriticalMsg, "Cannot parse update info response data:\r\n[pre]Version 7.4\r\n[/pre]");
        QVERIFY(run(config()).error);

        m_feed->setUpdateInfoBody("Version: 7.4\n");
        QTest::ignoreMessage(QtCriticalMsg,
                             "Invalid UpdateInfo params: StringToStringSerialMap[Version=7.4]");
        QTest::ignoreMessage(QtCriticalMsg, "Invalid responseData:Version: 7.4\n");
        QVERIFY(run(config()).error);
    }

    void networkFaults_data()
    {
        QTest::addColumn<FakeUpdateFeed::ReplyChange>("change");
        QTest::newRow("404") << FakeUpdateFeed::ReplyChange(
            [](FakeHttpReply reply) { return reply.withStatus(404).withBody("Not Found"); });
        QTest::newRow("cut after the head") << FakeUpdateFeed::ReplyChange(
            [](FakeHttpReply reply) { return reply.withAbortAfterBytes(120); });
        // 70 * 1024 = 71680 bytes of padding exceed the 65536 allowed. Padding is an unknown key
        // that would otherwise be ignored, so the size alone makes this answer fail.
        QTest::newRow("answer over 64 KiB") << FakeUpdateFeed::ReplyChange([](FakeHttpReply reply) {
            return reply.withBody(reply.body + "Padding: " + QByteArray(70 * 1024, 'x') + "\n");
        });
        // Chunked encoding announces no length in the header, so the limit has to be noticed while
        // the data arrives.
        QTest::newRow("answer over 64 KiB, length not announced")
            << FakeUpdateFeed::ReplyChange([](FakeHttpReply reply) {
                   return reply
                       .withBodyParts({reply.body, "Padding: " + QByteArray(70 * 1024, 'x')}, 10)
                       .withChunkedEncoding();
               });
    }
    void networkFaults()
    {
        QFETCH(FakeUpdateFeed::ReplyChange, change);
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo, change);
        const GetterResult result = run(config());
        QVERIFY(result.done);
        QVERIFY(result.error);
        // The info stays at its default even where the reply began with a complete, valid answer,
        // as in the two rows over 64 KiB.
        QCOMPARE(result.info, LiveUpdateInfo());
    }

    // Nothing reaches a plain-text server, and the getter still reports.
    void plainHttpRefused()
    {
        QString path = m_feed->serverPath();
        // The refusal is logged without the password a path may carry.
        QString logged = path;
        logged.replace("https://", "http://ann@");
        path.replace("https://", "http://ann:secret@");
        // Counts requests of every kind, so the last check shows that the refused path led to no
        // request at all.
        const int before = m_feed->requests().size();
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable("Live update server path refused, https expected: " + logged));
        const GetterResult result = run(config({}, path));
        QVERIFY(result.done);
        QVERIFY(result.error);
        QCOMPARE(m_feed->requests().size(), before);
    }

    // A getter dropped while the service is silent reports nothing, later neither.
    void silentServiceAndDroppedGetter()
    {
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo,
                                [](FakeHttpReply reply) { return reply.withSilence(); });
        auto* getter = new LiveUpdateInfoGetter(config(), false, m_manager, nullptr);
        QSignalSpy done(getter, &LiveUpdateInfoGetter::done);
        // Read before start(), so that the new request is certain to be counted on top of it.
        const int before = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size();
        getter->start();
        // Waits until the feed has the request. The getter is then deleted with its reply still
        // open, which is the case to test.
        QTRY_COMPARE(m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size(), before + 1);
        QVERIFY(!done.wait(100));
        delete getter;
        QTest::qWait(50);
        // The spy outlives the getter and would still hold a signal sent during or after the
        // deletion.
        QCOMPARE(done.size(), 0);
        // The open reply must go as well, not stay with the manager that the tests share. It may
        // take some turns of the event loop, hence the repeated check.
        QTRY_COMPARE(m_manager->networkReplies().size(), 0);
    }
};

QTEST_GUILESS_MAIN(LiveUpdateInfoGetterTest)
#include "tst_live_update_info_getter.moc"
