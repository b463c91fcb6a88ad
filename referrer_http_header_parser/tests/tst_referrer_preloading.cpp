/*
 * Starts preloading while eight threads wait to parse, and checks that every parse gets the
 * finished table with icons loaded for the GUI thread's scale. The screen's ratio is set in
 * main(), and startPreloading() is called before the barrier lets the threads go, so their parses
 * can meet a build in progress.
 */
#include "generous_wait.h"
#include "referrer_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <barrier>
#include <memory>
#include <vector>

using namespace referrer_http_header_parser;

// The screen runs at twice the scale: the icons must be loaded for it although
// a pool thread builds the table.
class ReferrerPreloadingTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesDuringTheBuildWaitForIt()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        constexpr int threadCount = 8;
        const QStringList referrers = {
            QStringLiteral("https://www.google.com/search?q=one"),
            QStringLiteral("http://www.facebook.com/"),
            QStringLiteral("http://example.org/?q=x"),
        };
        // The ninth party is the GUI thread, so no worker parses before startPreloading() has been
        // called.
        std::barrier start(threadCount + 1);
        std::vector<std::vector<ReferrerInfo>> seen(threadCount);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < threadCount; ++i) {
            // Each thread appends only to its own seen[i]; the outer vector is sized beforehand
            // and never grows, so no lock is needed.
            threads.emplace_back(QThread::create([&, i] {
                start.arrive_and_wait();
                for (const QString& referrer : referrers)
                    seen[i].push_back(parse(referrer));
            }));
            threads.back()->start();
        }
        startPreloading();
        start.arrive_and_wait();
        const ReferrerInfo fromGuiThread = parse(referrers[0]);
        for (auto& thread : threads)
            QVERIFY(thread->wait(generousWaitMs));

        QCOMPARE(fromGuiThread.searchPhrase(), QStringLiteral("one"));
        QCOMPARE(fromGuiThread.icon().devicePixelRatio(), 2.0);
        // 32 pixels at ratio 2 are 16 logical pixels, so this is the double-sized icon.
        QCOMPARE(fromGuiThread.icon().width(), 32);
        for (const auto& results : seen) {
            QCOMPARE(results.size(), size_t(referrers.size()));
            QCOMPARE(results[0].toString(), fromGuiThread.toString());
            QCOMPARE(results[0].icon(), fromGuiThread.icon());
            QCOMPARE(results[1].sourceName(), QStringLiteral("Facebook"));
            QCOMPARE(results[1].icon().width(), 32);
            QCOMPARE(results[2].category(), int(OtherSite));
        }
    }
};

int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is constructed, so it has to be set
    // first.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    ReferrerPreloadingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_referrer_preloading.moc"
