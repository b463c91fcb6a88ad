/*
 * Plays notification sounds through a real PulseAudio server started just for these tests, and
 * checks which output is chosen, that players clean up after themselves and that unplayable files
 * are logged. The server must be up and PULSE_SERVER set before the sound system is first used, so
 * initTestCase does both and skips the tests if the server will not run. The sounds run on a
 * thread of their own: the tests see its choices through a recorder guarded by a mutex, and its
 * end through the count of living workers.
 */
#include "audio_output.h"
#include "config_sections.h"
#include "events_config.h"
#include "generous_wait.h"
#include "impl/notification_sound_player_worker.h"
#include "message_recorder.h"
#include "notification_sound_player.h"
#include "profile.h"
#include "sound_system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

using view_commons_impl::NotificationSoundPlayerWorker;

namespace {

// The outputs the sound thread chose, the sounds played on.
class ChosenOutputs
{
public:
    // With play false the recorder takes the sound and only its output is noted. With true the
    // sound is noted and then really played.
    explicit ChosenOutputs(bool play)
    {
        NotificationSoundPlayer::setSoundRecorderForTesting(
            [this, play](const QString&, const AudioOutput& output, const QString&, double) {
                // The recorder is called on the sound thread while the test reads the list from
                // its own.
                QMutexLocker locker(&m_mutex);
                // A null output gets a visible entry, so a sound without an output differs from
                // one that was not asked for.
                m_descriptions.append(output.isNull() ? QStringLiteral("(none)")
                                                      : output.description);
                return !play;
            });
    }
    // The recorder holds a pointer to this object, so it has to be taken out before the object
    // goes.
    ~ChosenOutputs() { NotificationSoundPlayer::setSoundRecorderForTesting({}); }

