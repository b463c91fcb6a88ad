#pragma once

#include "config_section.h"

#include <QList>

// Per profile: how each of eight events draws the operator's attention, the
// corner of the notification pop-ups and the audio output device.
//
// Unlike the other sections, a constructed EventsConfig is not loaded: every
// sound and pop-up is off, durations 0, corner 0. Loading (which every section
// a profile holds has gone through) gives the per-event defaults.
class EventsConfig : public ProfileConfigSection<EventsConfig>
{
public:
    class EventConfig
    {
    public:
        EventConfig();
        // The settings as loaded from an empty tree with sound and pop-up off, duration 0.
        EventConfig(const QString& name, const QString& displayName, int soundId);

        // The ten settings from the child node `name`; name, display name and
        // sound id stay.
        void load(const ConfigSectionData& sectionData, bool playSoundDefault,
                  bool showNotificationDefault, int notificationDurationDefault);
        void save(ConfigSectionData& sectionData) const;

        bool equals(const EventConfig& other) const { return *this == other; }
        bool operator==(const EventConfig&) const = default;

        // The child node's name in the store.
        QString name;
        // In the display language current at construction.
        QString displayName;
        // The built-in sound; never stored.
        int soundId;
        bool playSound;
        int soundVolume;
        bool useCustomSound;
        QString customSoundFilePathName;
        bool raiseConsole;
        bool flashInTaskBar;
        bool doNotFlashInTaskBarIfActive;
        bool showNotification;
        int notificationDurationInSeconds;
        bool doNotShowNotificationIfActive;
    };

    static const QString& staticConfigSectionClassName();

    EventsConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const EventsConfig&) const = default;

    // The eight records, in member order; valid while this object lives.
    QList<EventConfig*> eventConfigs();
    QList<const EventConfig*> eventConfigs() const;

    EventConfig m_visitorCall;
    EventConfig m_opToOpCall;
    EventConfig m_userMessage;
    EventConfig m_systemMessage;
    EventConfig m_newVisitor;
    EventConfig m_operatorOnline;
    EventConfig m_operatorOffline;
    EventConfig m_operatorAway;
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 the notification area's choice.
    int m_notificationsCorner;
    // Empty when none was chosen.
    QString m_audioOutputDeviceName;
};
