/*
 * Checks the delivery bookkeeping between console and server: outgoing frames that are sent again
 * until acknowledged or given up, outgoing acknowledgements gathered into batches, and a ring that
 * remembers the latest frame ids. Time comes from a manual clock, so each deadline is tested to
 * the millisecond without waiting. A frame goes into the pool, is stamped and counted whenever its
 * text is fetched for sending, and leaves by acknowledgement, by clearing or after its last send
 * has gone unanswered. The ring is also compared with a simple model under random input.
 */
#include "impl/data_frame.h"
#include "impl/data_frame_id_ring.h"
#include "impl/data_frame_pool.h"
#include "impl/ok_unit_queue.h"
#include "time/timeout.h"

#include "manual_clock.h"
#include "message_recorder.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <deque>
#include <set>

using namespace network_core_impl;

namespace {

// The comma after 5 pins the whole number, so a counter such as 50 would not match. A frame may be
// given up after its fifth send and not before.
const QRegularExpression kFailedLine(
    QStringLiteral("^NETWORK_ERROR: Fail to deliver data frame: DataFrame\\[.*m_sendCounter=5,"));

} // namespace

class DataFrameDeliveryTest : public QObject
{
    Q_OBJECT

    const QDateTime m_start = QDateTime(QDate(2024, 4, 5), QTime(19, 34, 38), Qt::UTC);
    // Declared after m_start, because members are initialised in declaration order. The clock is
    // shared by all tests and is not set back between them, so tests rely on time differences and
    // not on the date.
    ManualClock m_clock{m_start};

private slots:
    // The counter starts at the clock when the process sends its first frame,
    // whichever test that was; later frames count on, whatever the clock does.
    void frameIdsStartAtTheClock()
    {
        const DataFrame first(QStringLiteral("A 1"));
        m_clock.advance(5000);
        const DataFrame second(QStringLiteral("B 2"));
        QVERIFY(first.dataFrameId() > m_start.toMSecsSinceEpoch());
        // With this test run first, the id must lie between 1 and 6000 ms after m_start: 5000 from
        // the advance and 1000 of slack.
        QVERIFY(first.dataFrameId() <= m_clock.currentDateTimeUtc().toMSecsSinceEpoch() + 1000);
        // The clock moved by 5000 ms between the two frames, yet the ids differ by one.
        QCOMPARE(second.dataFrameId(), first.dataFrameId() + 1);
        QCOMPARE(first.type(), NetworkUnit::DataFrameUnit);
        QCOMPARE(first.sendCounter(), 0);
        QCOMPARE(first.lastSendAttemptTimeMillis(), 0);
        QVERIFY(!first.isSynchronized());
    }

    void printedForm_data()
    {
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<QString>("shown");

        // The mask is six stars whatever the number of arguments, so its length tells nothing
        // about them.
        QTest::newRow("login arguments masked") << "OPLOGIN 3 acme alice s3cr3t 1"
                                                << "OPLOGIN 3 ******";
        QTest::newRow("login without arguments") << "OPLOGIN 3"
                                                 << "OPLOGIN 3 ******";
        // Masking looks at the command at the start of the line; the same word further on is left
        // as it is.
        QTest::newRow("login later in the line") << "SEND 4 .11.OPLOGIN x"
                                                 << "SEND 4 .11.OPLOGIN x";
        QTest::newRow("other command") << "OPLOGOUT 7"
                                       << "OPLOGOUT 7";
    }

    void printedForm()
    {
        QFETCH(QString, networkString);
        QFETCH(QString, shown);
        // A given id keeps the expected text fixed; frames made from the text alone take the next
        // id from the running counter.
        DataFrame frame(99, networkString, true);
        frame.incrementSendCounter();
        frame.setLastSendAttemptTimeMillis(1234);
        QCOMPARE(frame.toString(),
                 QStringLiteral("DataFrame[m_dataFrameId=99, m_networkString=\"%1\", "
                                "m_isSynchronized=true, m_sendCounter=1, "
                                "m_lastSendAttemptTimeMillis=1234]")
                     .arg(shown));
        // The wire form is never masked.
        QVERIFY(frame.toNetworkUnitString().startsWith(QStringLiteral("99 ") + networkString +
                                                       QLatin1Char(' ')));
    }

    void frameIsDueAfterMoreThanTenSeconds()
    {
        DataFramePool pool;
        const DataFrame frame(QStringLiteral("CMD 1"));
        pool.add(frame);
        // Asking whether something is due does not count as a send. Fetching the strings does: it
        // stamps the frame and starts its wait, which is why the same question is answered with no
        // right after.
        QVERIFY(pool.hasDataFramesToSend());
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{frame.toNetworkUnitString()});
        QVERIFY(!pool.hasDataFramesToSend());

