/*
 * Stores eight event records, each in a child node of its own, next to two plain keys for the
 * pop-up corner and the audio device. One key table, visitKeys(), serves both directions: a
 * KeyReader fills a record from its node and a KeyWriter writes it back. The defaults that differ
 * between events are passed in by EventsConfig::load(), so a record alone doesn't know them.
 */
#include "events_config.h"

#include "config_texts.h"
#include "impl/section_keys.h"

namespace {

const QLatin1String notificationsCornerKey("m_notificationsCorner");
const QLatin1String audioOutputDeviceNameKey("m_audioOutputDeviceName");

// Record is deduced as const when saving and non-const when loading, which lets one table serve
// both. A key added here is read and written alike.
template <typename Record, typename Visitor>
void visitKeys(Record& record, Visitor&& visit, bool playSoundDefault, bool showNotificationDefault,
               int notificationDurationDefault)
{
    visit("playSound", record.playSound, playSoundDefault);
    // The type of the member and its default selects the visitor's overload, so the two have to
    // agree: an int default for a bool member would be ambiguous for KeyWriter.
    visit("soundVolume", record.soundVolume, 100);
    visit("useCustomSound", record.useCustomSound, false);
    visit("customSoundFilePathName", record.customSoundFilePathName, QString());
    visit("raiseConsole", record.raiseConsole, false);
    visit("flashInTaskBar", record.flashInTaskBar, true);
    visit("doNotFlashInTaskBarIfActive", record.doNotFlashInTaskBarIfActive, true);
    visit("showNotification", record.showNotification, showNotificationDefault);
    visit("notificationDurationInSeconds", record.notificationDurationInSeconds,
          notificationDurationDefault);
    visit("doNotShowNotificationIfActive", record.doNotShowNotificationIfActive, true);
}

} // namespace

// Delegates so that even a nameless record has defined settings.
EventsConfig::EventConfig::EventConfig()
    : EventConfig(QString(), QString(), 0)
{}

EventsConfig::EventConfig::EventConfig(const QString& name, const QString& displayName, int soundId)
    : name(name)
    , displayName(displayName)
    , soundId(soundId)
{
    // From an empty tree the fixed defaults still apply: volume 100 and task bar flashing on,
    // while the three values passed here are off, off and 0.
    load(ConfigSectionData(), false, false, 0);
}

void EventsConfig::EventConfig::load(const ConfigSectionData& sectionData, bool playSoundDefault,
                                     bool showNotificationDefault, int notificationDurationDefault)
{
    // A missing node yields an empty tree, so every key then falls back to its default.
    const ConfigSectionData node = sectionData.getChild(name, ConfigSectionData());
    visitKeys(*this, config_impl::KeyReader(node), playSoundDefault, showNotificationDefault,
              notificationDurationDefault);
}

void EventsConfig::EventConfig::save(ConfigSectionData& sectionData) const
{
    // The defaults play no part in writing.
    visitKeys(*this, config_impl::KeyWriter(sectionData.child(name)), false, false, 0);
}

const QString& EventsConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("EventsConfig");
    return name;
}

// Only the identity of each record is set here: node name, display text and built-in sound number.
// The node names are part of the stored format.
EventsConfig::EventsConfig()
    : ProfileConfigSection(QStringLiteral("events"))
    , m_visitorCall(QStringLiteral("visitorCall"), ConfigTexts::visitorCall(), 5)
    , m_opToOpCall(QStringLiteral("opToOpCall"), ConfigTexts::operatorToOperatorCall(), 3)
    , m_userMessage(QStringLiteral("userMessage"), ConfigTexts::userMessage(), 1)
    , m_systemMessage(QStringLiteral("systemMessage"), ConfigTexts::systemMessage(), 4)
    , m_newVisitor(QStringLiteral("newVisitor"), ConfigTexts::newVisitorEnteredTheSite(), 2)
    , m_operatorOnline(QStringLiteral("operatorOnline"), ConfigTexts::operatorComesOnline(), 6)
    , m_operatorOffline(QStringLiteral("operatorOffline"), ConfigTexts::operatorGoesOffline(), 7)
    , m_operatorAway(QStringLiteral("operatorAway"), ConfigTexts::operatorGoesAway(), 8)
    , m_notificationsCorner(0)
{}

ConfigSectionData EventsConfig::save() const
{
    ConfigSectionData data;
    // Each record writes into its own child, so the equal key names of the eight don't collide.
    for (const EventConfig* record : eventConfigs())
        record->save(data);
    data.setInt(notificationsCornerKey, m_notificationsCorner);
    data.setString(audioOutputDeviceNameKey, m_audioOutputDeviceName);
    return data;
}

void EventsConfig::load(const ConfigSectionData& data)
{
    // The arguments are the defaults for sound, pop-up and seconds shown. With no "userMessage"
    // node, for example, that event plays its sound and shows a pop-up for 15 seconds, while
    // "newVisitor" does neither.
    m_visitorCall.load(data, true, true, 60);
    m_opToOpCall.load(data, true, true, 60);
    m_userMessage.load(data, true, true, 15);
    m_systemMessage.load(data, true, true, 15);
    m_newVisitor.load(data, false, false, 10);
    m_operatorOnline.load(data, false, false, 15);
    m_operatorOffline.load(data, false, false, 15);
    m_operatorAway.load(data, false, false, 15);
    m_notificationsCorner = data.getInt(notificationsCornerKey, 4);
    m_audioOutputDeviceName = data.getString(audioOutputDeviceNameKey, QString());
}

QList<EventsConfig::EventConfig*> EventsConfig::eventConfigs()
{
    // The pointers lead into this object, so a copy of the section needs its own list. Keep the
    // order in step with the const overload below.
    return {&m_visitorCall, &m_opToOpCall,     &m_userMessage,     &m_systemMessage,
            &m_newVisitor,  &m_operatorOnline, &m_operatorOffline, &m_operatorAway};
}

QList<const EventsConfig::EventConfig*> EventsConfig::eventConfigs() const
{
    return {&m_visitorCall, &m_opToOpCall,     &m_userMessage,     &m_systemMessage,
            &m_newVisitor,  &m_operatorOnline, &m_operatorOffline, &m_operatorAway};
}
