/*
 * Runs the setup file downloader and the checksum getter against a fake update feed, and checks
 * what they report and what ends up on disk. initTestCase() starts the feed, gives it 40000 known
 * bytes to serve and creates the network manager, so the helpers work only after it. A download
 * test prepares m_target, may change the next reply, calls download() and then compares the
 * collected messages, the requested offset and the file. The checksum test swaps the served file
 * for a moment and puts it back.
 */
#include "generous_wait.h"
#include "impl/live_update_checksum_getter.h"
#include "impl/live_update_downloader.h"
#include "live_update_texts.h"
#include "logged_network_access_manager.h"
#include "setup_file_bytes.h"
#include "trusted_update_feed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using live_update_impl::LiveUpdateChecksumGetter;
using live_update_impl::LiveUpdateDownloader;
using live_update_impl::LiveUpdateInfo;

namespace {

// The factor 7 runs through 256 byte values before repeating, and i / 300 shifts the pattern by
// one every 300 bytes. Byte 300 is 2100 + 1 = 2101, cut to 53, where the plain pattern would give
// 52. This helps a comparison notice bytes written at a wrong offset.
QByteArray setupBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes.append(char(i * 7 + i / 300));
    return bytes;
}

// What one download() call saw. Each stateChanged adds an entry to both lists, so messages and
// progress match by index. When done is false, error just holds its default, so the tests look at
// done first.
struct Download
{
    bool done = false;
    bool error = false;
    QStringList messages;
    QList<int> progress;
};

} // namespace

class LiveUpdateDownloadTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    FakeUpdateFeed* m_feed = nullptr;
    LoggedNetworkAccessManager* m_manager = nullptr;
    QTemporaryDir m_dir;
    QByteArray m_setup = setupBytes();
    QString m_target;

    LiveUpdateConfig config() const
    {
        return LiveUpdateConfig("Quillmere Console", Version(7, 2, 3, 1), "linux-x64",
                                m_feed->serverPath(), {}, 3600, 86400);
    }

    // The checksum keeps its default here; verification() sets it on its own copy.
    LiveUpdateInfo offer(qint64 size) const
    {
        LiveUpdateInfo info;
        info.m_version = Version(7, 4, 0, 0);
        info.m_filename = "setup.bin";
        info.m_size = size;
        return info;
    }

    Download download(qint64 size)
    {
        auto* downloader =
            new LiveUpdateDownloader(config(), offer(size), m_target, m_manager, this);
        Download result;
        // Connected before start(), so that states reported from within start() are collected too.
        // The lambda holds references to two locals, so it must not run after this method has
        // returned.
        connect(downloader, &LiveUpdateDownloader::stateChanged, this, [&] {
            result.messages.append(downloader->downloadStateMessage());
            result.progress.append(downloader->progress());
        });
        QSignalSpy done(downloader, &LiveUpdateDownloader::done);
        downloader->start();
        // wait() counts only signals that arrive while it waits. If done came during start(),
        // waiting would run into the timeout, so the spy is asked first.
        result.done = !done.isEmpty() || done.wait(generousWaitMs);
        if (result.done)
            result.error = done.first().first().toBool();
        // Ends the connection above while result still exists, also after a timeout, when the
        // download may still be going on.
        delete downloader;
        return result;
    }

    // The -1 keeps "nothing was requested" apart from a request that starts at offset 0.
    qint64 lastOffset() const
    {
        const QList<FakeHttpRequest> requests = m_feed->requestsOf(FakeUpdateFeed::Download);
        return requests.isEmpty()
                   ? -1
                   : FakeUpdateFeed::queryItem(requests.last(), "offset").toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
        QVERIFY(writeSetupBytes(m_dir.filePath("served.bin"), m_setup));
        m_feed->setSetupFile(m_dir.filePath("served.bin"));
        m_manager = new LoggedNetworkAccessManager(this);
    }

    void init()
    {
        m_target = m_dir.filePath("setup.bin");
        // Runs before every test function and every data row, so each one starts without a setup
        // file. A file that is not there is no problem: the result of remove() is ignored.
        QFile::remove(m_target);
    }

    void setupFolderIsPrivate()
    {
        const QString folder = LiveUpdateDownloader::setupFolderPath();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        // The low two hex digits of QFileDevice::Permissions hold the group and other bits. A
        // folder with 0x7700 gives 0 here, one with 0x7750 gives 0x0050 and fails.
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077,
                 QFileDevice::Permissions()); // nothing for group and others
    }

    // An empty file must act like a missing one: offset 0 and the plain starting message, not the
    // one about resuming.
    void fromTheStart_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("no file") << false;
        QTest::newRow("empty file") << true;
    }
    void fromTheStart()
    {
        QFETCH(bool, emptyFile);
        if (emptyFile)
            QVERIFY(writeSetupBytes(m_target, QByteArray()));
        const Download result = download(m_setup.size());
        QVERIFY(result.done);
        QVERIFY(!result.error);
        QCOMPARE(lastOffset(), 0);
        const QString starting = LiveUpdateTexts::startingDownload().arg("setup.bin");
        // Just the first three messages are fixed. How many progress messages follow depends on
        // how the data arrives, so after these the test looks at the last one.
        QCOMPARE(
            result.messages.mid(0, 3),
            (QStringList{starting, LiveUpdateTexts::openingForWriting().arg(m_target), starting}));
        QCOMPARE(result.messages.last(), LiveUpdateTexts::downloadCompleteVerifyingChecksum());
        QCOMPARE(result.progress.last(), 100);
        QCOMPARE(readSetupBytes(m_target), m_setup);
    }

    // The file on disk decides where the download goes on: 1000 bytes present means offset 1000.
    // The final comparison shows that the remaining 39000 bytes were added behind them and the old
    // ones kept.
    void resumesAfterAPartialFile()
    {
        QVERIFY(writeSetupBytes(m_target, m_setup.left(1000)));
        const Download result = download(m_setup.size());
        QVERIFY(result.done);
        QVERIFY(!result.error);
        QCOMPARE(lastOffset(), 1000);
        QCOMPARE(
            result.messages.mid(0, 3),
            (QStringList{LiveUpdateTexts::startingDownload().arg("setup.bin"),
                         LiveUpdateTexts::openingForWriting().arg(m_target),
                         LiveUpdateTexts::startDownloadingFromOffset().arg("setup.bin", "1000")}));
        QCOMPARE(readSetupBytes(m_target), m_setup);
    }

    void moreThanOfferedEndsInTheNetworkError()
    {
        // The feed has 40000 bytes but the offer says 35000. Progress is measured against the
        // offer and not capped, so it can reach 40000 * 100 / 35000, about 114.
        const Download result = download(m_setup.size() - 5000);
        QVERIFY(result.done);
        QVERIFY(result.error);
        QVERIFY(*std::max_element(result.progress.cbegin(), result.progress.cend()) > 100);
        QCOMPARE(result.messages.last(), LiveUpdateTexts::networkOrOtherError());
    }

    void earlyEndWithoutErrorEndsInTheNetworkError()
    {
        m_feed->changeNextReply(FakeUpdateFeed::Download, [](FakeHttpReply reply) {
            // The reply is changed as a whole before it is sent, so it ends in good order, just 10
            // bytes early. The downloader has to find the gap by comparing 39990 bytes with the
            // offered 40000.
            reply.body.chop(10);
            return reply;
        });
        const Download result = download(m_setup.size());
        QVERIFY(result.done);
        QVERIFY(result.error);
        QCOMPARE(result.messages.last(), LiveUpdateTexts::networkOrOtherError());
        // What did arrive stays on disk, where a later download can go on from it as in
        // resumesAfterAPartialFile().
        QCOMPARE(readSetupBytes(m_target), m_setup.chopped(10));
    }

    void anErrorPageIsNeverWritten()
    {
        // Starting from a partial file shows both halves of the rule: the 404 body is not
        // appended, and the bytes already there are not thrown away.
        QVERIFY(writeSetupBytes(m_target, m_setup.left(1000)));
        m_feed->changeNextReply(FakeUpdateFeed::Download, [](FakeHttpReply reply) {
            return reply.withStatus(404).withBody("<html>Not here</html>");
        });
        const Download result = download(m_setup.size());
        QVERIFY(result.done);
        QVERIFY(result.error);
        QCOMPARE(readSetupBytes(m_target), m_setup.left(1000));
    }

    void noSizeNoRequest()
    {
        // Earlier tests have left requests in the feed's list, so the test compares counts and
        // does not expect an empty list.
        const qsizetype before = m_feed->requestsOf(FakeUpdateFeed::Download).size();
        // ignoreMessage() also demands the message: the test fails if this text is not logged.
        QTest::ignoreMessage(QtCriticalMsg, "Setup file size must be positive: 0");
        const Download result = download(0);
        QVERIFY(result.done);
        QVERIFY(result.error);
        QCOMPARE(m_feed->requestsOf(FakeUpdateFeed::Download).size(), before);
    }

    void verification_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("checksum");
        QTest::addColumn<bool>("verified");
        QTest::newRow("as offered") << QByteArray("abc") << 3LL << 96354LL << true;
        QTest::newRow("one byte short") << QByteArray("ab") << 3LL << 96354LL << false;
        // Same length as the offer, so only the checksum can reject this row.
        QTest::newRow("wrong checksum") << QByteArray("abd") << 3LL << 96354LL << false;
        // Size and checksum are both 0, so the row shows that a missing file is not taken for a
        // matching empty one.
        QTest::newRow("missing") << QByteArray() << 0LL << 0LL << false;
    }
    void verification()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(qint64, checksum);
        QFETCH(bool, verified);
        // A null array means "leave the file missing", which an empty but non-null array would
        // not.
        if (!content.isNull())
            QVERIFY(writeSetupBytes(m_target, content));
        LiveUpdateInfo info = offer(size);
        info.m_checksum = checksum;
        QCOMPARE(LiveUpdateDownloader::isSetupFileVerified(m_target, info), verified);
    }

    void checksums_data()
    {
        QTest::addColumn<FakeUpdateFeed::ReplyChange>("change");
        QTest::addColumn<qlonglong>("checksum");
        // An empty message stands for success; checksums() derives the expected error flag from
        // it.
        QTest::addColumn<QString>("errorMessage");
        QTest::newRow("blanks and a line end")
            << FakeUpdateFeed::ReplyChange(
                   [](FakeHttpReply reply) { return reply.withBody(" 96354 \n"); })
            << 96354LL << QString();
        QTest::newRow("empty") << FakeUpdateFeed::ReplyChange([](FakeHttpReply reply) {
            return reply.withBody("");
        }) << 0LL << "Cannot parse checksum returned by live update server: \"\".";
        // The number must fill the whole body: neither 12 nor 12345 may be read from this.
        QTest::newRow("not a number") << FakeUpdateFeed::ReplyChange([](FakeHttpReply reply) {
            return reply.withBody("12 345");
        }) << 0LL << "Cannot parse checksum returned by live update server: \"12 345\".";
        QTest::newRow("service error")
            << FakeUpdateFeed::ReplyChange(
                   [](FakeHttpReply reply) { return reply.withStatus(500); })
            << 0LL
            << "Cannot obtain checksum from live update server. Please check your network "
               "connection and try again.";
        // Passes the reply through unchanged, so the number comes from the feed itself and depends
        // on the size sent as "offset".
        QTest::newRow("as served")
            << FakeUpdateFeed::ReplyChange([](FakeHttpReply reply) { return reply; })
            << qlonglong(96354) << QString();
    }
    void checksums()
    {
        QFETCH(FakeUpdateFeed::ReplyChange, change);
        QFETCH(qlonglong, checksum);
        QFETCH(QString, errorMessage);
        // The served file starts with other bytes: "as served" asks for the first three of
        // a file that does start with "abc".
        QVERIFY(writeSetupBytes(m_dir.filePath("abc.bin"), "abcdef"));
        m_feed->setSetupFile(m_dir.filePath("abc.bin"));
        m_feed->changeNextReply(FakeUpdateFeed::GetChecksum, change);
        auto* getter = new LiveUpdateChecksumGetter(config(), 3, m_manager, this);
        QSignalSpy done(getter, &LiveUpdateChecksumGetter::done);
        getter->start();
        const bool answered = done.wait(generousWaitMs);
        // Put back before the first check that can fail. QVERIFY and QCOMPARE leave the function
        // at once, and a later download would then be served the wrong file.
        m_feed->setSetupFile(m_dir.filePath("served.bin"));
        QVERIFY(answered);
        QCOMPARE(done.size(), 1);
        // The size given to the getter travels as "offset": the checksum is asked for the first 3
        // bytes, not the whole file.
        QCOMPARE(FakeUpdateFeed::queryItem(m_feed->requestsOf(FakeUpdateFeed::GetChecksum).last(),
                                           "offset"),
                 "3");
        QCOMPARE(done.first().at(0).toLongLong(), checksum);
        QCOMPARE(done.first().at(1).toBool(), !errorMessage.isEmpty());
        QCOMPARE(done.first().at(2).toString(), errorMessage);
    }
};

// The main function made here has an event loop but no GUI. The .moc file must be included because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(LiveUpdateDownloadTest)
#include "tst_live_update_download.moc"