        // At exactly 10000 ms the frame still waits; one more millisecond makes it due.
        m_clock.advance(10000);
        QVERIFY(!pool.hasDataFramesToSend());
        QVERIFY(pool.networkUnitStringsToSend().isEmpty());
        m_clock.advance(1);
        QVERIFY(pool.hasDataFramesToSend());
        // A repeated send is the same text.
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{frame.toNetworkUnitString()});
    }

    // The re-send time is a deadline: a step of the system clock must neither
    // hold a frame back nor send it early. The stamp in the log stays UTC.
    void resendIgnoresSystemClockSteps()
    {
        DataFramePool pool;
        pool.add(DataFrame(QStringLiteral("CMD 1")));
        QCOMPARE(pool.networkUnitStringsToSend().size(), 1);

        // By the system clock the last send now lies almost an hour in the future, so a wait
        // measured with it would hold the frame back. The 10001 ms that really passed must decide.
        m_clock.setUtc(m_clock.currentDateTimeUtc().addSecs(-3600)); // set back by an hour
        m_clock.advance(10001);
        QVERIFY(pool.hasDataFramesToSend());
        QCOMPARE(pool.networkUnitStringsToSend().size(), 1);

        // The system clock now shows over two hours since the second send, but only 5000 ms have
        // passed, so the frame must stay quiet.
        m_clock.setUtc(m_clock.currentDateTimeUtc().addSecs(2 * 3600)); // and forward by two
        m_clock.advance(5000);
        QVERIFY(!pool.hasDataFramesToSend());
        QVERIFY(pool.networkUnitStringsToSend().isEmpty());
    }

    // Each frame keeps its own wait. The older one is sent at 0 and the newer at 6000 ms. At 10001
    // the older is due while the newer has waited 4001; at 16001 the newer is due while the older
    // has waited 6000. Stamping the whole pool on each send would break this pattern.
    void onlyDueFramesAreStamped()
    {
        DataFramePool pool;
        const DataFrame older(QStringLiteral("OLD 1"));
        pool.add(older);
        pool.networkUnitStringsToSend();
        m_clock.advance(6000);
        const DataFrame newer(QStringLiteral("NEW 2"));
        pool.add(newer);
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{newer.toNetworkUnitString()});
        m_clock.advance(4001);
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{older.toNetworkUnitString()});
        m_clock.advance(6000);
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{newer.toNetworkUnitString()});
    }

    void frameDroppedAfterFifthSend()
    {
        DataFramePool pool;
        const DataFrame frame(QStringLiteral("LOST 1"));
        pool.add(frame);
        for (int send = 1; send <= DataFramePool::maxSendCount; ++send) {
            QVERIFY(pool.hasDataFramesToSend());
            QCOMPARE(pool.networkUnitStringsToSend().size(), 1);
            m_clock.advance(10001);
        }
        // The fifth wait is over, but the frame is still in the pool: it is judged when the pool
        // is next asked, not when the time runs out.
        QCOMPARE(pool.size(), 1);
        QTest::ignoreMessage(QtWarningMsg, kFailedLine);
        // This question itself removes the frame and logs the warning, so hasDataFramesToSend()
        // can change the pool.
        QVERIFY(!pool.hasDataFramesToSend());
        QCOMPARE(pool.size(), 0);

        // An acknowledgement of the fifth send finds nothing.
        MessageRecorder recorder;
        // A late acknowledgement is normal here, so an unknown id is passed over without a
        // message.
        pool.deleteDataFrameByDataFrameId(frame.dataFrameId());
        QCOMPARE(recorder.count(), 0);
    }

    // While the console has not read all that arrived, a frame whose request
    // was answered is neither sent again nor given up; a new frame and one
    // whose request failed go as ever. Once released, the held frame is judged.
    void heldResendsWaitForWhatArrived()
    {
        DataFramePool pool;
        const DataFrame taken(QStringLiteral("TAKEN 1"));
        const DataFrame failed(QStringLiteral("FAILED 2"));
        pool.add(taken);
        pool.add(failed);
        // Four rounds with a wait after each; the fetch after the loop is the fifth and last send
        // for both frames.
        for (int send = 1; send < DataFramePool::maxSendCount; ++send) {
            QCOMPARE(pool.networkUnitStringsToSend().size(), 2);
            m_clock.advance(10001);
        }
        QCOMPARE(pool.networkUnitStringsToSend().size(), 2);
        // From here the two frames differ in one point: the request that carried this one failed,
        // so the hold does not protect it.
        pool.markSendFailed({failed.dataFrameId()});
        m_clock.advance(60000);
        pool.setResendsHeld(true);
        const DataFrame fresh(QStringLiteral("FRESH 3"));
        pool.add(fresh);
        QTest::ignoreMessage(QtWarningMsg, kFailedLine);
        // One fetch shows all three cases: the new frame is sent, the failed one is given up with
        // the warning, and the taken one stays although its wait ended long ago.
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{fresh.toNetworkUnitString()});
        QVERIFY(pool.takeGivenUp().size() == 1);
        QCOMPARE(pool.size(), 2);
        // Long enough for the fresh frame to be due again, but it has been sent once and so is
        // held too.
        m_clock.advance(60000);
        QVERIFY(!pool.hasDataFramesToSend());
        QCOMPARE(pool.size(), 2);

        pool.setResendsHeld(false);
        QTest::ignoreMessage(QtWarningMsg, kFailedLine);
        // After the release the taken frame, already sent five times, is given up, and the fresh
        // one gets its second send. That leaves one frame in the pool.
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{fresh.toNetworkUnitString()});
        QCOMPARE(pool.size(), 1);
    }

    void acknowledgementRemovesOnce()
    {
        DataFramePool pool;
        const DataFrame acknowledged(QStringLiteral("ACKED 1"));
        const DataFrame other(QStringLiteral("OTHER 2"));
        pool.add(acknowledged);
        pool.add(other);
        // The id in the pattern proves that the acknowledged frame was removed, not the other one.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^Delivered: DataFrame\\[m_dataFrameId=%1,")
                                   .arg(acknowledged.dataFrameId())));
        pool.deleteDataFrameByDataFrameId(acknowledged.dataFrameId());
        QCOMPARE(pool.size(), 1);

        // Created after the first removal, so its "Delivered" line is not counted; the repeated
        // acknowledgement must log nothing.
        MessageRecorder recorder;
        pool.deleteDataFrameByDataFrameId(acknowledged.dataFrameId());
        QCOMPARE(recorder.count(), 0);
        QCOMPARE(pool.networkUnitStringsToSend(), QList<QString>{other.toNetworkUnitString()});
    }

    void clearedPoolSendsNothing()
    {
        DataFramePool pool;
        pool.add(DataFrame(QStringLiteral("A 1")));
        pool.add(DataFrame(QStringLiteral("B 2")));
        pool.clear();
        QVERIFY(!pool.hasDataFramesToSend());
        QVERIFY(pool.networkUnitStringsToSend().isEmpty());
    }

    void loginFrameLoggedMasked()
    {
        DataFramePool pool;
        // The quote right after the stars shows that no argument follows the mask in the log line.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral(
                "^Added for delivery: DataFrame\\[.*\"OPLOGIN 3 \\*\\*\\*\\*\\*\\*\"")));
        pool.add(DataFrame(QStringLiteral("OPLOGIN 3 acme alice s3cr3t 1")));
    }

    void acknowledgementsDueAfterFiveSeconds()
    {
        OkUnitQueue queue;
        // The period runs from the creation of the queue, not from the first id added. That is why
        // 42 is due as soon as it is added.
        m_clock.advance(6000);
        QVERIFY(!queue.isDue()); // nothing to send

        queue.add(42);
        QVERIFY(queue.isDue()); // after a quiet period: at once
        QCOMPARE(queue.takeNetworkUnitStrings(), QList<QString>{"42 OK 49545918"});
        QCOMPARE(queue.size(), 0);

        // The same id twice stays two entries: each receipt of a frame is acknowledged, even a
        // repeated one.
        queue.add(7);
        queue.add(7);
        // Here the limit itself counts: due at 5000 ms, not one later as with the frames in the
        // pool.
        m_clock.advance(4999);
        QVERIFY(!queue.isDue());
        m_clock.advance(1);
        QVERIFY(queue.isDue());
        const QList<QString> batch = queue.takeNetworkUnitStrings();
        QCOMPARE(batch.size(), 2);
        QCOMPARE(batch[0], batch[1]);
        QVERIFY(batch[0].startsWith(QStringLiteral("7 OK ")));
    }

    void synchronizedFrameMakesQueueDue()
    {
        OkUnitQueue queue;
        m_clock.advance(6000);
        queue.add(1);
        queue.takeNetworkUnitStrings();
        m_clock.advance(100);
        queue.add(2);
        queue.add(3);
        QVERIFY(!queue.isDue());
        // Ends the wait after 100 ms of the 5000. The whole batch goes out together, including ids
        // added before the call.
        queue.makeDue();
        QVERIFY(queue.isDue());
        QCOMPARE(queue.takeNetworkUnitStrings().size(), 2);
        QVERIFY(!queue.isDue());
    }

    void clearedQueueStartsNewPeriod()
    {
        OkUnitQueue queue;
        queue.add(1);
        m_clock.advance(6000);
        // Without a new period, the 6000 ms already passed would make the next id due at once.
        queue.clear();
        QCOMPARE(queue.size(), 0);
        queue.add(2);
        QVERIFY(!queue.isDue());
        m_clock.advance(5000);
        QVERIFY(queue.isDue());
    }

    void ringKnowsOnlyWhatItWasGiven()
    {
        DataFrameIdRing ring;
        // Zero is a valid id, so a slot that was never written must not be taken for one that
        // holds 0.
        QVERIFY(!ring.contains(0));
        ring.add(0);
        QVERIFY(ring.contains(0));
        ring.add(5);
        QVERIFY(ring.contains(5));
        ring.clear();
        QVERIFY(!ring.contains(0));
        QVERIFY(!ring.contains(5));
    }

    void ringWrapsAfterCapacity()
    {
        DataFrameIdRing ring;
        for (qint64 id = 1; id <= DataFrameIdRing::capacity; ++id)
            ring.add(id);
        QVERIFY(ring.contains(1));
        QVERIFY(ring.contains(DataFrameIdRing::capacity));
        QVERIFY(!ring.contains(0));

        // The ring is full, so this id takes the place of the oldest, 1, and leaves 2 in place.
        ring.add(DataFrameIdRing::capacity + 1);
        QVERIFY(!ring.contains(1));
        QVERIFY(ring.contains(2));
        QVERIFY(ring.contains(DataFrameIdRing::capacity + 1));
        // Slots once written stay counted: no empty slot reappears.
        QVERIFY(!ring.contains(0));
    }

    void ringKnowsAnIdWhileOneOfItsSlotsStands()
    {
        DataFrameIdRing ring;
        ring.add(7);
        // Adds capacity - 2 ids, so that together with the two sevens the ring is exactly full and
        // the next id pushes out the first 7.
        for (qint64 id = 1; id < DataFrameIdRing::capacity - 1; ++id)
            ring.add(1000 + id);
        ring.add(7);
        // The first 7 leaves the ring; the second still stands.
        ring.add(99);
        QVERIFY(ring.contains(7));
        // The oldest entry is now 1001, the first of the filling ids, and it is the next to go.
        ring.add(98);
        QVERIFY(!ring.contains(1001));
        // A full round of new ids replaces each slot, so the second 7 has to go as well.
        for (qint64 id = 0; id < DataFrameIdRing::capacity; ++id)
            ring.add(50000 + id);
        QVERIFY(!ring.contains(7));
        QVERIFY(!ring.contains(99));
    }

    // Against a plain window of the last ids given: repeated, zero and
    // negative ids, several wraps and a clear while full.
    void ringAnswersAsTheWindowOfTheLastIds()
    {
        constexpr int capacity = DataFrameIdRing::capacity;
        DataFrameIdRing ring;
        std::deque<qint64> window;
        // The same ids as the window, for quick questions.
        std::multiset<qint64> inWindow;
        // A fixed seed gives the same ids on each run, so a failure can be repeated.
        QRandomGenerator random(59);
        // Yields -3 to capacity + 596. The range is not much wider than the ring, so repeated ids
        // are frequent.
        const auto randomId = [&random] { return qint64(random.bounded(capacity + 600)) - 3; };
        const auto windowHas = [&inWindow](qint64 id) { return inWindow.count(id) > 0; };
        for (int step = 0; step < 4 * capacity; ++step) {
            // The extra 17 steps put the clear in the middle of a round, so a write position left
            // over from before would not happen to be the start.
            if (step == 2 * capacity + 17) {
                ring.clear();
                window.clear();
                inWindow.clear();
            }
            const qint64 id = randomId();
            // Taken before the add, while the oldest id is still known. Until the window is full
            // nothing leaves, and the new id stands in.
            const qint64 evicted = int(window.size()) == capacity ? window.front() : id;
            ring.add(id);
            window.push_back(id);
            inWindow.insert(id);
            if (int(window.size()) > capacity) {
                // Erasing through find() removes a single copy. Erasing by value would drop all
                // equal ids, although later copies are still in the window.
                inWindow.erase(inWindow.find(window.front()));
                window.pop_front();
            }
            const qint64 probe = randomId();
            QVERIFY(ring.contains(id));
            // The id that left may still be known through a later copy, so the model decides the
            // answer, not a plain false.
            QCOMPARE(ring.contains(evicted), windowHas(evicted));
            QCOMPARE(ring.contains(probe), windowHas(probe));
        }
        // Goes over the whole range of randomId(), so ids that the random probes missed are
        // compared too.
        for (qint64 id = -3; id < capacity + 597; ++id)
            QCOMPARE(ring.contains(id), windowHas(id));
    }
};

// Runs the tests without a GUI application. The include after it brings in the moc output, needed
// here because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DataFrameDeliveryTest)
#include "tst_data_frame_delivery.moc"
