#include "impl/notification_sound_player_worker.h"

#include <QDebug>
#include <QMediaDevices>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QSoundEffect>
#include <QUrl>

#include <atomic>

namespace view_commons_impl {

namespace {

std::atomic<int> liveSoundWorkers{0};

QMutex soundRecorderMutex;
NotificationSoundPlayer::SoundRecorder soundRecorder;

// True when a test took the sound.
bool recordSound(const QString& audioDeviceName, const QAudioDevice& audioDevice,
                 const QString& soundFilePathName, int volume)
{
    QMutexLocker locker(&soundRecorderMutex);
    return soundRecorder &&
           soundRecorder(audioDeviceName, audioDevice, soundFilePathName, volume / 100.0);
}

} // namespace

NotificationSoundPlayerWorker::NotificationSoundPlayerWorker()
{
    // The device form of play travels through a queued call.
    qRegisterMetaType<QAudioDevice>("QAudioDevice");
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
    QAudioDevice chosen;
    for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
        if (!audioDeviceName.isEmpty() && device.description() == audioDeviceName) {
            chosen = device;
            break;
        }
    }
    if (chosen.isNull())
        chosen = QMediaDevices::defaultAudioOutput();
    playOn(audioDeviceName, chosen, soundFilePathName, volume);
}

void NotificationSoundPlayerWorker::play(QAudioDevice audioDevice, QString soundFilePathName,
                                         int volume)
{
    playOn(audioDevice.description(), audioDevice, soundFilePathName, volume);
}

void NotificationSoundPlayerWorker::playOn(const QString& audioDeviceName,
                                           const QAudioDevice& audioDevice,
                                           const QString& soundFilePathName, int volume)
{
    if (recordSound(audioDeviceName, audioDevice, soundFilePathName, volume)) {
        deleteLater();
        return;
    }
    if (audioDevice.isNull()) {
        qCritical().noquote().nospace()
            << "Can't play sound: " << soundFilePathName << ", QAudioDeviceInfo is null.";
        // Nothing will ever delete it otherwise: one leaked object per ring.
        deleteLater();
        return;
    }
    auto* effect = new QSoundEffect(audioDevice, this);
    connect(effect, &QSoundEffect::statusChanged, effect, [effect, soundFilePathName] {
        switch (effect->status()) {
        case QSoundEffect::Null:
            qCritical().noquote().nospace() << "File " << soundFilePathName << " is possibly NULL";
            [[fallthrough]];
        case QSoundEffect::Error:
            qCritical().noquote().nospace()
                << "Error playing " << soundFilePathName << " with QSoundEffect";
            effect->deleteLater();
            break;
        case QSoundEffect::Loading:
        case QSoundEffect::Ready:
            break;
        }
    });
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    connect(effect, &QObject::destroyed, this, &QObject::deleteLater);
    effect->setVolume(volume / 100.0);
    effect->setLoopCount(1);
    effect->setSource(QUrl::fromLocalFile(soundFilePathName));
    effect->play();
}

} // namespace view_commons_impl