    // Returns a copy made under the lock, so the caller can compare it while the sound thread adds
    // more.
    QStringList descriptions() const
    {
        QMutexLocker locker(&m_mutex);
        return m_descriptions;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_descriptions;
};

} // namespace

// Sounds on a private PulseAudio server with two silent outputs, "Alpha" and
// "Beta", Beta the default.
class NotificationSoundPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        QVERIFY2(!pulseaudio.isEmpty(), "pulseaudio is missing: ./dev installs it");
        QVERIFY(m_serverDir.isValid());
        const QString socket = m_serverDir.filePath(QStringLiteral("native"));
        QFile script(m_serverDir.filePath(QStringLiteral("server.pa")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The socket comes last: once it is there, the outputs are too. No
        // cookie, so that an unwritable home folder does not matter.
        script.write("load-module module-null-sink sink_name=Alpha "
                     "sink_properties=device.description=Alpha\n"
                     "load-module module-null-sink sink_name=Beta "
                     "sink_properties=device.description=Beta\n"
                     "set-default-sink Beta\n"
                     "load-module module-native-protocol-unix auth-anonymous=1 "
                     "auth-cookie-enabled=0 socket=" +
                     QFile::encodeName(socket) + "\n");
        // Closing writes out what is still buffered, so the server reads the whole script.
        script.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Runtime and state folders of its own keep this server apart from one the user may be
        // running.
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_serverDir.filePath("runtime"));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_serverDir.filePath("state"));
        m_server.setProcessEnvironment(env);
        // The server goes with this test, even when the test is killed.
        m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // Without daemonizing, the server stays the direct child of m_server, so its state, error
        // output and termination can be followed there. "-n" leaves out the system's default
        // script, and an idle time of -1 keeps the server from ending while no client is
        // connected.
        m_server.start(pulseaudio,
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                        "--log-level=error", "--log-target=stderr", "-F", script.fileName()});
        if (!m_server.waitForStarted())
            QSKIP(qPrintable("pulseaudio did not start: " + m_server.errorString()));
        // A server that refuses to run (as root on some systems, without a
        // runtime folder) ends at once: skip, with its reason.
        QDeadlineTimer deadline(generousWaitMs);
        // Ends when the socket appears, the time is up or the server has stopped. Waiting up to 20
        // ms for its end serves as the pause between looks.
        while (!QFile::exists(socket) && !deadline.hasExpired() &&
               m_server.state() == QProcess::Running)
            m_server.waitForFinished(20);
        if (!QFile::exists(socket)) {
            // The server may still be running if only the time ran out. Stopping it first also
            // means its error output is complete when read.
            stopServer();
            const QString said = QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed();
            QSKIP(qPrintable(QStringLiteral("pulseaudio refused to start: ") +
                             (said.isEmpty() ? QStringLiteral("no socket in time") : said)));
        }
        // Must come before the first use of SoundSystem, since the PulseAudio client takes the
        // server's address from the environment when it connects.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        // The sound module beside this program, as beside the console.
        QVERIFY(SoundSystem::instance());
        // The outputs arrive some time after the sound system starts. The tests choose between
        // them by name, so both have to be known first.
        QTRY_COMPARE_WITH_TIMEOUT(SoundSystem::instance()->outputs().size(), 2, generousWaitMs);
    }
    void cleanupTestCase() { stopServer(); }

    void init()
    {
        // Counts over the whole run, giving "playback-1", "playback-2" and so on. Each data row
        // has its own profile name, so a device name saved by one is not found by the next.
        static int count = 0;
        m_profile = std::make_unique<Profile>(QStringLiteral("playback-%1").arg(++count),
                                              ConfigSections({new EventsConfig}));
    }
    void cleanup()
    {
        m_profile.reset();
        // A worker that handed its sound to the recorder goes on the sound
        // thread's next turn, which may come after the test saw the sound.
        QTRY_COMPARE_WITH_TIMEOUT(NotificationSoundPlayerWorker::instanceCount(), 0,
                                  generousWaitMs);
    }

    // An output is used only if its name matches exactly. An empty name, an unknown one and one in
    // another case, "alpha" for "Alpha", lead to the default, Beta.
    void outputChosenByName_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named output") << "Alpha"
                                      << "Alpha";
        QTest::newRow("no name: the default") << ""
                                              << "Beta";
        QTest::newRow("unknown name: the default") << "Gamma"
                                                   << "Beta";
        QTest::newRow("names are case-sensitive") << "alpha"
                                                  << "Beta";
    }
    void outputChosenByName()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, expected);
        EventsConfig config = EventsConfig::getFrom(m_profile.get());
        config.m_audioOutputDeviceName = deviceName;
        // The player is given only the profile, so the device name has to be saved there before
        // the sound is asked for.
        config.saveTo(m_profile.get());
        ChosenOutputs chosen(false);
        NotificationSoundPlayer::instance(m_profile.get())->playEventSound(config.m_userMessage);
        QTRY_COMPARE_WITH_TIMEOUT(chosen.descriptions(), QStringList{expected}, generousWaitMs);
    }

    void shortSoundPlaysAndItsWorkerGoes()
    {
        MessageRecorder messages;
        ChosenOutputs chosen(true);
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(m_profile.get());
        // Two at once play side by side.
        player->playEventSound(EventsConfig::getFrom(m_profile.get()).m_visitorCall);
        player->playNotOnlineAlarm();
        // The choices are awaited before the workers' end: the count is also zero before the first
        // worker exists, so checking it alone could pass too early. Both entries are Beta because
        // this profile names no device.
        QTRY_COMPARE_WITH_TIMEOUT(chosen.descriptions(), (QStringList{"Beta", "Beta"}),
                                  generousWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(NotificationSoundPlayerWorker::instanceCount(), 0,
                                  generousWaitMs);
        // Read after the workers are gone, so an error logged during playback is included.
        QCOMPARE(messages.texts(QtCriticalMsg), QStringList());
    }

    void unplayableFileIsLogged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a WAV file") << QByteArray("just some text, no sound\n");
    }
    void unplayableFileIsLogged()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sound.wav"));
        // Empty content stands for the missing file: nothing is written, and the path leads
        // nowhere.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        MessageRecorder messages;
        // Not deleted here: the worker has to delete itself even when the file cannot be played,
        // which the wait for a count of zero confirms.
        auto* worker = new NotificationSoundPlayerWorker;
        worker->play(QString(), path, 100);
        QTRY_COMPARE_WITH_TIMEOUT(NotificationSoundPlayerWorker::instanceCount(), 0,
                                  generousWaitMs);
        // Looks for the one message among those recorded, as others may be logged beside it. On
        // failure everything recorded is printed.
        QVERIFY2(
            messages.texts(QtCriticalMsg).contains("Error playing " + path + " with QSoundEffect"),
            qPrintable(messages.texts().join('\n')));
    }

private:
    // May be called more than once: after a refused start the server is already stopped when
    // cleanupTestCase comes here. A server that does not end in time after the polite request is
    // killed.
    void stopServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(generousWaitMs)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    // Declared before m_server and so destroyed after it: the folder with the socket and script is
    // removed only once the process object is gone.
    QTemporaryDir m_serverDir;
    QProcess m_server;
    std::unique_ptr<Profile> m_profile;
};

QTEST_MAIN(NotificationSoundPlaybackTest)
#include "tst_notification_sound_playback.moc"
