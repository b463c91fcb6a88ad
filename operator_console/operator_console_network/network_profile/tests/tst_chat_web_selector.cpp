/*
 * Checks how the current chat server is chosen, given up when it goes bad and chosen again later.
 * The lowest metric among the good servers decides first, then a draw weighted by lbf. Random
 * values are scripted and time is moved by hand, so delays are read as remaining seconds and the
 * timer slots are called directly. The fake needs object counts selection changes, which shows
 * when the owner is told and when it is not.
 */
#include "chat_web_fixtures.h"
#include "fake_network_profile_needs.h"
#include "impl/chat_web_selector.h"
#include "impl/network_profile_impl.h"
#include "manual_clock.h"
#include "network_profile.h"
#include "scripted_random.h"

#include <QPointer>
#include <QTest>

using network_profile_impl::ChatWebConfigList;
using network_profile_impl::ChatWebSelector;
using network_profile_impl::NetworkProfileImpl;

namespace {

// With r = 0.75 * 2^32 the draw among weights {3, 1} falls on the second.
constexpr quint32 kSecondOfThreeToOne = 3221225472u;

// The first two share the lowest metric and split the draw 3 to 1. The third has the largest
// weight but a higher metric, so a choice by weight alone would show up as a wrong selection.
const ChatWebConfig a = loopbackChatWeb("cw-a", 10, 3);
const ChatWebConfig b = loopbackChatWeb("cw-b", 10, 1);
const ChatWebConfig c = loopbackChatWeb("cw-c", 20, 5);

} // namespace

class ChatWebSelectorTest : public QObject
{
    Q_OBJECT

private:
    ManualClock* m_clock = nullptr;
    ScriptedRandom* m_random = nullptr;
    FakeNetworkProfileNeeds* m_needs = nullptr;
    NetworkProfile* m_profile = nullptr;
    // A guarded pointer, because one test deletes the selector in the middle of a call and then
    // checks that this has become null.
    QPointer<ChatWebSelector> m_selector;

    // A null argument means the slot takes none; an empty but non-null string would still be
    // passed on. A failing QVERIFY here records the failure but returns just from this helper, so
    // the calling test goes on.
    void invoke(const char* slot, const QString& argument = QString())
    {
        if (argument.isNull())
            QVERIFY(QMetaObject::invokeMethod(m_selector, slot));
        else
            QVERIFY(QMetaObject::invokeMethod(m_selector, slot, Q_ARG(QString, argument)));
    }
    // Empty when no server is selected.
    QString selectedId() const { return m_selector->currentChatWebConfig().m_chatWebId; }

private slots:
    // Clock and random source come first, so they are in place before the profile and selector can
    // use them. The scripted 0 makes a weighted draw land on the first candidate.
    void init()
    {
        m_clock = new ManualClock;
        m_random = new ScriptedRandom({0});
        m_needs = new FakeNetworkProfileNeeds;
        m_profile = new NetworkProfile(m_needs, nullptr);
        m_selector = new ChatWebSelector(m_profile->findChild<NetworkProfileImpl*>());
    }
    // The profile goes before the needs object it was given, and the clock and random source go
    // last.
    void cleanup()
    {
        delete m_profile;
        delete m_needs;
        delete m_random;
        delete m_clock;
    }

