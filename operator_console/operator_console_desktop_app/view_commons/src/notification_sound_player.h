#pragma once

#include "events_config.h"

#include <QObject>
#include <QString>

#include <functional>

struct AudioOutput;
class MonitoredThread;
class Profile;

// Plays one profile's alert sounds on a thread of its own, so that the GUI
// thread never waits for an audio device. Owned by the profile; callers
// decide whether an event's sound is on, the player plays what it is asked.
class NotificationSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // The profile's player, made at the first call. GUI thread only.
    static NotificationSoundPlayer* instance(Profile* profile);
    ~NotificationSoundPlayer() override;

    // On the output the profile's settings name, or the default output.
    void playEventSound(const EventsConfig::EventConfig& eventConfig);
    void playEventSound(const AudioOutput& audioOutput,
                        const EventsConfig::EventConfig& eventConfig);
    void playNotOnlineAlarm();
    void playUnstableChannelAlarm();

    // Sees each sound the sound thread is about to play: the output name
    // asked for (a given output's description), the output chosen (null when
    // there is none), the file and the volume (0 to 1). Runs on the sound
    // thread; returning true takes the sound away unplayed. Empty to stop.
    using SoundRecorder =
        std::function<bool(const QString& audioDeviceName, const AudioOutput& audioOutput,
                           const QString& soundFilePathName, double volume)>;
    static void setSoundRecorderForTesting(SoundRecorder recorder);

private:
    explicit NotificationSoundPlayer(Profile* profile);

    void playSoundFile(const QString& audioDeviceName, const QString& soundFilePathName,
                       int volume);
    template <typename Device>
    void handOver(const Device& device, const QString& soundFilePathName, int volume);
    static QString eventSoundFilePathName(const EventsConfig::EventConfig& eventConfig);

    Profile* m_profile;
    MonitoredThread* m_thread;
};
