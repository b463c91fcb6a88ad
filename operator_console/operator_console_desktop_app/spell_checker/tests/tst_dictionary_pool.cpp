/*
 * Checks how the pool answers at once with a placeholder, has the real dictionary built on the
 * global thread pool and announces it with changed(). GatedFactory holds each build until the test
 * releases its semaphore, so the states before and after loading can both be looked at.
 * PoolTestDictionary counts its live instances, and cleanup() expects none after each test. A
 * finished dictionary is taken in by the test thread's event loop, so tests wait for changed() or
 * process events before they expect it.
 */
#include "child_test_run.h"
#include "generous_wait.h"
#include "impl/create_dictionary_task.h"
#include "impl/dictionary.h"
#include "impl/dictionary_pool.h"
#include "message_recorder.h"
#include "prime/standard_dirs.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

using spell_checker_impl::CreateDictionaryTask;
using spell_checker_impl::Dictionary;
using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryParams;
using spell_checker_impl::DictionaryPool;
using spell_checker_impl::DictionaryType;

namespace {

// A loaded dictionary that knows one word; counts its live instances, so a
// test sees every delivered dictionary deleted.
class PoolTestDictionary : public Dictionary
{
public:
    explicit PoolTestDictionary(const DictionaryParams& params)
        : Dictionary(params)
    {
        ++s_live;
    }
    ~PoolTestDictionary() override { --s_live; }

    // Refuses "wrong", which the placeholder accepts; the tests tell the two apart by this answer.
    bool check(const QString& word) override { return word == QLatin1String("right"); }
    QStringList suggest(const QString&) override { return {QStringLiteral("right")}; }

    // Atomic because instances are built on pool threads and may be deleted on another thread.
    static inline std::atomic<int> s_live = 0;
};

// Builds PoolTestDictionary objects, each only once the test opens the gate.
struct GatedFactory
{
    QSemaphore gate;
    std::atomic<int> calls = 0;

    // The function from factory() holds this, so a task still running must end before the gate and
    // the counter go. Tests declare the factory before the pool, so it is destroyed after it.
    ~GatedFactory() { QThreadPool::globalInstance()->waitForDone(); }

    DictionaryPool::Factory factory()
    {
        return [this](const DictionaryParams& params) -> std::unique_ptr<Dictionary> {
            // Counted before the wait, so the number tells the builds begun, not those finished.
            ++calls;
            // Bounded, so a broken test fails instead of hanging.
            gate.tryAcquire(1, 10000);
            // Reached with a permit or after ten seconds without one; a dictionary is built either
            // way.
            return std::make_unique<PoolTestDictionary>(params);
        };
    }
};

// Calls with the same type give equal parameters and so name the same dictionary to the pool. The
// paths need not exist, as the gated factory does not read them.
DictionaryParams poolTestParams(DictionaryType type = DictionaryType::Hunspell)
{
    return DictionaryParams(DictionaryInfo(QStringLiteral("Test"),
                                           QStringLiteral("/nowhere/test.dic"),
                                           QStringLiteral("/nowhere/test.aff"), type));
}

} // namespace