    // Tries both sides of the boundary. The weights add up to 4, so a draw of 0.75 * 2^32 maps to
    // exactly 3, the start of the second share, and one less stays in the first.
    void choosesByWeightAmongTheLowestMetric_data()
    {
        QTest::addColumn<quint32>("random");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("draw on the first") << quint32(kSecondOfThreeToOne - 1) << "cw-a";
        QTest::newRow("draw on the second") << kSecondOfThreeToOne << "cw-b";
    }
    void choosesByWeightAmongTheLowestMetric()
    {
        QFETCH(quint32, random);
        QFETCH(QString, chosen);
        m_random->setValues({random});
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b, c});
        QCOMPARE(selectedId(), chosen);
        QCOMPARE(m_needs->selectionChanges, 1);
        // The first choice is made at once, not scheduled.
        QCOMPARE(m_selector->selectChatWebRemainingSeconds(), -1);
    }

    // The switch to cw-c happens inside discardChatWeb(), without the random delay used for a
    // changed list. Two notifications are counted: the first choice and the switch.
    void discardMovesToTheNextMetricAtOnce()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, c});
        QCOMPARE(selectedId(), "cw-a");
        m_selector->discardChatWeb("cw-a");
        QCOMPARE(selectedId(), "cw-c");
        QCOMPARE(m_needs->selectionChanges, 2);
        QCOMPARE(m_selector->badChatWebIds(), QStringList{"cw-a"});
        QCOMPARE(m_selector->goodChatWebConfigs(), ChatWebConfigList{c});
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 300);
        // 300000 - 1001 = 298999 ms, reported as 298 because fractions of a second are dropped.
        m_clock->advance(1001);
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 298);
    }

    // With no good server left the selection becomes null. That counts as a change, so the owner
    // is told, and the probe timer starts as usual.
    void discardingTheLastGoodServer()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a});
        m_selector->discardChatWeb("cw-a");
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        QCOMPARE(m_needs->selectionChanges, 2);
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 300);
        // Discarded twice, listed twice; no further notification.
        m_selector->discardChatWeb("cw-a");
        QCOMPARE(m_selector->badChatWebIds(), QStringList({"cw-a", "cw-a"}));
        QCOMPARE(m_needs->selectionChanges, 2);
    }

    // An empty or unknown id is logged as critical and otherwise ignored: nothing is marked bad,
    // no probe is scheduled and the selection stays.
    void discardOfNoServer()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a});
        QTest::ignoreMessage(QtCriticalMsg, "chatWebId.isEmpty()");
        m_selector->discardChatWeb(QString());
        QTest::ignoreMessage(QtCriticalMsg, "ChatWebConfig not found by chatWebId=cw-x");
        m_selector->discardChatWeb("cw-x");
        QVERIFY(m_selector->badChatWebIds().isEmpty());
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(m_needs->selectionChanges, 1);
    }

    void sameListAgainChangesNothing()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        QTest::ignoreMessage(QtDebugMsg, "ChatWebConfig(s) not modified. Do nothing.");
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        QCOMPARE(m_needs->selectionChanges, 1);
        QCOMPARE(m_selector->selectChatWebRemainingSeconds(), -1);
    }

    // A new list does not drop a current server that is still in it. The choice is postponed by a
    // random time, and the owner hears nothing until it is made.
    void changedListReselectsAfterARandomDelay()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        QCOMPARE(selectedId(), "cw-a");
        // 10000 + 32345 mod 20000 = 22345 ms.
        m_random->setValues({32345});
        QTest::ignoreMessage(QtDebugMsg, "New ChatWeb will be selected in: 22345 millis.");
        m_selector->setChatWebConfigs(ChatWebConfigList{b, a, c});
        QCOMPARE(m_selector->selectChatWebRemainingSeconds(), 22);
        QCOMPARE(selectedId(), "cw-a");
        QCOMPARE(m_needs->selectionChanges, 1);

        // Weights in list order now {1, 3}: the lowest draw lands on cw-b.
        m_random->setValues({0});
        // Moving the clock does not run the slot by itself, so the test calls it next.
        m_clock->advance(22345);
        invoke("selectChatWebConfig");
        QCOMPARE(selectedId(), "cw-b");
        QCOMPARE(m_needs->selectionChanges, 2);
    }

    // The delay is 10000 + r mod 20000 ms, so it lies between 10000 and 29999. For the largest r,
    // 4294967295 mod 20000 = 7295, giving 17295 ms or 17 s. Signed arithmetic would read that r as
    // -1 and give 9 s.
    void delayBounds_data()
    {
        QTest::addColumn<quint32>("random");
        QTest::addColumn<int>("seconds");
        QTest::newRow("r = 0") << quint32(0) << 10;
        QTest::newRow("r = 19999") << quint32(19999) << 29;
        QTest::newRow("r = 2^32 - 1") << std::numeric_limits<quint32>::max() << 17;
    }
    void delayBounds()
    {
        QFETCH(quint32, random);
        QFETCH(int, seconds);
        // The first list is used at once and needs no delay, so a second, different list is
        // required to schedule one.
        m_selector->setChatWebConfigs(ChatWebConfigList{a});
        m_random->setValues({random});
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        QCOMPARE(m_selector->selectChatWebRemainingSeconds(), seconds);
    }

    // The changes counted are the first choice, the move to cw-b and the loss of any selection. An
    // empty list takes effect immediately. No bad ids are reported afterwards, yet the probe timer
    // keeps running.
    void emptyListClearsTheSelection()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        m_selector->discardChatWeb("cw-a");
        QCOMPARE(m_needs->selectionChanges, 2);
        m_selector->setChatWebConfigs(ChatWebConfigList());
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        QCOMPARE(m_needs->selectionChanges, 3);
        QVERIFY(m_selector->badChatWebIds().isEmpty());
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 300);
    }

    // A negative weight adds nothing to the sum, so 0 and -2 count as 0. The selector does not
    // fall back to cw-c with its higher metric, and as the selection was null before, nobody is
    // notified.
    void zeroWeightsAtTheLowestMetric()
    {
        QTest::ignoreMessage(QtCriticalMsg,
                             "lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes "
                             "equals to 0); No ChatWebConfig selected.");
        m_selector->setChatWebConfigs(
            ChatWebConfigList{loopbackChatWeb("cw-z", 10, 0), loopbackChatWeb("cw-n", 10, -2), c});
        QVERIFY(m_selector->currentChatWebConfig().isNull());
        QCOMPARE(m_needs->selectionChanges, 0);
    }

    // The discarded cw-a is missing from the new list, so the cycle forgets it without sending a
    // request.
    void probeCycleDropsServersNoLongerListed()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b});
        m_selector->discardChatWeb("cw-a");
        m_random->setValues({0});
        m_selector->setChatWebConfigs(ChatWebConfigList{b});
        invoke("startCheckBadChatWebs");
        QVERIFY(m_selector->badChatWebIds().isEmpty());
        QVERIFY(!m_needs->hasPendingReplies());
        // The timer keeps running although nothing is left to probe.
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 300);
    }

    // The delay is 10000 + 5000 = 15000 ms. The probe timer runs on while cw-b is still bad and
    // stops once that is revived too. The random source keeps returning 5000, a tiny part of 2^32,
    // so the final draw lands on cw-a.
    void revivalSchedulesAReselection()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, b, c});
        m_selector->discardChatWeb("cw-a");
        m_selector->discardChatWeb("cw-b");
        QCOMPARE(selectedId(), "cw-c");
        m_random->setValues({5000});
        invoke("onChatWebRevived", "cw-a");
        QCOMPARE(m_selector->badChatWebIds(), QStringList{"cw-b"});
        QCOMPARE(m_selector->selectChatWebRemainingSeconds(), 15);
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), 300);
        invoke("onChatWebRevived", "cw-b");
        QCOMPARE(m_selector->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(selectedId(), "cw-c");
        invoke("selectChatWebConfig");
        QCOMPARE(selectedId(), "cw-a");
    }

    // Deletes the selector from inside its own notification. This holds only if the selector
    // touches none of its members after telling the owner.
    void ownerMayReleaseTheSelectorWhileBeingTold()
    {
        m_selector->setChatWebConfigs(ChatWebConfigList{a, c});
        // Set after the first choice, so that the notification caused by the discard is the one
        // that deletes.
        m_needs->onSelectionChanged = [this] { delete m_selector; };
        m_selector->discardChatWeb("cw-a");
        QVERIFY(!m_selector);
        QCOMPARE(m_needs->selectionChanges, 2);
    }
};

QTEST_GUILESS_MAIN(ChatWebSelectorTest)

#include "tst_chat_web_selector.moc"
