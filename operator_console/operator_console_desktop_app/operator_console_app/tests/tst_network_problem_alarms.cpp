/*
 * Follows a network problem from its first sign to the alarm sound. A watcher belonging to a
 * window judges the state and channel of that window's network, but lets a problem count only once
 * its delay timer has run out. The alarmer takes the worst confirmed problem among the windows and
 * plays its sound at each tick of a repeating timer, until a tick finds nothing wrong. The tests
 * change a FakeNetwork, fire both timers by hand instead of waiting for them, and read the
 * requested sounds from SoundLog. The account's company login decides whether a window is watched
 * at all, so setAccount prepares nearly every case.
 */
#include "registry_fixture.h"

#include "impl/login_options_page.h"
#include "impl/network_problem_alarmer.h"
#include "impl/network_problem_watcher.h"

#include "audio_output.h"
#include "events_config.h"
#include "generous_wait.h"
#include "login_config.h"
#include "notification_sound_player.h"
#include "view_context.h"

#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMutex>
#include <QSignalSpy>
#include <QTimer>

using operator_console_app_impl::NetworkProblemAlarmer;
using operator_console_app_impl::NetworkProblemType;
using operator_console_app_impl::NetworkProblemWatcher;
using options_dialog_impl::LoginOptionsPage;

namespace network_problem_test {

// Loads each config, changes one field and saves it back, so the other settings of the profile
// keep their values. The company login decides whether problems are watched, and the output name
// shows up in the sound log.
void setAccount(Profile* profile, const QString& companyLogin, const QString& output)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.m_szCompanyLogin = companyLogin;
    login.saveTo(profile);
    EventsConfig events = EventsConfig::getFrom(profile);
    events.m_audioOutputDeviceName = output;
    events.saveTo(profile);
}

// The sounds the sound threads were asked for: output name and file name.
struct SoundLog
{
    SoundLog()
    {
        // The recorder holds a pointer to this log, so the log must stay in place and alive for as
        // long as the recorder is installed.
        NotificationSoundPlayer::setSoundRecorderForTesting(
            [this](const QString& output, const AudioOutput&, const QString& file, double) {
                QMutexLocker lock(&mutex);
                // Only the file name is kept, so the entries do not depend on where the sounds
                // lie: output "out" with a path ending in not-online-alarm.wav gives "out
                // not-online-alarm.wav".
                sounds << output + QLatin1Char(' ') + QFileInfo(file).fileName();
                return true;
            });
    }
    // Passing an empty recorder removes the lambda, which would otherwise point to a destroyed log
    // when the next test plays a sound.
    ~SoundLog() { NotificationSoundPlayer::setSoundRecorderForTesting({}); }
    // Returns a copy made under the lock, since a sound thread may append while the test is
    // comparing.
    QStringList played()
    {
        QMutexLocker lock(&mutex);
        return sounds;
    }
    void clear()
    {
        QMutexLocker lock(&mutex);
        sounds.clear();
    }

    // Guards sounds, which is written from the sound threads and read and cleared from the test's
    // thread.
    QMutex mutex;
    QStringList sounds;
};

// The delay's end, as the single-shot timer brings it: the timer stops, then
// fires. A timer left running would confirm again while the test waits.
bool confirm(NetworkProblemWatcher* watcher)
{
    watcher->delayTimer()->stop();
    // QTimer's timeout is a private signal that cannot be emitted from here, so it is invoked by
    // name. The result tells only whether the call was made, not what the watcher decided.
    return QMetaObject::invokeMethod(watcher->delayTimer(), "timeout");
}

// One tick of the alarm, with the timer held: its real ticks, once a second
// while the test waits for the sound thread, would each play again.
bool tickByHand(QTimer* alarmTimer)
{
    alarmTimer->stop();
    return QMetaObject::invokeMethod(alarmTimer, "timeout");
}

