/*
 * Runs the cache against a loopback HTTP server and checks what it returns, what it signals and
 * how many requests reach the server. The fixture ties a server, an access manager and a cache
 * together and records each webResourceLoaded signal in a list. A typical test asks for a URL,
 * gets empty bytes, waits for a number of recorded signals and then inspects them. Counting GETs
 * on the server side is what shows that a second request was served from memory. Log messages are
 * checked as well, since failures are reported there.
 */
#include "impl/web_resource_cache_impl.h"
#include "web_resource_cache.h"

#include "fake_http_server.h"
#include "generous_wait.h"
#include "logged_network_access_manager.h"
#include "message_recorder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace cache_test {

// The same image is encoded on each call, so a test can compare received bytes with a fresh call
// instead of keeping a copy.
QByteArray pngBytes()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The arguments of one webResourceLoaded signal.
struct Loaded
{
    QUrl url;
    QByteArray data;
    QObjectList needies;
};

// A cache over a plain access manager, with a loopback server and the
// signals it gave.
struct CacheFixture
{
    // Sets up three paths: one answered at once, one after 100 ms and one never answered. Tests
    // that need other replies add them before asking. A path without a reply, such as
    // /missing.png, serves as the failing download.
    CacheFixture()
    {
        server.addReply("/cat.png", FakeHttpReply().withBody(pngBytes()));
        server.addReply("/slow.png", FakeHttpReply().withBody(pngBytes()).withDelay(100));
        server.addReply("/quiet.png", FakeHttpReply().withSilence());
        server.listen();
        cache = WebResourceCache::create(&manager, &owner);
        QObject::connect(cache, &WebResourceCache::webResourceLoaded, &owner,
                         [this](QUrl url, QByteArray data, QObjectList needies) {
                             loaded.append({url, data, needies});
                         });
    }

    // Compares the path without its query, so /cat.png?size=1 and /cat.png?size=2 both count for
    // /cat.png.
    int getsOf(const QByteArray& path) const
    {
        int count = 0;
        for (const FakeHttpRequest& request : server.requests())
            count += request.method == "GET" && request.path == path;
        return count;
    }

    // The count is the total since the fixture was built, not the number of new signals: a test
    // waiting for its second download passes 2. Returns false when the time runs out.
    bool waitForSignals(int count)
    {
        return QTest::qWaitFor([&] { return loaded.size() >= count; }, generousWaitMs);
    }

    FakeHttpServer server;
    QNetworkAccessManager manager;
    // Declared after the server and the manager and therefore destroyed before them, so the cache
    // it owns can still drop a running reply while the manager exists.
    QObject owner;
    // Owned by owner. A test may delete it early, since a deleted QObject takes itself off its
    // parent's list of children.
    WebResourceCache* cache;
    // In order of arrival, so index 0 is the first download to end.
    QList<Loaded> loaded;
};

} // namespace cache_test

class WebResourceCacheTest : public QObject
{
    Q_OBJECT

private slots:
    // The object named second asks first, so the expected order shows that the list follows the
    // order of asking. Both requests are made before the event loop runs, so the download cannot
    // end between them.
    void twoNeediesBeforeTheLoadShareOneDownload()
    {
        cache_test::CacheFixture f;
        QObject first;
        QObject second;
        const QUrl url = f.server.url("/cat.png");
        QVERIFY(f.cache->webResource(url, &second).isEmpty());
        QVERIFY(f.cache->webResource(url, &first).isEmpty());
        QVERIFY(f.waitForSignals(1));
        QCOMPARE(f.getsOf("/cat.png"), 1);
        QCOMPARE(f.loaded.size(), 1);
        QCOMPARE(f.loaded[0].url, url);
        QCOMPARE(f.loaded[0].data, cache_test::pngBytes());
        QCOMPARE(f.loaded[0].needies, (QObjectList{&second, &first}));
    }

    // The profile's logging access manager numbers every request; a download
    // without a number is reported as a fault.
    void downloadThroughTheLoggingManagerCarriesARequestNumber()
    {
        FakeHttpServer server;
        server.addReply("/cat.png", FakeHttpReply().withBody(cache_test::pngBytes()));
        server.listen();
        LoggedNetworkAccessManager manager;
        QObject owner;
        WebResourceCache* cache = WebResourceCache::create(&manager, &owner);
        QSignalSpy loaded(cache, &WebResourceCache::webResourceLoaded);
        // Set up before the request, so that a warning given while the download starts is recorded
        // too.
        MessageRecorder recorder;
        QObject needy;
        QVERIFY(cache->webResource(server.url("/cat.png"), &needy).isEmpty());
        // The signal depends on network events, which are handled only once this wait runs the
        // event loop, so it cannot have been missed.
        QVERIFY(loaded.wait(generousWaitMs));
        QCOMPARE(loaded.first().at(1).toByteArray(), cache_test::pngBytes());
        QCOMPARE(recorder.texts(QtWarningMsg), QStringList());
    }

