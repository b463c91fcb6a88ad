/*
 * Runs a real NetworkImpl against a simulated chat service with dispatchers and two TLS-capable
 * chat servers, and follows it through login, chat, timeouts, reconnects and deletion. init()
 * builds clock, service and network afresh for every test, and cleanup() takes them down in the
 * opposite order. Events from the network pass through onEvent(), which records them and then
 * calls the hook m_onEvent; connectAndLogIn() uses that hook to answer the server's call for
 * authentication. Time moves when a test advances the manual clock, and timeouts are brought about
 * by calling their slots by name. Two tests work on a LoopbackConnection instead, where the
 * selection can be set by hand.
 */
#include "args.h"
#include "generous_wait.h"
#include "impl/http_channel.h"
#include "impl/http_channel_state_machine.h"
#include "impl/network_impl.h"
#include "impl/network_profile_needs_impl.h"
#include "impl/network_state_machine.h"
#include "logged_network_access_manager.h"
#include "loopback_network.h"
#include "server_unavailable_error_info.h"
#include "test_case/test_case_config.h"

#include "acknowledgement_meter.h"
#include "dispatcher_proxy.h"
#include "fake_chat_server.h"
#include "fake_dispatcher.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "simulated_chat_service.h"
#include "simulated_site_day.h"
#include "site_day_player.h"
#include "test_certificates.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;
using network_core_impl::NetworkImpl;
using network_core_impl::NetworkProfileNeedsImpl;

class TestNetworkEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The certificates are made once and shared by all tests, since init() needs them for each
        // service it starts.
        QVERIFY(m_certificates.generate());
        // The default configuration applies to the whole process, so the old one is kept for
        // cleanupTestCase(). It has to be read before the next line replaces it.
        m_previousSsl = QSslConfiguration::defaultConfiguration();
        QSslConfiguration::setDefaultConfiguration(m_certificates.clientConfiguration());
    }

    void cleanupTestCase() { QSslConfiguration::setDefaultConfiguration(m_previousSsl); }

    void init()
    {
        // The clock comes first, so that the service and the network are under manual time from
        // their first moment.
        m_clock = std::make_unique<ManualClock>();
        m_service = std::make_unique<SimulatedChatService>(QStringLiteral("acme"));
        // Starts from the client configuration that initTestCase() made the default and adds the
        // server's own certificate and key.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(m_certificates.serverCertificate());
        tls.setPrivateKey(m_certificates.serverKey());
        // The number of servers matters: connectingTimeoutsDiscardServersUntilNoneIsLeft() counts
        // on one timeout moving to the second server and another leaving none.
        QVERIFY(m_service->start(2, tls));
        // The text comes from the running service, so it is read after start(), and it is set
        // before the network is created.
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText());
        m_needs = new FakeNetworkNeeds;
        // The cast is unchecked and holds as long as create() returns a NetworkImpl. The tests
        // need that type to reach the state machines and the channel.
        m_network.reset(static_cast<NetworkImpl*>(Network::create(m_needs, nullptr)));
        m_service->route(m_network->networkAccessManager());
        m_states.clear();
        m_types.clear();
        m_onEvent = nullptr;
        // Connected last, after the records are emptied, so they hold this test's events and
        // nothing older.
        connect(m_network.get(), &Network::networkEvent, this, &TestNetworkEndToEnd::onEvent);
    }

    void cleanup()
    {
        // The client is deleted while its servers still exist, and the clock goes last because
        // both sides run on its time.
        m_network.reset();
        m_service.reset();
        TestCaseConfig::instance()->setData(QString());
        m_clock.reset();
    }

    void loginChatAndLogout()
    {
        connectAndLogIn();
        // The plain session is refused for the login: the channel opens again on
        // the https URLs and the server asks again, so the attempt stays in Connecting.
        QCOMPARE(m_states,
                 (QList<NetworkState>{NetworkState::GettingChatWebConfig, NetworkState::Connecting,
                                      NetworkState::Authenticating, NetworkState::LoggedIn}));
        QVERIFY(m_types.contains(NetworkEvent::TypeAuthenticationRequiredNetworkEvent));
        QVERIFY(m_network->isSslSecured());

        FakeChatServer* server = selectedServer();
        QVERIFY(server);
        const QList<ReceivedFrame> login = server->receivedFrames();
        // One frame in all means that the login reached this server a single time. Together with
        // isSecure below, this shows that the password did not arrive over the plain session.
        QCOMPARE(login.size(), 1);
        QCOMPARE(login[0].command, QStringLiteral("OPLOGIN"));
        QVERIFY(login[0].viaPost);
        QVERIFY(login[0].isSecure);
        QVERIFY(login[0].networkString.endsWith(QLatin1String(" acme ann s3cret 1")));

        // A visitor's message arrives as one event; its acknowledgement follows.
        const qint64 frameId =
            server->sendFrame(QStringLiteral("VisitorMessageEvent 41 77 .5.hi yo"));
        QTRY_COMPARE(m_lastChatServerEvent.name, QStringLiteral("VisitorMessageEvent"));
        QCOMPARE(m_lastChatServerEvent.transactionId, 41);
        QCOMPARE(m_lastChatServerEvent.argsString, QStringLiteral("77 .5.hi yo"));
        // The manual clock does not move by itself, so the acknowledgement is brought about by
        // letting 5001 ms pass and running the service slot by hand.
        m_clock->advance(5001);
        QVERIFY(QMetaObject::invokeMethod(m_network.get(), "service"));
        QTRY_VERIFY(server->receivedAcknowledgements().contains(frameId));

        Args message;
        message.addInt64(77);
        message.add(QStringLiteral("Hello"));
        m_network->sendCommandToServer(QStringLiteral("MESSAGE"), message);
        // The second frame follows the login, which was the first.
        QTRY_COMPARE(server->receivedFrames().size(), 2);
        QCOMPARE(server->receivedFrames()[1].command, QStringLiteral("MESSAGE"));

        m_network->logout();
        // logout() changes the state before it returns, whereas the OPLOGOUT frame reaches the
        // server later. That is why the state is compared directly and the frame is waited for.
        QCOMPARE(m_network->networkState(), NetworkState(NetworkState::SteadyOffline));
        QTRY_COMPARE(server->receivedFrames().size(), 3);
        QCOMPARE(server->receivedFrames()[2].command, QStringLiteral("OPLOGOUT"));
        QVERIFY(!m_network->isSslSecured());
        QVERIFY(m_network->connectionId().isEmpty());
    }

    // Whoever reads the secure flag when the end of a session is announced
    // (the tray's tool tip, the status bar's lock) finds it cleared already.
    void theSecureFlagIsClearedBeforeTheSessionsEndIsAnnounced_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QList<int>>("announced");
        QTest::newRow("logout") << "logout" << QList<int>{NetworkState::SteadyOffline};
        QTest::newRow("disconnect") << "disconnect" << QList<int>{NetworkState::SteadyOffline};
        // A reconnect announces two states, and the flag must be cleared at both.
        QTest::newRow("reconnect") << "reconnect"
                                   << QList<int>{NetworkState::TemporaryFailureOffline,
                                                 NetworkState::GettingChatWebConfig};
    }
    void theSecureFlagIsClearedBeforeTheSessionsEndIsAnnounced()
    {
        QFETCH(QString, ending);
        QFETCH(QList<int>, announced);
        connectAndLogIn();
        QVERIFY(m_network->isSslSecured());
        QList<int> states;
        QList<bool> securedWhenAnnounced;
        // Replaces the hook that connectAndLogIn() installed, so from here on calls for
        // authentication are no longer answered. The flag is read inside the announcement, because
        // reading it afterwards could not show the order.
        m_onEvent = [&](const NetworkEvent& event) {
            if (event.type() != NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                return;
            states.append(m_network->networkState().toInt());
            securedWhenAnnounced.append(m_network->isSslSecured());
        };
        // The hook refers to local variables. A failing check returns early, and the network may
        // still send events while cleanup() deletes it, so the hook must be gone by then. Declared
        // after the lists, the guard runs before they are destroyed.
        const auto forget = qScopeGuard([this] { m_onEvent = nullptr; });
        SilentMessages silent;
        if (ending == QLatin1String("logout"))
            m_network->logout();
        else if (ending == QLatin1String("disconnect"))
            m_network->disconnectFromChatServer();
        else
            m_network->reconnectToChatServer();
        QCOMPARE(states, announced);
        // The expected list holds one false per announced state: two for the reconnect, one for
        // the others.
        QCOMPARE(securedWhenAnnounced, QList<bool>(announced.size(), false));
    }

    void aSimulatedDayReachesTheConsoleAndAnswersIt()
    {
        using namespace chat_service_sim;
        const SimulatedSiteDay day(5, Clock::currentMSecsSinceEpoch(), 12, 120000);
        AcknowledgementMeter meter;
        // The day is attached to both servers, since it is not known beforehand which one the
        // client will be given.
        for (FakeChatServer* server : m_service->chatServers()) {
            SiteDayPlayer::attach(day, server, this, [&meter](qint64 dataFrameId) {
                // Frames are matched by their id: noted here when sent and ticked off below when
                // the acknowledgement arrives.
                meter.onSent(dataFrameId, Clock::monotonicMillis());
            });
            connect(server, &FakeChatServer::acknowledgementReceived, this,
                    [&meter](qint64 dataFrameId) {
                        meter.onAcknowledged(dataFrameId, Clock::monotonicMillis());
                    });
        }
        QList<CopiedEvent> events;
        // A second listener beside onEvent(), which keeps just the latest chat server event; here
        // the whole sequence is needed. The cast is valid because the type was checked first.
        connect(m_network.get(), &Network::networkEvent, this, [&](const NetworkEvent& event) {
            if (event.type() == NetworkEvent::TypeChatServerNetworkEvent) {
                const auto& e = static_cast<const ChatServerNetworkEvent&>(event);
                events.append({e.name(), e.transactionId(), e.argsString()});
            }
        });
        // Logging in comes after the day and the listeners are attached, otherwise the first
        // events could be missed.
        connectAndLogIn();

        // The login's answer carries the day's identity; the account's state
        // follows in the day's order. The clock stands still, so nothing later.
        // The visitors on the site go only to a console that monitors them.
        const QStringList visitorPool = {QStringLiteral("StartVisitorPoolLoadingEvent"),
                                         QStringLiteral("VisitorUpdateEvent"),
                                         QStringLiteral("EndVisitorPoolLoadingEvent")};
        // The expected order is built from the day itself: the login's answer, then the events due
        // at millisecond 0, less the three that concern visitors on the site.
        QStringList expected = {QStringLiteral("StartOperatorConsoleStateLoadingEvent")};
        for (const SimulatedEvent& event : day.events())
            if (event.atMillis == 0 && !visitorPool.contains(event.name))
                expected.append(event.name);
        const auto names = [&events] {
            QStringList result;
            for (const CopiedEvent& event : std::as_const(events))
                result.append(event.name);
            return result;
        };
        // The full lists are compared, so an event too many, a missing one or a changed order
        // fails the test.
        QTRY_COMPARE(names(), expected);
        QCOMPARE(events[0].argsString, day.loginArgs().toArgsString());

        // A message typed into the running chat comes back as the room's message.
        Args message;
        message.addInt64(day.runningRoomId());
        message.addInt64(Clock::currentMSecsSinceEpoch());
        message.add(QStringLiteral("Hello <there>"));
        m_network->sendCommandToServer(QStringLiteral("MESSAGE"), message);
        QTRY_COMPARE(events.last().name, QStringLiteral("MessageCreatedEvent"));
        Args created;
        QVERIFY(created.loadFromArgsString(events.last().argsString));
        QString text;
        // Argument 6 of the event carries the message text. It comes back with its angle brackets
        // escaped, so <there> is read as &lt;there&gt;.
        QVERIFY(created.getString(6, &text));
        QCOMPARE(text, QStringLiteral("Hello &lt;there&gt;"));

        // As time goes on the visitor answers, and every frame of the day and
        // the answers is acknowledged (the login's answer is the server's own
        // and not counted).
        qint64 acknowledged = 0;
        // QTRY_VERIFY evaluates this lambda again and again, and each pass moves the clock by
        // another 5001 ms. A window covers what came since the last one was taken, so the sum is
        // kept outside the lambda. With 6 expected names, for example, at least 9 acknowledgements
        // are needed and no frame may be left waiting.
        QTRY_VERIFY([&] {
            m_clock->advance(5001);
            QMetaObject::invokeMethod(m_network.get(), "service");
            const AcknowledgementMeter::Window window = meter.takeWindow();
            acknowledged += window.acknowledged;
            return acknowledged >= expected.size() + 3 && window.waiting == 0;
        }());
        // The clock moved on, so the day's later events came too.
        QVERIFY(std::any_of(events.begin(), events.end(), [](const CopiedEvent& event) {
            Args args;
            QString reply;
            return event.name == QLatin1String("MessageCreatedEvent") &&
                   args.loadFromArgsString(event.argsString) && args.getString(6, &reply) &&
                   reply == QLatin1String("Thanks!");
        }));
    }

    void invalidLoginDataContactsNoDispatcher()
    {
        m_needs->m_isLoginInfoValid = false;
        // The message is part of the expectation: QTest fails the test if it does not appear.
        QTest::ignoreMessage(QtCriticalMsg, "No valid info for authentication.");
        m_network->connectToChatServer();
        // No waiting here: the attempt starts, is given up and is reported within
        // connectToChatServer(). The reason comes after the return to SteadyOffline.
        QCOMPARE(m_types, (QList<NetworkEvent::NetworkEventType>{
                              NetworkEvent::TypeNetworkStateChangedNetworkEvent,
                              NetworkEvent::TypeNetworkStateChangedNetworkEvent,
                              NetworkEvent::TypeNoValidAuthenticationInfoNetworkEvent}));
        QCOMPARE(m_states.mid(0, 2), (QList<NetworkState>{NetworkState::GettingChatWebConfig,
                                                          NetworkState::SteadyOffline}));
        // Gives a request that should not exist time to arrive, since a count of 0 taken at once
        // would prove little.
        QTest::qWait(settleMs);
        QCOMPARE(dispatcherRequestCount(), 0);
    }

    void connectingTimeoutsDiscardServersUntilNoneIsLeft()
    {
        m_network->connectToChatServer();
        QTRY_COMPARE(m_network->networkState(), NetworkState(NetworkState::Connecting));
        const QString firstId = m_network->connectionId();
        const ChatWebConfig first = m_network->selectedChatWebConfig();
        SilentMessages silent;
        // Calls the timeout slot directly instead of letting the time run out. The checks below
        // follow without waiting, because the move to the other server happens inside the call.
        QVERIFY(QMetaObject::invokeMethod(m_network->networkStateMachine(), "onStateTimeout"));
        QCOMPARE(m_network->networkState(), NetworkState(NetworkState::Connecting));
        const QString secondId = m_network->connectionId();
        // The new attempt gets its own connection id as well as another server.
        QVERIFY(secondId != firstId);
        QVERIFY(!m_network->selectedChatWebConfig().isNull());
        QVERIFY(m_network->selectedChatWebConfig().m_chatWebId != first.m_chatWebId);
        QCOMPARE(m_network->httpChannelState(), HttpChannelState(HttpChannelState::StreamStart));

        // The second server fails too: no chat server is left, a retry in 60 s.
        QVERIFY(QMetaObject::invokeMethod(m_network->networkStateMachine(), "onStateTimeout"));
        QCOMPARE(m_network->networkState(), NetworkState(NetworkState::TemporaryFailureOffline));
        // The margin below 60000 ms allows for a little time having passed since the timeout was
        // set.
        QVERIFY(m_network->networkStateMachine()->stateTimeoutRemainingMillis() > 59000);
        QVERIFY(m_network->connectionId().isEmpty());
        QCOMPARE(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Idle));
    }

    void reconnectWhileLoggedInStartsAFreshAttempt()
    {
        connectAndLogIn();
        const QString loggedInId = m_network->connectionId();
        // The server still receives the command but does not confirm it. To the client it
        // therefore counts as undelivered, which accounts for the 1 in the warning below.
        selectedServer()->setAutoAcknowledge(false);
        m_network->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        QTRY_COMPARE(selectedServer()->receivedFrames().size(), 2);
        m_states.clear();
        // The command waits for the next login instead of being lost.
        QTest::ignoreMessage(QtWarningMsg, "Undelivered commands kept for the next login: 1");
        m_network->reconnectToChatServer();
        // Just the first two states are fixed; the new attempt may already have gone further.
        QCOMPARE(m_states.mid(0, 2), (QList<NetworkState>{NetworkState::TemporaryFailureOffline,
                                                          NetworkState::GettingChatWebConfig}));
        // The fresh attempt has its id as soon as reconnectToChatServer() returns.
        QVERIFY(!m_network->connectionId().isEmpty());
        QVERIFY(m_network->connectionId() != loggedInId);
    }

    void networkInterfaceChanges_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("expected");
        // Tells whether the channel should go through Idle and StreamStart again while the network
        // state stays as it is.
        QTest::addColumn<bool>("channelRestarts");
        QTest::newRow("steady offline stays")
            << int(NetworkState::SteadyOffline) << int(NetworkState::SteadyOffline) << false;
        QTest::newRow("a temporary failure retries at once")
            << int(NetworkState::TemporaryFailureOffline) << int(NetworkState::GettingChatWebConfig)
            << false;
        QTest::newRow("logged in restarts the channel")
            << int(NetworkState::LoggedIn) << int(NetworkState::LoggedIn) << true;
    }

    void networkInterfaceChanges()
    {
        QFETCH(int, state);
        QFETCH(int, expected);
        QFETCH(bool, channelRestarts);
        // LoggedIn is reached through a real login, so that a working channel exists to be
        // restarted. The other states need none and are set directly.
        if (state == NetworkState::LoggedIn) {
            connectAndLogIn();
        } else {
            SilentMessages silent;
            m_network->networkStateMachine()->setState(NetworkState::fromInt(state));
        }
        // Remembers the length of the history, so that the comparison below sees just the entries
        // this change adds: two for a restart, otherwise none.
        const qsizetype channelHistory = m_network->httpChannel()->stateMachine()->history().size();
        QVERIFY(QMetaObject::invokeMethod(m_network.get(), "onNetworkInterfacesChanged"));
        QCOMPARE(m_network->networkState(), NetworkState::fromInt(expected));
        const QList<HttpChannelState> restart = {HttpChannelState::Idle,
                                                 HttpChannelState::StreamStart};
        QCOMPARE(m_network->httpChannel()->stateMachine()->history().mid(channelHistory),
                 channelRestarts ? restart : QList<HttpChannelState>());
    }

    void authenticatingWithoutChannelGoesBackToConnecting()
    {
        SilentMessages silent;
        m_network->networkStateMachine()->setState(NetworkState::Authenticating);
        // Entry 0 is the state the machine began with. The step back to Connecting is taken within
        // setState(), so both entries are there at once.
        QCOMPARE(m_network->networkStateMachine()->history().mid(1, 2),
                 (QList<NetworkState>{NetworkState::Authenticating, NetworkState::Connecting}));
        // No call for authentication may reach the listeners when there is no channel to send the
        // answer through.
        QVERIFY(!m_types.contains(NetworkEvent::TypeAuthenticationRequiredNetworkEvent));
    }

    void selectionChangeReactions_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("nullSelection");
        QTest::addColumn<int>("expected");
        // The critical message that must be logged, or an empty string where none is asked for.
        QTest::addColumn<QString>("critical");

        QTest::newRow("steady offline only logs")
            << int(NetworkState::SteadyOffline) << false << int(NetworkState::SteadyOffline)
            << "ChatWebConfig updated while m_networkState=SteadyOffline";
        QTest::newRow("temporary failure only logs")
            << int(NetworkState::TemporaryFailureOffline) << false
            << int(NetworkState::TemporaryFailureOffline)
            << "ChatWebConfig updated while m_networkState=TemporaryFailureOffline";
        QTest::newRow("no selection while logged in")
            << int(NetworkState::LoggedIn) << true << int(NetworkState::TemporaryFailureOffline)
            << QString();
        QTest::newRow("new selection while logged in restarts the channel")
            << int(NetworkState::LoggedIn) << false << int(NetworkState::LoggedIn) << QString();
    }

    void selectionChangeReactions()
    {
        QFETCH(int, state);
        QFETCH(bool, nullSelection);
        QFETCH(int, expected);
        QFETCH(QString, critical);
        LoopbackConnection loopback;
        QVERIFY(loopback.open());
        {
            SilentMessages silent;
            // The channel is started before the state is set, so that the LoggedIn rows have a
            // running channel to restart or to end.
            loopback.network->httpChannel()->start();
            loopback.network->networkStateMachine()->setState(NetworkState::fromInt(state));
        }
        // Leaves the connection without a selected server; the other rows keep the selection made
        // by open().
        if (nullSelection)
            loopback.network->m_chatWebConfig = ChatWebConfig();
        // The object through which the profile reports to the network. Calling it directly stands
        // in for a change of selection, without a dispatcher being asked.
        auto* glue = loopback.network->findChild<NetworkProfileNeedsImpl*>();
        QVERIFY(glue);
        // Taken after start(), so the entries from starting the channel do not count as a restart.
        const qsizetype channelHistory =
            loopback.network->httpChannel()->stateMachine()->history().size();
        // Has to be announced before the call that logs it.
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, critical.toUtf8().constData());
        glue->onSelectedChatWebChanged();
        QCOMPARE(loopback.network->networkState(), NetworkState::fromInt(expected));
        if (state == NetworkState::LoggedIn && !nullSelection) {
            const auto history = loopback.network->httpChannel()->stateMachine()->history();
            QCOMPARE(
                history.mid(channelHistory),
                (QList<HttpChannelState>{HttpChannelState::Idle, HttpChannelState::StreamStart}));
        }
    }

    void serverUnavailableEndsTheConnection()
    {
        LoopbackConnection loopback;
        QVERIFY(loopback.open());
        {
            SilentMessages silent;
            loopback.network->networkStateMachine()->setState(NetworkState::Connecting);
        }
        QList<NetworkState> statesAtEvent;
        QStringList texts;
        connect(
            loopback.network.get(), &Network::networkEvent, this, [&](const NetworkEvent& event) {
                if (event.type() != NetworkEvent::TypeServerUnavailableErrorNetworkEvent)
                    return;
                const auto& error = static_cast<const ServerUnavailableErrorNetworkEvent&>(event);
                // The state is read inside the handler, which shows that the connection had
                // already ended when the error was announced.
                statesAtEvent.append(loopback.network->networkState());
                texts = {error.accountName(), error.explanation(), error.moreInfoUrl()};
            });
        loopback.network->findChild<NetworkProfileNeedsImpl*>()->onServerUnavailableError(
            ServerUnavailableErrorInfo(QStringLiteral("acme"), QStringLiteral("<b>Closed</b>"),
                                       QStringLiteral("https://quillmere.example/why")));
        QCOMPARE(statesAtEvent, QList<NetworkState>{NetworkState::SteadyOffline});
        // The explanation is passed on with its markup untouched.
        QCOMPARE(texts, QStringList({"acme", "<b>Closed</b>", "https://quillmere.example/why"}));
    }

    void deletedWhileLoggedInWithRequestsInFlight()
    {
        connectAndLogIn();
        // Both servers fall silent, whichever is in use, so that requests sent from now on get no
        // answer.
        for (FakeChatServer* chatServer : m_service->chatServers()) {
            chatServer->setCommandsSilent(true);
            chatServer->setPollsSilent(true);
        }
        m_network->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        // Runs the channel's timeout by hand while the command is under way, so the deletion also
        // meets a channel that has just reacted to a timeout.
        QVERIFY(
            QMetaObject::invokeMethod(m_network->httpChannel()->stateMachine(), "onStateTimeout"));
        // The server has the command now and holds back its answer, so the request is open when
        // the network is deleted.
        QTRY_COMPARE(selectedServer()->receivedFrames().size(), 2);
        m_network.reset();
        // There is nothing to compare. The wait lets late callbacks run, and one that still used
        // the deleted network would show up here, typically as a crash.
        QTest::qWait(50);
    }

    void deletedWhileAskingTheDispatchers()
    {
        chat_service_sim::DispatcherProxy silentProxy;
        QVERIFY(silentProxy.listen());
        QList<chat_service_sim::FakeDispatcher*> silent;
        for (int i = 1; i <= 3; ++i) {
            // Every dispatcher takes the request and gives no answer, which keeps the network in
            // the middle of asking.
            silent.append(
                silentProxy.addDispatcher(QStringLiteral("silent-%1.quillmere.example").arg(i)));
            silent.last()->addReply(chat_service_sim::FakeDispatcherReply::silence());
        }
        TestCaseConfig::instance()->setData(silentProxy.testCaseOverrideText());
        // Takes the place of the route set in init() and has to be done before connecting, so that
        // the requests go to the silent proxy.
        SimulatedChatService::routeLoopbackDirect(m_network->networkAccessManager(),
                                                  silentProxy.networkProxy());
        m_network->connectToChatServer();
        // Waits until all three have been asked. As none of them answers, this also shows that the
        // client does not wait for one before asking the next.
        QTRY_VERIFY(std::all_of(silent.begin(), silent.end(), [](const auto* dispatcher) {
            return dispatcher->requests().size() == 1;
        }));
        // The requests go with the connection; their handlers must not stay behind.
        m_network.reset();
        QTest::qWait(20);
    }