// The account name typed into the window's Login options and applied.
bool renameAccountInTheOptions(MainWindow* window, const QString& companyLogin)
{
    // Goes through the options window rather than saving the config directly, so the change
    // travels the way an operator's does. Each missing step returns false, which fails the
    // caller's QVERIFY.
    window->viewContext()->profile()->showOptionsWidget(QStringLiteral("LoginConfig"));
    auto* options = window->findChild<OptionsWidget*>();
    if (!options)
        return false;
    // The page has no meta object of its own to find it by.
    LoginOptionsPage* page = nullptr;
    // Keeps the first page that casts to the login page; once it is found, the remaining pages are
    // passed over.
    for (OptionsPage* each : options->findChildren<OptionsPage*>())
        page = page ? page : dynamic_cast<LoginOptionsPage*>(each);
    if (!page)
        return false;
    page->accountNameEdit()->setText(companyLogin);
    MButton* apply = options->impl()->applyButton();
    if (!apply->isEnabled())
        return false;
    apply->click();
    // Reads the login back from the profile, so true means that Apply really stored it.
    return LoginConfig::getFrom(window->viewContext()->profile()).m_szCompanyLogin == companyLogin;
}

} // namespace network_problem_test

using namespace network_problem_test;

class NetworkProblemAlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    }

    void problemsConfirmAfterTheirDelay_data()
    {
        // The enum values travel as plain int, which addColumn takes without registering a type;
        // the test casts them back.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("problem");
        // Being logged in is not enough: with a polling channel the connection counts as unstable
        // after 5 seconds, while a lost connection gets 15 seconds to recover.
        QTest::newRow("polling") << int(NetworkState::LoggedIn) << int(HttpChannelState::Poll)
                                 << 5000 << int(NetworkProblemType::UnstableChannel);
        QTest::newRow("reconnecting")
            << int(NetworkState::Reconnecting) << int(HttpChannelState::Fail) << 15000
            << int(NetworkProblemType::NotOnline);
    }
    void problemsConfirmAfterTheirDelay()
    {
        QFETCH(int, state);
        QFETCH(int, channel);
        QFETCH(int, delay);
        QFETCH(int, problem);
        RegistryFixture f(1);
        setAccount(f.profiles[0], QStringLiteral("quillmere-support"), QString());
        MainWindow* window = f.registry->openMainWindow(f.profiles[0]);
        auto* watcher = NetworkProblemWatcher::getOrCreateInstance(window);
        // Asking again for the same window must give the same watcher, otherwise the spy and the
        // timer below could belong to different ones.
        QCOMPARE(NetworkProblemWatcher::getOrCreateInstance(window), watcher);
        QSignalSpy occurred(watcher, &NetworkProblemWatcher::networkProblemOccurred);
        FakeNetwork* network = f.networks[0];
        // The channel is set before the state, so the watcher already finds the final channel when
        // the state change reaches it.
        network->setHttpChannelState(HttpChannelState(HttpChannelState::Value(channel)));
        network->setState(NetworkState(NetworkState::Value(state)));
        QVERIFY(watcher->delayTimer()->isActive());
        QCOMPARE(watcher->delayTimer()->interval(), delay);
        // Until the delay ends the problem is only suspected and nothing is reported.
        QCOMPARE(watcher->networkProblem(), NetworkProblemType::NoProblem);
        // Fires the timer at once instead of waiting 5 or 15 seconds.
        QVERIFY(QMetaObject::invokeMethod(watcher->delayTimer(), "timeout"));
        QCOMPARE(watcher->networkProblem().toInt(), problem);
        QCOMPARE(occurred.size(), 1);

        // Steadily offline: stopped and cleared.
        network->setState(NetworkState::SteadyOffline);
        QVERIFY(!watcher->delayTimer()->isActive());
        QCOMPARE(watcher->networkProblem(), NetworkProblemType::NoProblem);
    }

    void aShorterDelayWinsAndALongerOneWaits()
    {
        RegistryFixture f(1);
        setAccount(f.profiles[0], QStringLiteral("qmtest7"), QString());
        auto* watcher =
            NetworkProblemWatcher::getOrCreateInstance(f.registry->openMainWindow(f.profiles[0]));
        FakeNetwork* network = f.networks[0];
        // Connecting starts a 15000 ms delay. Logging in on a polling channel then shortens it to
        // 5000 ms. Reconnecting would again ask for 15000 ms, but the shorter delay already
        // running is kept, so a connection that keeps changing cannot put off its confirmation.
        network->setState(NetworkState::Connecting);
        QCOMPARE(watcher->delayTimer()->interval(), 15000);
        network->setHttpChannelState(HttpChannelState::Poll);
        network->setState(NetworkState::LoggedIn);
        QCOMPARE(watcher->delayTimer()->interval(), 5000);
        network->setState(NetworkState::Reconnecting);
        QCOMPARE(watcher->delayTimer()->interval(), 5000);
    }

    void aClearedProblemConfirmsAsNone()
    {
        RegistryFixture f(1);
        setAccount(f.profiles[0], QStringLiteral("quillmere"), QString());
        auto* watcher =
            NetworkProblemWatcher::getOrCreateInstance(f.registry->openMainWindow(f.profiles[0]));
        QSignalSpy occurred(watcher, &NetworkProblemWatcher::networkProblemOccurred);
        FakeNetwork* network = f.networks[0];
        network->setHttpChannelState(HttpChannelState::Poll);
        network->setState(NetworkState::LoggedIn);
        // Back to the stream without a word to the watcher.
        network->blockSignals(true);
        network->setHttpChannelState(HttpChannelState::Stream);
        network->blockSignals(false);
        QVERIFY(QMetaObject::invokeMethod(watcher->delayTimer(), "timeout"));
        QCOMPARE(watcher->networkProblem(), NetworkProblemType::NoProblem);
        QCOMPARE(occurred.size(), 0);
    }

    void otherAccountsNeverAlarm_data()
    {
        QTest::addColumn<QString>("companyLogin");
        // The watched names are matched with regard to case and from the beginning: a capital
        // first letter or a letter in front is enough to fall outside.
        QTest::newRow("capital") << QStringLiteral("Quillmere");
        QTest::newRow("customer") << QStringLiteral("acme");
        QTest::newRow("inside") << QStringLiteral("xquillmere");
    }
    void otherAccountsNeverAlarm()
    {
        QFETCH(QString, companyLogin);
        RegistryFixture f(1);
        setAccount(f.profiles[0], companyLogin, QString());
        auto* watcher =
            NetworkProblemWatcher::getOrCreateInstance(f.registry->openMainWindow(f.profiles[0]));
        f.networks[0]->setState(NetworkState::Reconnecting);
        // For such an account the delay does not even start, so nothing could be confirmed later.
        QVERIFY(!watcher->delayTimer()->isActive());
        QCOMPARE(watcher->networkProblem(), NetworkProblemType::NoProblem);
    }

    void alarmPlaysTheWorstProblemThroughTheFirstWindow()
    {
        // Declared first and so destroyed last: the recorder stays installed until the alarmer and
        // the fixture are gone.
        SoundLog log;
        RegistryFixture f(2);
        NetworkProblemAlarmer alarmer(f.registry, nullptr);
        f.registry->openMainWindow(f.profiles[0]);
        f.registry->openMainWindow(f.profiles[1]);
        // The registry's order, not the order of opening, decides which is first.
        MainWindow* first = f.registry->mainWindows().first();
        MainWindow* second = f.registry->mainWindows().last();
        // The first window's account is not watched, so the problem can come only from the second.
        // The different output names then show whose settings the alarm uses: the first window's,
        // though the trouble is in the other.
        setAccount(first->viewContext()->profile(), QStringLiteral("acme"),
                   QStringLiteral("first-out"));
        setAccount(second->viewContext()->profile(), QStringLiteral("quillmere"),
                   QStringLiteral("second-out"));
        FakeNetwork* troubled = qobject_cast<FakeNetwork*>(second->viewContext()->network());
        auto* watcher = NetworkProblemWatcher::getOrCreateInstance(second);
        QTimer* alarmTimer = alarmer.alarmPlayerTimer();
        QVERIFY(!alarmTimer->isActive());

        troubled->setHttpChannelState(HttpChannelState::Poll);
        troubled->setState(NetworkState::LoggedIn);
        QVERIFY(confirm(watcher));
        // A confirmed problem starts the alarm timer, which was idle until now.
        QVERIFY(alarmTimer->isActive());
        QCOMPARE(alarmTimer->interval(), 1000);
        QCOMPARE(alarmer.worstNetworkProblem(), NetworkProblemType::UnstableChannel);
        QVERIFY(tickByHand(alarmTimer));
        // The sound is requested on another thread, so the log is polled until the entry appears.
        QTRY_COMPARE_WITH_TIMEOUT(log.played(), QStringList{"first-out unstable-channel-alarm.wav"},
                                  generousWaitMs);
        log.clear();

        troubled->setState(NetworkState::Reconnecting);
        QVERIFY(confirm(watcher));
        // The tick by hand had stopped this timer, so finding it active shows that the new
        // confirmation started it again.
        QVERIFY(alarmTimer->isActive());
        QVERIFY(tickByHand(alarmTimer));
        QTRY_COMPARE_WITH_TIMEOUT(log.played(), QStringList{"first-out not-online-alarm.wav"},
                                  generousWaitMs);
        log.clear();

        troubled->setState(NetworkState::SteadyOffline);
        // Running, as it would be had the test not held it.
        alarmTimer->start();
        // The watcher has cleared its problem, but the alarm learns of it only at its next tick,
        // which must stop the timer and play nothing.
        QVERIFY(QMetaObject::invokeMethod(alarmTimer, "timeout"));
        QVERIFY(!alarmTimer->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(log.played(), QStringList());
    }

    // The account leaves the watched names while its problem rings or waits
    // for its confirmation: the problem is dropped and the alarm falls silent.
    void anAccountNoLongerWatchedStopsTheAlarm_data()
    {
        QTest::addColumn<bool>("ringing");
        // Tells which reaches the watcher first after the rename: the profile's own update signal
        // or an unrelated network event.
        QTest::addColumn<bool>("eventFirst");
        QTest::newRow("ringing, the change heard") << true << false;
        QTest::newRow("ringing, a network event before the change is heard") << true << true;
        QTest::newRow("not yet confirmed, the change heard") << false << false;
    }
    void anAccountNoLongerWatchedStopsTheAlarm()
    {
        QFETCH(bool, ringing);
        QFETCH(bool, eventFirst);
        SoundLog log;
        RegistryFixture f(1);
        NetworkProblemAlarmer alarmer(f.registry, nullptr);
        Profile* profile = f.profiles[0];
        setAccount(profile, QStringLiteral("quillmere-support"), QStringLiteral("out"));
        MainWindow* window = f.registry->openMainWindow(profile);
        auto* watcher = NetworkProblemWatcher::getOrCreateInstance(window);
        QSignalSpy occurred(watcher, &NetworkProblemWatcher::networkProblemOccurred);
        FakeNetwork* network = f.networks[0];
        QTimer* alarmTimer = alarmer.alarmPlayerTimer();
        network->setState(NetworkState::Reconnecting);
        QVERIFY(watcher->delayTimer()->isActive());
        if (ringing) {
            QVERIFY(confirm(watcher));
            QVERIFY(tickByHand(alarmTimer));
            QTRY_COMPARE_WITH_TIMEOUT(log.played(), QStringList{"out not-online-alarm.wav"},
                                      generousWaitMs);
            log.clear();
            // The tick by hand left the timer stopped; it is started again so that the account
            // changes while the alarm is running.
            alarmTimer->start();
        }

        QSignalSpy updated(profile, &Profile::profileUpdated);
        QVERIFY(renameAccountInTheOptions(window, QStringLiteral("acme")));
        // The profile's update comes only from the event loop, after the rename has returned. A
        // network event sent now therefore arrives first, and the watcher has to check the current
        // login on that event too. In the other rows the test waits for the update itself.
        if (eventFirst)
            network->setHttpChannelState(HttpChannelState::Poll);
        else
            QVERIFY(updated.wait(generousWaitMs));
        QCOMPARE(watcher->networkProblem(), NetworkProblemType::NoProblem);
        QVERIFY(!watcher->delayTimer()->isActive());
        // Dropping the problem is not announced as a new one: the count stays at 1 from the
        // earlier confirmation, or at 0 if there was none.
        QCOMPARE(occurred.size(), ringing ? 1 : 0);

        // The alarm may still be running here, as it stops at a tick. One more tick has to find no
        // problem, end the timer and leave the log empty.
        if (alarmTimer->isActive())
            QVERIFY(QMetaObject::invokeMethod(alarmTimer, "timeout"));
        QVERIFY(!alarmTimer->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(log.played(), QStringList());
    }

    void noWindowNoAlarm()
    {
        RegistryFixture f(0);
        NetworkProblemAlarmer alarmer(f.registry, nullptr);
        QCOMPARE(alarmer.worstNetworkProblem(), NetworkProblemType::NoProblem);
        // The alarm takes its output from the first window, so without one it can only log this
        // message; the test fails if the message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "No any MainWindow");
        alarmer.playAlarm(NetworkProblemType::NotOnline);
    }
};

QTEST_MAIN(NetworkProblemAlarmsTest)
#include "tst_network_problem_alarms.moc"
