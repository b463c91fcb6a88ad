/*
 * Checks how the connection state and the operator's own presence are combined into the one status
 * that is displayed. Each test gets a fresh context with a fake network, changes the network state
 * or the model's presence, and reads the result from the context's watcher. Besides the mapping
 * itself, the tests cover the watcher's change signal, which must come once per visible change and
 * not for each step underneath.
 */
#include "fake_network.h"
#include "model.h"
#include "my_display_presence_status_watcher.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QTest>

#include <memory>

class MyDisplayPresenceStatusWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // Made anew for each test function and data row, so that no watcher, network state or presence
    // is carried over.
    void init() { m_fixture = std::make_unique<ViewContextFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void oneWatcherPerContext()
    {
        ViewContext* context = m_fixture->context();
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(context);
        QCOMPARE(MyDisplayPresenceStatusWatcher::instance(context), watcher);
        // As a child of the context in Qt's object tree, the watcher is deleted with it, and
        // callers must not delete it.
        QCOMPARE(watcher->parent(), context);
        QCOMPARE(watcher->metaObject()->className(), "MyDisplayPresenceStatusWatcher");
        QVERIFY(watcher->displayPresenceStatus() == MyDisplayPresenceStatus::Offline);
    }

    // The presence counts only in network state 5, logged in. State 2 with presence 3 gives
    // "Connecting", while state 5 with the same presence gives "Away".
    void statusFromConnectionAndOwnPresence_data()
    {
        QTest::addColumn<int>("networkState");
        QTest::addColumn<int>("presence");
        QTest::addColumn<QString>("expected");
        QTest::newRow("steady offline") << 0 << 1 << "Offline";
        QTest::newRow("temporary failure") << 1 << 1 << "Offline";
        QTest::newRow("getting the chat web config") << 2 << 3 << "Connecting";
        QTest::newRow("connecting") << 3 << 1 << "Connecting";
        QTest::newRow("authenticating") << 4 << 1 << "Authenticating";
        QTest::newRow("logged in, online") << 5 << 1 << "Online";
        // Until the own presence is known, a finished login still shows as authenticating, so the
        // operator does not appear online too early.
        QTest::newRow("logged in, presence not yet known") << 5 << 2 << "Authenticating";
        QTest::newRow("logged in, away") << 5 << 3 << "Away";
        QTest::newRow("reconnecting") << 6 << 3 << "Reconnecting";
        QTest::newRow("logged in, unknown presence") << 5 << 9 << "Offline";
    }
    void statusFromConnectionAndOwnPresence()
    {
        QFETCH(int, networkState);
        QFETCH(int, presence);
        QFETCH(QString, expected);
        ViewContext* context = m_fixture->context();
        // Both inputs are set before the test asks for the watcher, so the right status must be
        // there at the first call, without a change signal to wait for.
        context->model()->setMyPresenceStatus(OperatorPresenceStatus(presence));
        m_fixture->network()->setState(NetworkState::fromInt(networkState));
        // Matches the last row only. The message has to be announced before the status is worked
        // out, and the test fails if it is not logged.
        if (presence == 9 && networkState == 5)
            QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: LoggedIn");
        QCOMPARE(MyDisplayPresenceStatusWatcher::instance(context)->displayPresenceStatus().name(),
                 expected);
    }

    void loginStepsAnnounceEachChange()
    {
        ViewContext* context = m_fixture->context();
        FakeNetwork* network = m_fixture->network();
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(context);
        QStringList announced;
        connect(watcher, &MyDisplayPresenceStatusWatcher::changed, this,
                [&](MyDisplayPresenceStatus old) {
                    // The signal carries the old status. By then the watcher must already return
                    // the new one, or both halves of the entry would be the same.
                    announced << old.name() + " > " + watcher->displayPresenceStatus().name();
                });
        // Four states lead to two announcements: the first two both show as Connecting, and
        // LoggedIn keeps showing Authenticating because the presence is still unknown.
        for (NetworkState state : {NetworkState::GettingChatWebConfig, NetworkState::Connecting,
                                   NetworkState::Authenticating, NetworkState::LoggedIn})
            network->setState(state);
        QVERIFY(watcher->displayPresenceStatus() == MyDisplayPresenceStatus::Authenticating);
        context->model()->setMyPresenceStatus(OperatorPresenceStatus::Online);
        // The extra parentheses keep the commas in the braces from being read as separate macro
        // arguments.
        QCOMPARE(announced, (QStringList{"Offline > Connecting", "Connecting > Authenticating",
                                         "Authenticating > Online"}));

        // Once logged in, a change of presence alone is announced. After the connection is lost,
        // the network state decides again, although the presence stays Away.
        announced.clear();
        context->model()->setMyPresenceStatus(OperatorPresenceStatus::Away);
        network->setState(NetworkState::Reconnecting);
        network->setState(NetworkState::TemporaryFailureOffline);
        QCOMPARE(announced,
                 (QStringList{"Online > Away", "Away > Reconnecting", "Reconnecting > Offline"}));
    }

    void watcherCreatedWhileConnectingAnnouncesOnce()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->network()->setState(NetworkState::Connecting);
        MyDisplayPresenceStatusWatcher* watcher = MyDisplayPresenceStatusWatcher::instance(context);
        QVERIFY(watcher->displayPresenceStatus() == MyDisplayPresenceStatus::Connecting);
        int announced = 0;
        connect(watcher, &MyDisplayPresenceStatusWatcher::changed, this, [&] { ++announced; });
        // Called by name, so refresh has to stay known to Qt's meta-object system. The status was
        // already Connecting when the watcher was first asked for, so working it out again must
        // announce nothing.
        QMetaObject::invokeMethod(watcher, "refresh");
        QCOMPARE(announced, 0);
    }

private:
    std::unique_ptr<ViewContextFixture> m_fixture;
};

QTEST_MAIN(MyDisplayPresenceStatusWatcherTest)
#include "tst_my_display_presence_status_watcher.moc"
