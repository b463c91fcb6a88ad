/*
 * Tests how the operator pool takes in a full operator list: which operators count as created,
 * deleted or updated, which presence lines are written and in what order the events come. A table
 * of before and after lists drives most of this through the recorder's inspector, which looks at
 * each event while it is being delivered. Further tests cover stored records that keep their
 * address, a listener that empties the pool in the middle of an update, and the lookups.
 */
#include "account_model_events.h"
#include "display_event_list.h"
#include "model.h"
#include "operator_pool.h"

#include "model_fixtures.h"
#include "model_test_case.h"

#include <QTest>

using ModelFixtures::anOperator;

namespace {

const auto Online = OperatorPresenceStatus::Online;
const auto Offline = OperatorPresenceStatus::Offline;
const auto Away = OperatorPresenceStatus::Away;

// The operators here have a number and a session id that differ, 2 and 20 for Bob, so a lookup
// that mixes up the two cannot pass unnoticed.
Operator bob(OperatorPresenceStatus presence = Online, int rooms = 0, const QString& nick = "Bob")
{
    return anOperator(2, 20, nick, presence, rooms);
}
Operator ann(OperatorPresenceStatus presence = Online)
{
    return anOperator(1, 10, "Ann", presence);
}
Operator carl(OperatorPresenceStatus presence = Online)
{
    return anOperator(3, 30, "Carl", presence);
}

// One update from the list before to the list after, with what its pool event must report. Created
// and deleted operators are given as numbers; oldUpdated has the numbers of the operators whose
// earlier copies the event carries.
struct DiffCase
{
    QList<Operator> before;
    QList<Operator> after;
    QList<qint64> created;
    QList<qint64> deleted;
    QList<qint64> oldUpdated;
    // The display lines the update writes, in order.
    QStringList lines;
    // The numbers in pool order afterwards.
    QList<qint64> pool;
};

QList<qint64> numbersOf(const QList<Operator>& operators)
{
    QList<qint64> numbers;
    for (const Operator& op : operators)
        numbers.append(op.operatorNumber());
    return numbers;
}

} // namespace

// Qt Test keeps data columns as QVariant, so the type must be declared to the meta-type system,
// and that has to happen outside any namespace.
Q_DECLARE_METATYPE(DiffCase)