    // The downloader reports a duplicate as critical, so the empty message list shows that the
    // cache filters repeats before they get there.
    void oneNeedyAskingThriceIsListedOnceWithoutAWord()
    {
        cache_test::CacheFixture f;
        QObject needy;
        const QUrl url = f.server.url("/cat.png");
        MessageRecorder recorder;
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.cache->webResource(url, &needy).isEmpty());
        QVERIFY(f.waitForSignals(1));
        QCOMPARE(f.loaded[0].needies, QObjectList{&needy});
        QCOMPARE(recorder.texts(QtCriticalMsg), QStringList());
        QCOMPARE(recorder.texts(QtWarningMsg), QStringList());
    }

    // Covers one of two askers going away, and then the only one.
    void destroyedNeediesAreLeftOut()
    {
        cache_test::CacheFixture f;
        auto kept = std::make_unique<QObject>();
        auto gone = std::make_unique<QObject>();
        QVERIFY(f.cache->webResource(f.server.url("/slow.png"), gone.get()).isEmpty());
        QVERIFY(f.cache->webResource(f.server.url("/slow.png"), kept.get()).isEmpty());
        // Destroyed before the event loop runs again, so the download is certainly still pending.
        gone.reset();
        QVERIFY(f.waitForSignals(1));
        QCOMPARE(f.loaded[0].needies, QObjectList{kept.get()});

        // With nobody left waiting, the download still runs to its end: the signal comes with an
        // empty list, and the bytes are kept for later askers.
        auto lonely = std::make_unique<QObject>();
        QVERIFY(f.cache->webResource(f.server.url("/cat.png"), lonely.get()).isEmpty());
        lonely.reset();
        QVERIFY(f.waitForSignals(2));
        QCOMPARE(f.loaded[1].needies, QObjectList());
        QCOMPARE(f.loaded[1].data, cache_test::pngBytes());
    }

    // An asker that comes after the load gets the bytes as the return value and is not named in a
    // signal.
    void afterTheLoadTheBytesComeAtOnce()
    {
        cache_test::CacheFixture f;
        QObject needy;
        const QUrl url = f.server.url("/cat.png");
        f.cache->webResource(url, &needy);
        QVERIFY(f.waitForSignals(1));
        QObject later;
        QCOMPARE(f.cache->webResource(url, &later), cache_test::pngBytes());
        // Gives a stray second signal the chance to arrive before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(f.loaded.size(), 1);
        QCOMPARE(f.getsOf("/cat.png"), 1);
    }

    void aFailureIsRememberedWithoutAQueryInTheLog()
    {
        cache_test::CacheFixture f;
        QObject needy;
        const QUrl url = f.server.url("/missing.png?token=secret");
        // The expected text is the complete message without the query. A message that also held
        // the token would not match, and an expected message that never comes fails the test.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Cannot download resource: " +
                                                    f.server.url("/missing.png").toString()));
        f.cache->webResource(url, &needy);
        QVERIFY(f.waitForSignals(1));
        QCOMPARE(f.loaded[0].url, url);
        QVERIFY(f.loaded[0].data.isEmpty());
        // Empty once more, but now from the remembered failure: the counts below stay at one
        // request and one signal.
        QVERIFY(f.cache->webResource(url, &needy).isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(f.getsOf("/missing.png"), 1);
        QCOMPARE(f.loaded.size(), 1);
    }

    // The whole URL is the key, so the two sizes are downloaded separately even though the server
    // gives both the same picture.
    void addressesDifferingInTheQueryAreTwoResources()
    {
        cache_test::CacheFixture f;
        QObject needy;
        f.cache->webResource(f.server.url("/cat.png?size=1"), &needy);
        f.cache->webResource(f.server.url("/cat.png?size=2"), &needy);
        QVERIFY(f.waitForSignals(2));
        QCOMPARE(f.getsOf("/cat.png"), 2);
    }

    // A crafted address cannot show a local file or anything not on the web.
    void onlyWebAddressesAreFetched_data()
    {
        // The first four rows fail on the scheme. The last has an allowed scheme but an empty
        // host, so it reaches the other half of the check.
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("qrc") << "qrc:/qt-project.org/qmime/freedesktop.org.xml";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("ftp") << "ftp://127.0.0.1/cat.png";
        QTest::newRow("no host") << "http:///cat.png";
    }
    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, address);
        cache_test::CacheFixture f;
        QObject needy;
        // One message is expected for two requests, because the second is answered from the stored
        // failure before the check is reached.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cannot download resource: "));
        QVERIFY(f.cache->webResource(QUrl(address), &needy).isEmpty());
        QVERIFY(f.cache->webResource(QUrl(address), &needy).isEmpty());
        QCoreApplication::processEvents();
        // Replies are children of the manager, so finding none shows that no request was begun.
        QVERIFY(f.manager.findChildren<QNetworkReply*>().isEmpty());
        QVERIFY(f.loaded.isEmpty());
    }

    // The file exists and holds a valid picture, so the empty result comes from the refusal and
    // not from a missing file.
    void anExistingLocalPictureIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cat.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cache_test::pngBytes());
        file.close();
        cache_test::CacheFixture f;
        QObject needy;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cannot download resource: file:"));
        QVERIFY(f.cache->webResource(QUrl::fromLocalFile(path), &needy).isEmpty());
        QVERIFY(file.remove());
    }

    // The limit is 20 MiB, or 20971520 bytes. One row exceeds it in the Content-Length header, the
    // other only through the bytes that arrive.
    void oversizeBodiesAreAbandoned_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("by its length") << true;
        QTest::newRow("by what arrives") << false;
    }
    void oversizeBodiesAreAbandoned()
    {
        QFETCH(bool, announced);
        cache_test::CacheFixture f;
        const QByteArray mebibyte(1024 * 1024, 'x');
        // The header promises 31457280 bytes, which is 30 MiB, but the connection is cut after 1
        // MiB. The chunked reply announces no length and sends 21 parts of 1 MiB, 22020096 bytes,
        // one part over the limit.
        if (announced)
            f.server.addReply("/huge.png", FakeHttpReply()
                                               .withHeader("Content-Length", "31457280")
                                               .withBody(mebibyte)
                                               .withAbortAfterBytes(1024 * 1024));
        else
            f.server.addReply("/huge.png", FakeHttpReply()
                                               .withBodyParts(QList<QByteArray>(21, mebibyte), 1)
                                               .withChunkedEncoding());
        QObject needy;
        // Whether the reply is stopped early or arrives whole first depends
        // on the timing; either way nothing of it is kept.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        f.cache->webResource(f.server.url("/huge.png"), &needy);
        QVERIFY(f.waitForSignals(1));
        QVERIFY(f.loaded[0].data.isEmpty());
        // The message is the same whether the reply was stopped or was refused after arriving
        // whole, so this holds for either timing.
        QVERIFY(recorder.texts(QtDebugMsg)
                    .contains("Cannot download resource: " + f.server.url("/huge.png").toString()));
        // An oversize body is remembered as a failure like any other.
        QVERIFY(f.cache->webResource(f.server.url("/huge.png"), &needy).isEmpty());
    }

    void repliesAreDeletedOnceFinished()
    {
        cache_test::CacheFixture f;
        QObject needy;
        f.cache->webResource(f.server.url("/cat.png"), &needy);
        QVERIFY(f.waitForSignals(1));
        // The reply is released with deleteLater, so it can outlive the signal for a moment; hence
        // the polling instead of a single check.
        QTRY_VERIFY_WITH_TIMEOUT(f.manager.findChildren<QNetworkReply*>().isEmpty(),
                                 generousWaitMs);
    }

    // Gone with a download running: nothing more is told, the reply goes too.
    void destroyedCacheTellsNothing()
    {
        cache_test::CacheFixture f;
        QObject needy;
        f.cache->webResource(f.server.url("/quiet.png"), &needy);
        // Waits until the server has seen the request, so the cache is destroyed with a download
        // truly under way; this path never answers.
        QTRY_COMPARE_WITH_TIMEOUT(f.getsOf("/quiet.png"), 1, generousWaitMs);
        QVERIFY(!f.manager.findChildren<QNetworkReply*>().isEmpty());
        delete f.cache;
        // The downloader's destructor aborts the reply and defers its deletion, so the event loop
        // has to run before it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(f.manager.findChildren<QNetworkReply*>().isEmpty(),
                                 generousWaitMs);
        QVERIFY(f.loaded.isEmpty());
    }
};

QTEST_MAIN(WebResourceCacheTest)
#include "tst_web_resource_cache.moc"
