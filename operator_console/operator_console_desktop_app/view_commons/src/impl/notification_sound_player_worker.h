#pragma once

#include "audio_output.h"
#include "notification_sound_player.h"

#include <QObject>
#include <QString>

namespace view_commons_impl {

// One sound request: made on the caller's thread, moved to the sound thread,
// given one queued play call, and gone with its sound.
class NotificationSoundPlayerWorker : public QObject
{
    Q_OBJECT

public:
    NotificationSoundPlayerWorker();
    ~NotificationSoundPlayerWorker() override;

    // Workers alive in the process, for the tests' leak checks.
    static int instanceCount();
    static void setSoundRecorder(NotificationSoundPlayer::SoundRecorder recorder);

public slots:
    void play(QString audioDeviceName, QString soundFilePathName, int volume);
    void play(AudioOutput audioOutput, QString soundFilePathName, int volume);

private:
    void playOn(const QString& audioDeviceName, const AudioOutput& audioOutput,
                const QString& soundFilePathName, int volume);
};

} // namespace view_commons_impl
