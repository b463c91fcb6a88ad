/*
 * Picks the file for an alert and passes it to a thread kept for sounds, so the caller does not
 * wait for the playing. Event sounds and alarms all end in handOver, which makes one worker per
 * sound, moves it to the thread and queues its play call. The output is either a name from the
 * profile's settings, looked up later on the sound thread, or an output the caller has already
 * chosen. The destructor stops the thread and waits for it.
 */
#include "notification_sound_player.h"

#include "audio_output.h"
#include "impl/app_dirs.h"
#include "impl/notification_sound_player_worker.h"
#include "monitored_thread.h"
#include "prime/string_util.h"
#include "profile.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>

using view_commons_impl::AppDirs;
using view_commons_impl::NotificationSoundPlayerWorker;

namespace {

// The constructor sets this name and instance compares it. Both must use the same one, or each
// call of instance would make another player with another thread.
const QString& soundPlayerObjectName()
{
    static const QString name = StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("NotificationSoundPlayer::instance"));
    return name;
}

QString builtInSoundFilePathName(const QString& fileName)
{
    return AppDirs::instance().soundDirPath + QLatin1Char('/') + fileName;
}

} // namespace

NotificationSoundPlayer* NotificationSoundPlayer::instance(Profile* profile)
{
    for (QObject* child : profile->children()) {
        auto* player = qobject_cast<NotificationSoundPlayer*>(child);
        if (player && player->objectName() == soundPlayerObjectName())
            return player;
    }
    return new NotificationSoundPlayer(profile);
}

NotificationSoundPlayer::NotificationSoundPlayer(Profile* profile)
    : QObject(profile)
    , m_profile(profile)
    , m_thread(new MonitoredThread(this))
{
    m_thread->start();
    setObjectName(soundPlayerObjectName());
}

NotificationSoundPlayer::~NotificationSoundPlayer()
{
    // A QThread must not be destroyed while it runs. m_thread is a child, deleted after this body,
    // so the wait has to be here.
    m_thread->quit();
    m_thread->wait();
}

void NotificationSoundPlayer::playEventSound(const EventsConfig::EventConfig& eventConfig)
{
    const QString path = eventSoundFilePathName(eventConfig);
    // Empty only for a sound id out of range, which has been logged already.
    if (path.isEmpty())
        return;
    playSoundFile(EventsConfig::getFrom(m_profile).m_audioOutputDeviceName, path,
                  eventConfig.soundVolume);
}

void NotificationSoundPlayer::playEventSound(const AudioOutput& audioOutput,
                                             const EventsConfig::EventConfig& eventConfig)
{
    const QString path = eventSoundFilePathName(eventConfig);
    if (path.isEmpty())
        return;
    handOver(audioOutput, path, eventConfig.soundVolume);
}

void NotificationSoundPlayer::playNotOnlineAlarm()
{
    playSoundFile(EventsConfig::getFrom(m_profile).m_audioOutputDeviceName,
                  builtInSoundFilePathName(QStringLiteral("not-online-alarm.wav")), 100);
}

void NotificationSoundPlayer::playUnstableChannelAlarm()
{
    playSoundFile(EventsConfig::getFrom(m_profile).m_audioOutputDeviceName,
                  builtInSoundFilePathName(QStringLiteral("unstable-channel-alarm.wav")), 100);
}

void NotificationSoundPlayer::playSoundFile(const QString& audioDeviceName,
                                            const QString& soundFilePathName, int volume)
{
    handOver(audioDeviceName, soundFilePathName, volume);
}

template <typename Device>
void NotificationSoundPlayer::handOver(const Device& device, const QString& soundFilePathName,
                                       int volume)
{
    // Made without a parent, as Qt does not move an object with a parent to another thread.
    auto* worker = new NotificationSoundPlayerWorker;
    worker->moveToThread(m_thread);
    // Frees a worker whose sound has not ended when the thread stops; Qt still runs deferred
    // deletions after finished.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        worker,
        [worker, device, soundFilePathName, volume] {
            // The lambda holds copies, since the caller's references may be gone when the sound
            // thread runs it. The type of device picks the overload of play: a QString is looked
            // up, an AudioOutput is used as given.
            worker->play(device, soundFilePathName, volume);
        },
        Qt::QueuedConnection);
}

QString
NotificationSoundPlayer::eventSoundFilePathName(const EventsConfig::EventConfig& eventConfig)
{
    // A custom file that is missing, or is a folder, falls through to the event's built-in sound.
    if (eventConfig.useCustomSound && QFileInfo(eventConfig.customSoundFilePathName).isFile())
        return eventConfig.customSoundFilePathName;
    // The order is that of the sound ids, which start at 1. A new file goes at the end, or ids
    // already in use would play other sounds.
    static const char* const fileNames[] = {
        "message.wav",      "new-visitor-alert.wav", "operator-call.wav",    "system-message.wav",
        "visitor-call.wav", "operator-online.wav",   "operator-offline.wav", "operator-away.wav"};
    const int soundId = eventConfig.soundId;
    if (soundId < 1 || soundId > int(std::size(fileNames))) {
        qCritical().nospace() << "Unexpected soundId=" << soundId;
        return QString();
    }
    // Id 3 reads index 2, "operator-call.wav".
    return builtInSoundFilePathName(QLatin1String(fileNames[soundId - 1]));
}

void NotificationSoundPlayer::setSoundRecorderForTesting(SoundRecorder recorder)
{
    NotificationSoundPlayerWorker::setSoundRecorder(std::move(recorder));
}
