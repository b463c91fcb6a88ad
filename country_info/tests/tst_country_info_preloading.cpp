/*
 * Checks that country lookups made while the table is still being built in the background yield
 * the same finished objects as later ones. Eight threads and the GUI thread meet at a barrier
 * right after preloading has been started and then look up codes at the same time. The threads
 * only record the addresses they got; the GUI thread compares them after every thread has ended.
 * main sets the scale factor before the application object exists, because the flag checks need a
 * screen ratio of 2.
 */
#include "country_info.h"
#include "generous_wait.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <barrier>
#include <memory>
#include <vector>

// The screen runs at twice the scale: the flags must be built for it although a
// pool thread builds them.
class CountryInfoPreloadingTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupsDuringTheBuildWaitForIt()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        constexpr int threadCount = 8;
        const QStringList codes = {QStringLiteral("DE"), QStringLiteral("ZW"), QStringLiteral("AF"),
                                   QStringLiteral("de")};
        // One place more than there are threads, for the GUI thread, so no lookup begins before
        // startPreloading has returned.
        std::barrier start(threadCount + 1);
        // Sized up front: each thread appends only to its own inner vector, so no lock is needed.
        std::vector<std::vector<const CountryInfo*>> seen(threadCount);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back(QThread::create([&, i] {
                start.arrive_and_wait();
                for (const QString& code : codes)
                    seen[i].push_back(&CountryInfo::byCode(code));
            }));
            threads.back()->start();
        }

        CountryInfo::startPreloading();
        start.arrive_and_wait();
        const CountryInfo& fromGuiThread = CountryInfo::byCode(QStringLiteral("DE"));
        for (auto& thread : threads)
            QVERIFY(thread->wait(generousWaitMs));

        QCOMPARE(fromGuiThread.name(), QStringLiteral("Germany"));
        QCOMPARE(fromGuiThread.flag().devicePixelRatio(), 2.0);
        // QImage counts device pixels: 32 at ratio 2 are 16 logical pixels.
        QCOMPARE(fromGuiThread.flag().width(), 32);
        for (const auto& lookups : seen) {
            QCOMPARE(lookups.size(), size_t(codes.size()));
            QCOMPARE(lookups[0], &fromGuiThread);
            QCOMPARE(lookups[1], &CountryInfo::byCode(QStringLiteral("ZW")));
            QCOMPARE(lookups[2]->name(), QStringLiteral("Afghanistan"));
            QCOMPARE(lookups[3], &CountryInfo::empty());
        }
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    CountryInfoPreloadingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_country_info_preloading.moc"
