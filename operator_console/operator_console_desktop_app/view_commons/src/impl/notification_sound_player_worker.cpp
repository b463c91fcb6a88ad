/*
 * Finds the output for one queued sound and hands the sound to the sound module, unless a test's
 * recorder takes it first. Both play slots end in playOn: one looks the output up by its
 * description, the other uses the output it is given. After that the worker belongs to its sound:
 * playOn either deletes it later or passes it to SoundSystem::play as the owner that goes with the
 * sound, so a worker gets one play call. The live count and the recorder are shared by all workers
 * of the process.
 */
#include "impl/notification_sound_player_worker.h"

#include "sound_system.h"

#include <QDebug>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace view_commons_impl {

namespace {

// Atomic, as workers are made on the caller's thread but deleted on the sound thread.
std::atomic<int> liveSoundWorkers{0};

QMutex soundRecorderMutex;
NotificationSoundPlayer::SoundRecorder soundRecorder;

// True when a test took the sound.
bool recordSound(const QString& audioDeviceName, const AudioOutput& audioOutput,
                 const QString& soundFilePathName, int volume)
{
    // The lock is held during the recorder's call, so once setSoundRecorder returns, the old
    // recorder is no longer running. The mutex is not recursive: a recorder that calls
    // setSoundRecorder would deadlock. Volume 50 reaches the recorder as 0.5.
    QMutexLocker locker(&soundRecorderMutex);
    return soundRecorder &&
           soundRecorder(audioDeviceName, audioOutput, soundFilePathName, volume / 100.0);
}

} // namespace

NotificationSoundPlayerWorker::NotificationSoundPlayerWorker()
{
    // The output form of play travels through a queued call.
    qRegisterMetaType<AudioOutput>("AudioOutput");
    ++liveSoundWorkers;
}

NotificationSoundPlayerWorker::~NotificationSoundPlayerWorker()
{
    --liveSoundWorkers;
}

int NotificationSoundPlayerWorker::instanceCount()
{
    return liveSoundWorkers;
}

void NotificationSoundPlayerWorker::setSoundRecorder(
    NotificationSoundPlayer::SoundRecorder recorder)
{
    QMutexLocker locker(&soundRecorderMutex);
    soundRecorder = std::move(recorder);
}

void NotificationSoundPlayerWorker::play(QString audioDeviceName, QString soundFilePathName,
                                         int volume)
{
    AudioOutput chosen;
    if (SoundSystem* soundSystem = SoundSystem::instance()) {
        for (const AudioOutput& output : soundSystem->outputs()) {
            if (!audioDeviceName.isEmpty() && output.description == audioDeviceName) {
                chosen = output;
                break;
            }
        }
        // Reached with an empty name, and also when the named output is not in the list, for
        // instance after it was unplugged.
        if (chosen.isNull())
            chosen = soundSystem->defaultOutput();
    }
    playOn(audioDeviceName, chosen, soundFilePathName, volume);
}

void NotificationSoundPlayerWorker::play(AudioOutput audioOutput, QString soundFilePathName,
                                         int volume)
{
    playOn(audioOutput.description, audioOutput, soundFilePathName, volume);
}

void NotificationSoundPlayerWorker::playOn(const QString& audioDeviceName,
                                           const AudioOutput& audioOutput,
                                           const QString& soundFilePathName, int volume)
{
    // Comes before the null check, so a test sees its sounds even on a machine without any output.
    if (recordSound(audioDeviceName, audioOutput, soundFilePathName, volume)) {
        deleteLater();
        return;
    }
    SoundSystem* soundSystem = SoundSystem::instance();
    if (audioOutput.isNull() || !soundSystem) {
        qCritical().noquote().nospace()
            << "Can't play sound: " << soundFilePathName << ", QAudioDeviceInfo is null.";
        // Nothing will ever delete it otherwise: one leaked object per ring.
        deleteLater();
        return;
    }
    soundSystem->play(audioOutput, soundFilePathName, volume / 100.0, this);
}

} // namespace view_commons_impl