class OperatorPoolTest : public ModelTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before each test and data row. It takes the place of the base's
    // init(), which therefore has to be called here, before m_model is used.
    void init()
    {
        ModelTestCase::init();
        m_pool = m_model->operatorPool();
    }

    void diff_data()
    {
        QTest::addColumn<DiffCase>("diff");
        QTest::newRow("identical update")
            << DiffCase{{ann(), bob()}, {ann(), bob()}, {}, {}, {}, {}, {1, 2}};
        // Bob is known and keeps his place at the front although the new list has him second. Carl
        // and Ann are appended in list order, which gives 2, 3, 1.
        QTest::newRow("newcomers at the end in list order")
            << DiffCase{{bob()}, {carl(), bob(), ann()}, {3, 1}, {}, {}, {}, {2, 3, 1}};
        QTest::newRow("online operator leaves")
            << DiffCase{{ann(), bob()}, {ann()}, {}, {2}, {}, {"Operator Bob is now Offline"}, {1}};
        // The departure is still reported as deleted; only the display line is left out, because
        // Bob was Offline already.
        QTest::newRow("offline operator leaves quietly")
            << DiffCase{{ann(), bob(Offline)}, {ann()}, {}, {2}, {}, {}, {1}};
        QTest::newRow("room count alone")
            << DiffCase{{bob(Online, 1)}, {bob(Online, 2)}, {}, {}, {2}, {}, {2}};
        QTest::newRow("presence change")
            << DiffCase{{bob(Online)}, {bob(Away)}, {}, {}, {2}, {"Operator Bob is now Away"}, {2}};
        QTest::newRow("rename with presence change shows the new nick name")
            << DiffCase{{bob(Away)}, {bob(Online, 0, "Robert")},        {}, {},
                        {2},         {"Operator Robert is now Online"}, {2}};
        // Carl is first in the new list, yet Ann's departure is written before his presence
        // change. The pool keeps its old order 2, 3 and does not take over the order of the
        // update.
        QTest::newRow("departures before presence changes")
            << DiffCase{{ann(), bob(), carl()},
                        {carl(Away), bob()},
                        {},
                        {1},
                        {3},
                        {"Operator Ann is now Offline", "Operator Carl is now Away"},
                        {2, 3}};
        // Newcomers are matched against the records held before the update, so the second 3 does
        // not find the first one.
        QTest::newRow("a new number twice is two newcomers")
            << DiffCase{{}, {carl(), carl()}, {3, 3}, {}, {}, {}, {3, 3}};
    }
    void diff()
    {
        QFETCH(DiffCase, diff);
        m_pool->setOperators(diff.before);
        const qsizetype linesBefore = m_model->displayEventList()->displayEvents().size();

        QList<qint64> created;
        QList<qint64> deleted;
        QList<Operator> oldUpdated;
        QStringList names;
        QStringList lines;
        // The inspector runs during each event, so the newest display entry at that moment is the
        // line this event announces. The event's lists are copied out for the checks after the
        // update.
        m_recorder->setInspector([&](const ModelEvent& event) {
            names.append(event.type().name());
            if (event.type() == ModelEventType::DisplayEventListUpdated)
                lines.append(m_model->displayEventList()->displayEvents().constLast().text());
            if (event.type() != ModelEventType::OperatorPoolUpdated)
                return;
            const auto& update = static_cast<const OperatorPoolUpdatedModelEvent&>(event);
            created = update.createdOperators();
            deleted = update.deletedOperators();
            oldUpdated = update.oldUpdatedOperators();
        });
        m_pool->setOperators(diff.after);

        QCOMPARE(created, diff.created);
        QCOMPARE(deleted, diff.deleted);
        QCOMPARE(numbersOf(oldUpdated), diff.oldUpdated);
        QCOMPARE(lines, diff.lines);
        // Besides one event per line there is exactly one more, the pool event, and it comes last.
        // This holds for the identical update too, which is announced although nothing changed.
        QCOMPARE(names.size(), lines.size() + 1);
        QCOMPARE(names.constLast(), QStringLiteral("OperatorPoolUpdatedModelEvent"));
        QCOMPARE(m_model->displayEventList()->displayEvents().size() - linesBefore,
                 diff.lines.size());
        QList<qint64> pool;
        for (const Operator* op : m_pool->operators())
            pool.append(op->operatorNumber());
        QCOMPARE(pool, diff.pool);
    }

    void oldCopiesShowTheStateBeforeAndThePoolTheNewOne()
    {
        m_pool->setOperators({bob(Online, 1)});
        // The pointer is taken before the update and must still be the pool's record afterwards: a
        // known operator is changed in place. The event's copy shows 1 room while the record
        // already shows 5.
        Operator* stored = m_pool->findOperatorByNumber(2);
        QList<Operator> oldUpdated;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() == ModelEventType::OperatorPoolUpdated)
                oldUpdated =
                    static_cast<const OperatorPoolUpdatedModelEvent&>(event).oldUpdatedOperators();
        });
        m_pool->setOperators({bob(Online, 5)});
        QCOMPARE(oldUpdated.at(0).roomsCount(), 1);
        QCOMPARE(m_pool->findOperatorByNumber(2), stored);
        QCOMPARE(stored->roomsCount(), 5);
    }

    void clearAnnouncesEveryoneNotOffline()
    {
        m_pool->setOperators({ann(), bob(), carl(Away), anOperator(4, 40, "Dan", Offline)});
        m_recorder->clear();
        m_pool->clear();
        // Four operators leave but only three lines are written: Carl, who is Away, gets one and
        // Dan, who is Offline, does not. The pool event follows the lines.
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"DisplayEventListUpdated", "DisplayEventListUpdated",
                              "DisplayEventListUpdated", "OperatorPoolUpdated"}));
        QVERIFY(m_pool->operators().isEmpty());
    }

    // A listener of the presence line may empty the pool (the connection went
    // down); the update that is still running must not touch the records it lost.
    void listenerThatClearsThePoolDuringAPresenceLine_data()
    {
        QTest::addColumn<QList<Operator>>("update");
        // Both rows affect Ann and Bob, so a second operator is still waiting when the first line
        // empties the pool.
        QTest::newRow("line of a departure") << QList<Operator>{};
        QTest::newRow("line of a presence change") << QList<Operator>{ann(Away), bob(Away)};
    }

    void listenerThatClearsThePoolDuringAPresenceLine()
    {
        QFETCH(QList<Operator>, update);
        m_pool->setOperators({ann(), bob()});
        bool cleared = false;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() == ModelEventType::DisplayEventListUpdated && !cleared) {
                // The flag is set before clear(), because clear() can write presence lines itself
                // and would otherwise enter this branch again.
                cleared = true;
                m_pool->clear();
            }
        });
        m_recorder->clear();
        m_pool->setOperators(update);
        QVERIFY(cleared);
        // The interrupted update must not put Ann or Bob back, and no presence line may follow the
        // last pool event.
        QVERIFY(m_pool->operators().isEmpty());
        QCOMPARE(m_recorder->shortNames().constLast(), QStringLiteral("OperatorPoolUpdated"));
    }

    void lookups()
    {
        m_pool->setOperators({ann(), bob(Away), carl(Away)});
        QCOMPARE(m_pool->findOperatorBySessionId(30)->nickName(), QStringLiteral("Carl"));
        // 2 is Bob's number and 20 his session id, so each lookup is tried with the other kind of
        // key and has to return null.
        QVERIFY(!m_pool->findOperatorBySessionId(2));
        QVERIFY(!m_pool->findOperatorByNumber(20));
        QCOMPARE(m_pool->countOperatorsByPresenceStatus(Away), 2);
        QCOMPARE(m_pool->countOperatorsByPresenceStatus(Offline), 0);
    }

private:
    OperatorPool* m_pool = nullptr;
};

QTEST_GUILESS_MAIN(OperatorPoolTest)
#include "tst_operator_pool.moc"