class TestDictionaryPool : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A task still running may hold a dictionary, so the count is meaningful only after the
        // wait.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(PoolTestDictionary::s_live.load(), 0);
    }

    void placeholderFirstThenTheLoadedDictionary()
    {
        GatedFactory factory;
        DictionaryPool pool(factory.factory());
        QSignalSpy changed(&pool, &DictionaryPool::changed);

        Dictionary* placeholder = pool.dictionary(poolTestParams());
        QVERIFY(placeholder);
        // A second request during loading gets the same placeholder back.
        QCOMPARE(pool.dictionary(poolTestParams()), placeholder);
        // While loading, nothing may be marked as wrong, so the placeholder accepts any word and
        // offers no suggestions.
        QVERIFY(placeholder->check(QStringLiteral("wrong")));
        QVERIFY(placeholder->check(QString()));
        QVERIFY(placeholder->suggest(QStringLiteral("wrong")).isEmpty());

        // Room for a second task, which must not have been started.
        factory.gate.release(2);
        QVERIFY(changed.wait(generousWaitMs));
        // A second task or a second announcement would have shown up by the end of these two
        // lines, which is what makes the counts of one below meaningful.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(factory.calls.load(), 1);
        QCOMPARE(changed.count(), 1);

        // Ask again after changed(): the pointer from before the load is not used any more here.
        Dictionary* loaded = pool.dictionary(poolTestParams());
        QVERIFY(!loaded->check(QStringLiteral("wrong")));
        QVERIFY(loaded->check(QStringLiteral("right")));
        QCOMPARE(loaded->suggest(QStringLiteral("wrong")), QStringList{"right"});
        QCOMPARE(PoolTestDictionary::s_live.load(), 1);
    }

    void clearAnnouncesTheChangeOnTheNextTurn_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("empty pool") << false;
        QTest::newRow("one dictionary loaded") << true;
    }

    void clearAnnouncesTheChangeOnTheNextTurn()
    {
        QFETCH(bool, loaded);
        GatedFactory factory;
        DictionaryPool pool(factory.factory());
        QSignalSpy changed(&pool, &DictionaryPool::changed);
        if (loaded) {
            // The answer is not needed; the call is made to start the load.
            pool.dictionary(poolTestParams());
            factory.gate.release();
            QVERIFY(changed.wait(generousWaitMs));
            // Forgets the announcement of the load, so that the count below belongs to clear()
            // alone.
            changed.clear();
        }

        pool.clear();
        // The dictionary is gone at once, but the signal waits for the event loop, so a listener
        // is not called from inside clear().
        QCOMPARE(changed.count(), 0);
        QCOMPARE(PoolTestDictionary::s_live.load(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);

        // The next request starts loading again.
        QVERIFY(pool.dictionary(poolTestParams())->check(QStringLiteral("wrong")));
        factory.gate.release();
        QVERIFY(changed.wait(generousWaitMs));
        // Two builds when one dictionary had been loaded before clear(), one when the pool was
        // empty.
        QCOMPARE(factory.calls.load(), loaded ? 2 : 1);
        QVERIFY(!pool.dictionary(poolTestParams())->check(QStringLiteral("wrong")));
    }

    void deliveryAfterClearIsStored()
    {
        GatedFactory factory;
        DictionaryPool pool(factory.factory());
        QSignalSpy changed(&pool, &DictionaryPool::changed);
        pool.dictionary(poolTestParams());
        // The task is still held at the gate, so clear() meets a load under way.
        pool.clear();
        // Takes the announcement of clear() first, so the wait below can only end with that of the
        // delivery.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);

        factory.gate.release();
        QVERIFY(changed.wait(generousWaitMs));
        QVERIFY(!pool.dictionary(poolTestParams())->check(QStringLiteral("wrong")));
        // Still one build: the request above was answered by the late delivery and did not start
        // another.
        QCOMPARE(factory.calls.load(), 1);
        QCOMPARE(PoolTestDictionary::s_live.load(), 1);
    }

    void engineOnlyFlagsMakeKeysOnlyForTheClosedEngine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("sameKey");

        // The order must match the array of pointers in the test below, since both are reached by
        // the same index.
        const char* const flags[] = {"caseSensitive", "suggestPhonetic", "splitContractedWords",
                                     "splitWords", "suggestSplitWords"};
        for (int flag = 0; flag < 5; ++flag) {
            QTest::addRow("type 0, %s", flags[flag])
                << int(DictionaryType::ClosedEngine) << flag << false;
            // For Hunspell only flag 0, caseSensitive, makes a different key; the other four are
            // ignored, and equal keys share one dictionary.
            QTest::addRow("Hunspell, %s", flags[flag])
                << int(DictionaryType::Hunspell) << flag << (flag != 0);
        }
    }

    void engineOnlyFlagsMakeKeysOnlyForTheClosedEngine()
    {
        QFETCH(int, type);
        QFETCH(int, flag);
        QFETCH(bool, sameKey);

        const DictionaryParams first = poolTestParams(DictionaryType(type));
        // A copy with one flag turned over, whatever its default is, so the two differ in that
        // flag alone.
        DictionaryParams second = first;
        bool* const flags[] = {&second.caseSensitive, &second.suggestPhonetic,
                               &second.splitContractedWords, &second.splitWords,
                               &second.suggestSplitWords};
        *flags[flag] = !*flags[flag];
        QCOMPARE(first == second, sameKey);
        // Equal keys must hash alike, or a hash lookup would miss them. Different keys may share a
        // hash, so that case is not checked.
        if (sameKey)
            QCOMPARE(qHash(first, 61), qHash(second, 61));

        GatedFactory factory;
        // Two permits in advance, so no build has to wait, whether one or two are started.
        factory.gate.release(2);
        DictionaryPool pool(factory.factory());
        // No event loop runs between the two requests, so both answers are placeholders and their
        // addresses can be compared.
        const bool samePlaceholder = pool.dictionary(first) == pool.dictionary(second);
        QCOMPARE(samePlaceholder, sameKey);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(factory.calls.load(), sameKey ? 1 : 2);
    }

    void quitWithATaskRunningLeavesNothingBehind()
    {
        GatedFactory factory;
        auto pool = std::make_unique<DictionaryPool>(factory.factory());
        QSignalSpy changed(pool.get(), &DictionaryPool::changed);
        pool->dictionary(poolTestParams());
        // The gate has to be opened from another thread, because the quit handler is expected to
        // block this one until the task has ended. The pause lets the handler start waiting first.
        std::thread opener([&factory] {
            QThread::msleep(50);
            factory.gate.release();
        });
        pool->onApplicationAboutToQuit();
        opener.join();
        // The task has delivered, but no event loop will run to take it.
        QCOMPARE(factory.calls.load(), 1);
        // No announcement may come out of the quit itself.
        QCOMPARE(changed.count(), 0);
        // The delivered dictionary was not taken in, so it has to be deleted along with the pool.
        pool.reset();
        QCOMPARE(PoolTestDictionary::s_live.load(), 0);
    }

    // The application's own quit, with the process-wide pool still loading
    // the largest shipped dictionary; the child's sanitizers judge its exit.
    void applicationQuitsWhileADictionaryLoads()
    {
        // The parent starts this same function in a child process, which takes this branch and
        // returns; the checks after it run in the parent.
        if (isChildTestRun()) {
            const QString folder = StandardDirs::resourcesDir().filePath("lex/Russian");
            const DictionaryParams params(
                DictionaryInfo(QStringLiteral("Russian"), folder + "/ru_RU.dic",
                               folder + "/ru_RU.aff", DictionaryType::Hunspell));
            // The word is misspelled, so a true answer shows that the placeholder is still in use
            // and the load has not been taken in.
            QVERIFY(DictionaryPool::instance()->dictionary(params)->check("превет"));
            // Quits on the first turn of the event loop, which leaves the load little time to
            // finish.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            QCoreApplication::exec();
            return;
        }
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("applicationQuitsWhileADictionaryLoads"), {});
        // A failed check in the child gives a non-zero exit code; the output is searched as well,
        // for a sanitizer's report.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("Sanitizer")), qPrintable(run.output));
    }

    void taskEndingAfterThePoolDeletesItsDictionary()
    {
        GatedFactory factory;
        auto pool = std::make_unique<DictionaryPool>(factory.factory());
        pool->dictionary(poolTestParams());
        // The task is held at the gate, so the pool is gone before there is anything to deliver.
        // The dictionary built afterwards has no taker and must not leak.
        pool.reset();
        factory.gate.release();
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(factory.calls.load(), 1);
        QCOMPARE(PoolTestDictionary::s_live.load(), 0);
    }

    void closedEngineIsLoggedOnceAndKnowsNoWord()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        QSignalSpy changed(&pool, &DictionaryPool::changed);
        DictionaryParams first = poolTestParams(DictionaryType::ClosedEngine);
        DictionaryParams second = first;
        // One flag apart is enough for a second key with this type, so two dictionaries are built
        // and two announcements come.
        second.suggestPhonetic = true;
        pool.dictionary(first);
        pool.dictionary(second);
        // Runs the event loop until both have arrived; comparing at once would find none.
        QTRY_COMPARE(changed.count(), 2);

        for (const DictionaryParams& params : {first, second}) {
            // The placeholder would say true here, so false also shows that the built dictionary
            // has taken its place.
            QVERIFY(!pool.dictionary(params)->check(QStringLiteral("color")));
            QVERIFY(pool.dictionary(params)->suggest(QStringLiteral("colour")).isEmpty());
        }
        const QStringList warnings = recorder.texts(QtWarningMsg);
        // Two builds, one warning: the message is not repeated for each set of flags.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QStringLiteral("not available")));
    }

    void unknownTypeGivesAPlaceholder()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        // Called directly, without a pool or a thread. The value 7 stands for no known type; the
        // result must still be an object that can be asked.
        const auto dictionary =
            CreateDictionaryTask::createDictionary(poolTestParams(DictionaryType(7)));
        QCOMPARE(recorder.texts(QtCriticalMsg), QStringList{"Unhandled case: 7"});
        QVERIFY(dictionary->check(QStringLiteral("qwxz")));
        QVERIFY(dictionary->suggest(QStringLiteral("qwxz")).isEmpty());
    }

    void hunspellDictionaryArrivesThroughThePool()
    {
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        QSignalSpy changed(&pool, &DictionaryPool::changed);
        const QString folder = StandardDirs::resourcesDir().filePath("lex/English (USA)");
        const DictionaryParams params(DictionaryInfo(QStringLiteral("English (USA)"),
                                                     folder + "/en_US.dic", folder + "/en_US.aff",
                                                     DictionaryType::Hunspell));
        // The same word is accepted by the placeholder here and refused by the American word list
        // below, which shows the change from one to the other.
        QVERIFY(pool.dictionary(params)->check(QStringLiteral("colour")));
        QVERIFY(changed.wait(generousWaitMs));
        QVERIFY(!pool.dictionary(params)->check(QStringLiteral("colour")));
        QVERIFY(pool.dictionary(params)->check(QStringLiteral("color")));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryPool)
#include "tst_dictionary_pool.moc"