private:
    // Adds up the requests of all dispatchers of the simulated service, so 0 means that none of
    // them was contacted.
    int dispatcherRequestCount() const
    {
        int count = 0;
        for (const auto* dispatcher : m_service->dispatcherProxy()->dispatchers())
            count += int(dispatcher->requests().size());
        return count;
    }

    // Connects and answers the server's call for authentication with the login.
    void connectAndLogIn()
    {
        // Set on both servers, because the dispatchers decide which one is used. Beginning with a
        // plain session makes every login pass through the change to https.
        for (FakeChatServer* chatServer : m_service->chatServers())
            chatServer->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        // Installed before connecting, so that no call for authentication is missed. It answers
        // each such call, not just the first, and stays in place after the login until a test or
        // init() replaces it.
        m_onEvent = [this](const NetworkEvent& event) {
            if (event.type() == NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
                m_network->sendCommandToServer(QStringLiteral("OPLOGIN"),
                                               loginArgs(QStringLiteral("s3cret")));
        };
        m_network->connectToChatServer();
        // When the wait fails, the macro returns from the lambda alone: the test is marked as
        // failed, but the calling code carries on.
        [this] { QTRY_COMPARE(m_network->networkState(), NetworkState(NetworkState::LoggedIn)); }();
    }

    // The fake chat server the connection uses now.
    FakeChatServer* selectedServer() const
    {
        const ChatWebConfig selected = m_network->selectedChatWebConfig();
        for (FakeChatServer* server : m_service->chatServers()) {
            // The servers are told apart by their plain HTTP port. This also holds once the
            // session has moved to https, since the selected configuration keeps both sets of
            // URLs.
            if (!selected.isNull() && server->httpPort() == selected.m_httpCmdUrlConfig.m_port)
                return server;
        }
        // Without a selection or a matching port the first server is returned.
        return m_service->chatServer(0);
    }

    void onEvent(const NetworkEvent& event)
    {
        // Recording comes before the hook. The hook may send commands that raise further events,
        // and these must land in the lists after the current one.
        m_types.append(event.type());
        // The state is read from the network at the moment of the announcement, so the list shows
        // what a listener would see then.
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
            m_states.append(m_network->networkState());
        if (event.type() == NetworkEvent::TypeChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            m_lastChatServerEvent = {chatServerEvent.name(), chatServerEvent.transactionId(),
                                     chatServerEvent.argsString()};
        }
        if (m_onEvent)
            m_onEvent(event);
    }

    // Holds the values of a chat server event, so that tests can look at them after the handler
    // has returned.
    struct CopiedEvent
    {
        QString name;
        qint64 transactionId = 0;
        QString argsString;
    };

    // The clock, the service and the network are declared in the order they are built. Should
    // cleanup() not run, members are destroyed in reverse, which again puts the network first and
    // the clock last.
    TestCertificates m_certificates;
    QSslConfiguration m_previousSsl;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SimulatedChatService> m_service;
    // A plain pointer, kept so that a test can make the login data invalid. This class hands the
    // object to create() and does not delete it.
    FakeNetworkNeeds* m_needs = nullptr;
    std::unique_ptr<NetworkImpl> m_network;
    QList<NetworkState> m_states;
    QList<NetworkEvent::NetworkEventType> m_types;
    CopiedEvent m_lastChatServerEvent;
    // There is one hook at a time, so setting it replaces the earlier one; empty means that events
    // are just recorded.
    std::function<void(const NetworkEvent&)> m_onEvent;
};

QTEST_GUILESS_MAIN(TestNetworkEndToEnd)
#include "tst_network_end_to_end.moc"
