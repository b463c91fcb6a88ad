/*
 * Lists the audio outputs through QMediaDevices and plays sound files on one of them with
 * QSoundEffect. Playing is asynchronous: play() returns at once, and signals of the effect later
 * clean up. The caller's owner object lives as long as the sound, since the end of the effect, or
 * a failure to start, also deletes the owner.
 */
#include "sound_system.h"

#include <QAudioDevice>
#include <QDebug>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

AudioOutput toAudioOutput(const QAudioDevice& device)
{
    return AudioOutput{device.id(), device.description()};
}

class QtSoundSystem final : public SoundSystem
{
public:
    QList<AudioOutput> outputs() const override
    {
        QList<AudioOutput> outputs;
        for (const QAudioDevice& device : QMediaDevices::audioOutputs())
            outputs.append(toAudioOutput(device));
        return outputs;
    }

    AudioOutput defaultOutput() const override
    {
        return toAudioOutput(QMediaDevices::defaultAudioOutput());
    }

    void play(const AudioOutput& output, const QString& soundFilePathName, double volume,
              QObject* owner) override
    {
        // Stays null unless a present device has the wanted id.
        QAudioDevice device;
        for (const QAudioDevice& present : QMediaDevices::audioOutputs()) {
            if (present.id() == output.id) {
                device = present;
                break;
            }
        }
        if (device.isNull()) {
            // Gone since it was listed: nothing to play on.
            qCritical().noquote().nospace()
                << "Error playing " << soundFilePathName << " with QSoundEffect";
            // No effect exists to trigger the cleanup on this path, so the owner is released here.
            owner->deleteLater();
            return;
        }
        auto* effect = new QSoundEffect(device, owner);
        // Connected before setSource(), so that a status change during loading is not missed.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, soundFilePathName] {
            switch (effect->status()) {
            case QSoundEffect::Null:
                qCritical().noquote().nospace()
                    << "File " << soundFilePathName << " is possibly NULL";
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
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            // The signal comes both when playing starts and when it stops; deleting at the start
            // would cut the sound off.
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        // Passes the end of the effect on to the owner, whether the sound finished or failed.
        QObject::connect(effect, &QObject::destroyed, owner, &QObject::deleteLater);
        effect->setVolume(volume);
        effect->setLoopCount(1);
        effect->setSource(QUrl::fromLocalFile(soundFilePathName));
        effect->play();
    }
};

} // namespace

// Nothing here keeps the new object, so the caller has to delete it.
SoundSystem* quillmere_create_sound_system()
{
    return new QtSoundSystem;
}
