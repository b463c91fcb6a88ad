/*
 * Checks which file, output and volume a notification sound gets, without playing it. A test
 * installs a SoundRecording, asks the profile's player for a sound, and polls until the recording
 * has it, because the sound comes in from the player's own thread. The init step makes a fresh
 * profile for each test, and cleanup destroys it and checks that no worker outlived it.
 * noSoundServer installs no recording, so there the worker really looks for an output.
 */
#include "audio_output.h"
#include "config_sections.h"
#include "events_config.h"
#include "impl/app_dirs.h"
#include "impl/notification_sound_player_worker.h"
#include "message_recorder.h"
#include "notification_sound_player.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using view_commons_impl::AppDirs;
using view_commons_impl::NotificationSoundPlayerWorker;

namespace {

struct PlayedSound
{
    QString deviceName;
    // The output itself is not kept, just this answer, taken while the recorder still holds the
    // reference.
    bool deviceIsNull;
    QString path;
    // A fraction, with 1.0 as full volume: an event's soundVolume of 35 arrives here as 0.35.
    double volume;
};

// What the sound thread was asked to play, taken away unplayed.
class SoundRecording
{
public:
    SoundRecording()
    {
        // The hook is static and the callback holds this object's address, so two recordings must
        // not overlap: the end of one would remove the callback of the other.
        NotificationSoundPlayer::setSoundRecorderForTesting(
            [this](const QString& name, const AudioOutput& output, const QString& path,
                   double volume) {
                // Runs on the sound thread while the test polls count() on the main thread, hence
                // the lock.
                QMutexLocker locker(&m_mutex);
                m_sounds.append({name, output.isNull(), path, volume});
                return true;
            });
    }
    // An empty function takes the recorder out, so a later test such as noSoundServer meets the
    // real playing path.
    ~SoundRecording() { NotificationSoundPlayer::setSoundRecorderForTesting({}); }

    QList<PlayedSound> sounds() const
    {
        // The list is copied under the lock, so the caller can index its copy while more sounds
        // arrive.
        QMutexLocker locker(&m_mutex);
        return m_sounds;
    }
    int count() const { return int(sounds().size()); }

private:
    mutable QMutex m_mutex;
    QList<PlayedSound> m_sounds;
};

// Starts from the program's folder, not the current one, so the result does not depend on where
// the test is started.
QString builtInSound(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/") + fileName;
}

} // namespace

class NotificationSoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sound server here, and none started on demand.
        qputenv("PULSE_SERVER", QFile::encodeName(QDir::tempPath() + "/no-sound-server"));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    }

    void init()
    {
        // Runs before each data row too, so no two runs share a profile name: sounds-1, sounds-2
        // and so on.
        static int count = 0;
        m_profile = std::make_unique<Profile>(QStringLiteral("sounds-%1").arg(++count),
                                              ConfigSections({new EventsConfig}));
    }
    void cleanup()
    {
        // The player is a child of the profile and goes with it. The count is read without
        // waiting, so the workers have to be gone by the time the profile's destructor returns.
        m_profile.reset();
        QCOMPARE(NotificationSoundPlayerWorker::instanceCount(), 0);
    }

    void oneThreadPerProfile()
    {
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(m_profile.get());
        QCOMPARE(NotificationSoundPlayer::instance(m_profile.get()), player);
        QCOMPARE(player->parent(), m_profile.get());
        QCOMPARE(player->objectName(), QStringLiteral("NotificationSoundPlayer"));
        QCOMPARE(player->findChildren<QThread*>().size(), 1);
        // The thread runs as soon as the player exists, before a sound is asked for.
        QVERIFY(player->findChildren<QThread*>().first()->isRunning());

        // On the stack, so this profile and its player are gone before cleanup counts the workers.
        Profile other(QStringLiteral("sounds-other"), ConfigSections({new EventsConfig}));
        NotificationSoundPlayer* otherPlayer = NotificationSoundPlayer::instance(&other);
        QVERIFY(otherPlayer != player);
        QVERIFY(otherPlayer->findChildren<QThread*>().first() !=
                player->findChildren<QThread*>().first());
        QCOMPARE(m_profile->findChildren<NotificationSoundPlayer*>().size(), 1);
    }

    void eventFile_data()
    {
        // The expected column holds either a full built-in path or the bare name custom.wav. The
        // temporary folder does not exist yet here, so eventFile completes the bare name itself.
        QTest::addColumn<int>("soundId");
        QTest::addColumn<bool>("useCustomSound");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("expected");
        // Ids start at 1, so id 1 is files[0], message.wav, and id 5 is files[4],
        // visitor-call.wav, which the custom rows below fall back to.
        const char* const files[] = {"message.wav",          "new-visitor-alert.wav",
                                     "operator-call.wav",    "system-message.wav",
                                     "visitor-call.wav",     "operator-online.wav",
                                     "operator-offline.wav", "operator-away.wav"};
        for (int id = 1; id <= 8; ++id) {
            QTest::addRow("built-in %d", id)
                << id << false << QString() << builtInSound(QLatin1String(files[id - 1]));
        }
        QTest::newRow("custom file") << 5 << true << "custom.wav"
                                     << "custom.wav";
        QTest::newRow("custom file switched off")
            << 5 << false << "custom.wav" << builtInSound("visitor-call.wav");
        QTest::newRow("custom file deleted")
            << 5 << true << "missing.wav" << builtInSound("visitor-call.wav");
        // The path exists but is no file, so a check for existence alone would not be enough to
        // pass this row.
        QTest::newRow("custom path is a folder")
            << 1 << true << "folder.wav" << builtInSound("message.wav");
        // 9 lies outside the built-in ids 1 to 8, which does not matter while the custom file is
        // usable.
        QTest::newRow("custom file, unknown id") << 9 << true << "custom.wav"
                                                 << "custom.wav";
    }
    void eventFile()
    {
        QFETCH(int, soundId);
        QFETCH(bool, useCustomSound);
        QFETCH(QString, custom);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath("custom.wav"));
        // An empty file will do, since the recorder takes the sound before its contents matter.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("folder.wav"));
        if (expected == "custom.wav")
            expected = dir.filePath(expected);

        SoundRecording recording;
        EventsConfig::EventConfig event(QStringLiteral("visitorCall"), QString(), soundId);
        event.useCustomSound = useCustomSound;
        // An empty name has to stay empty: filePath() would turn it into the path of the folder
        // itself.
        event.customSoundFilePathName = custom.isEmpty() ? QString() : dir.filePath(custom);
        NotificationSoundPlayer::instance(m_profile.get())->playEventSound(event);
        QTRY_COMPARE(recording.count(), 1);
        QCOMPARE(recording.sounds().first().path, expected);
    }

    void unexpectedSoundIdPlaysNothing_data()
    {
        QTest::addColumn<int>("soundId");
        // 0 and 9 are the nearest values on either side of the valid ids 1 to 8.
        QTest::newRow("0") << 0;
        QTest::newRow("9") << 9;
    }
    void unexpectedSoundIdPlaysNothing()
    {
        QFETCH(int, soundId);
        SoundRecording recording;
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(m_profile.get());
        EventsConfig::EventConfig event(QStringLiteral("visitorCall"), QString(), soundId);
        // The custom file is switched on but missing, so the player falls back to the id, which
        // has no sound either.
        event.useCustomSound = true;
        event.customSoundFilePathName = QStringLiteral("/nonexistent/custom.wav");
        // Has to be registered before the call, and the test also fails if the message does not
        // come.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("Unexpected soundId=%1").arg(soundId)));
        player->playEventSound(event);
        // Sounds play in order on the one thread: only the second arrives.
        player->playNotOnlineAlarm();
        QTRY_COMPARE(recording.count(), 1);
        QCOMPARE(recording.sounds().first().path, builtInSound("not-online-alarm.wav"));
    }

    void deviceAndVolume()
    {
        // Saved before the player is first asked for, so it does not matter whether the player
        // reads the device name when created or at each sound.
        EventsConfig config = EventsConfig::getFrom(m_profile.get());
        config.m_audioOutputDeviceName = QStringLiteral("Desk Speakers");
        config.saveTo(m_profile.get());
        SoundRecording recording;
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(m_profile.get());
        EventsConfig::EventConfig event = config.m_userMessage;
        event.soundVolume = 35;
        player->playEventSound(event);
        player->playUnstableChannelAlarm();
        player->playEventSound(AudioOutput(), event);
        // One thread plays all three in the order of the calls, so the indexes below match the
        // calls above.
        QTRY_COMPARE(recording.count(), 3);
        const QList<PlayedSound> sounds = recording.sounds();
        QCOMPARE(sounds[0].deviceName, QStringLiteral("Desk Speakers"));
        QCOMPARE(sounds[0].volume, 0.35);
        QCOMPARE(sounds[0].path, builtInSound("message.wav"));
        QCOMPARE(sounds[1].deviceName, QStringLiteral("Desk Speakers"));
        // An alarm has no event to take a volume from and plays at full volume, whatever the 35
        // set above.
        QCOMPARE(sounds[1].volume, 1.0);
        QCOMPARE(sounds[1].path, builtInSound("unstable-channel-alarm.wav"));
        // The output given is used as it is.
        QCOMPARE(sounds[2].deviceName, QString());
        QVERIFY(sounds[2].deviceIsNull);
        QCOMPARE(sounds[2].volume, 0.35);
    }

    void noSoundServer()
    {
        NotificationSoundPlayer* player = NotificationSoundPlayer::instance(m_profile.get());
        const QString path = builtInSound("visitor-call.wav");
        QTest::ignoreMessage(
            QtCriticalMsg, qPrintable("Can't play sound: " + path + ", QAudioDeviceInfo is null."));
        player->playEventSound(EventsConfig::getFrom(m_profile.get()).m_visitorCall);
        // The worker that found no output is gone at once, not at the thread's end.
        QTRY_COMPARE(NotificationSoundPlayerWorker::instanceCount(), 0);
        // A sound that fails must not end the thread, which later sounds of this profile still
        // need.
        QVERIFY(player->findChildren<QThread*>().first()->isRunning());
    }

private:
    // Owns the player as well, so a player pointer fetched in a test is dead after cleanup.
    std::unique_ptr<Profile> m_profile;
};

QTEST_MAIN(NotificationSoundPlayerTest)
#include "tst_notification_sound_player.moc"
