#pragma once

#include "notification_sound_player.h"

#include <QAudioDevice>
#include <QObject>
#include <QString>

namespace view_commons_impl {

// One sound request: made on the caller's thread, moved to the sound thread,
// given one queued play call, and gone with its sound effect.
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
    void play(QAudioDevice audioDevice, QString soundFilePathName, int volume);

private:
    void playOn(const QString& audioDeviceName, const QAudioDevice& audioDevice,
                const QString& soundFilePathName, int volume);
};

} // namespace view_commons_impl
