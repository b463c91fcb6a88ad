/*
 * Builds the pop-up list of audio outputs from which one is picked by its description.
 * Construction starts a device monitor and fills the list, and each change the monitor reports
 * fills it again from scratch. A pick runs back through the name stored on its entry, is checked
 * against the outputs present at that moment, and ends the menu.
 */
#include "impl/select_speaker_option_menu.h"

#include "audio_devices_monitor.h"
#include "impl/options_dialog_texts.h"

#include "text/mnemonic_text.h"

#include <QAction>

namespace options_dialog_impl {

namespace {

const char* const deviceNameProperty = "deviceName";

} // namespace

SelectSpeakerOptionMenu::SelectSpeakerOptionMenu(const QString& currentDeviceName, QWidget* parent)
    : MMenu(parent)
    , m_currentDeviceName(currentDeviceName)
{
    auto* monitor = new AudioDevicesMonitor(this);
    connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this,
            &SelectSpeakerOptionMenu::refresh);
    monitor->start();
    refresh();
}

QStringList SelectSpeakerOptionMenu::availableDeviceNames()
{
    QStringList names;
    const QStringList descriptions = QStringList{AudioDevicesMonitor::defaultOutputDescription()} +
                                     AudioDevicesMonitor::outputDescriptions();
    for (const QString& description : descriptions) {
        // Outputs are told apart by description alone, so two devices both called "Speakers" give
        // one entry. The default output, named first, also keeps a single place when the system's
        // list repeats it.
        if (!description.isEmpty() && !names.contains(description))
            names.append(description);
    }
    return names;
}

void SelectSpeakerOptionMenu::refresh()
{
    clear();
    // The rows of the old entries may still point at them until they go.
    for (QAction* action : std::as_const(m_actions))
        action->deleteLater();
    m_actions.clear();
    const auto makeAction = [this](const QString& name) {
        // A description is shown as it is: an "&" in it is no mnemonic.
        auto* action = new QAction(mnemonicEscaped(name), this);
        // The shown text is escaped, so the pick reads the raw description from this property
        // instead.
        action->setProperty(deviceNameProperty, name);
        action->setCheckable(true);
        action->setChecked(name == m_currentDeviceName);
        connect(action, &QAction::triggered, this, &SelectSpeakerOptionMenu::onActionTriggered);
        return action;
    };
    bool anyChecked = false;
    for (const QString& name : availableDeviceNames()) {
        m_actions.append(makeAction(name));
        anyChecked = anyChecked || m_actions.last()->isChecked();
    }
    // With "Headset" chosen but unplugged and "Speakers" present, the rows become "Headset",
    // disabled and checked, then "Speakers". A null name means nothing was chosen and adds no row.
    if (!anyChecked && !m_currentDeviceName.isNull()) {
        QAction* absent = makeAction(m_currentDeviceName);
        absent->setEnabled(false);
        m_actions.prepend(absent);
    }
    m_title = m_actions.isEmpty() ? OptionsDialogTexts::noAudioDevices()
                                  : OptionsDialogTexts::outputDevices();
    addTitle(m_title);
    if (!m_actions.isEmpty())
        addActions(m_actions);
}

void SelectSpeakerOptionMenu::onActionTriggered()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    // Without a sender action the name stays empty, and availableDeviceNames() skips empty
    // descriptions, so nothing is emitted.
    const QString name = action ? action->property(deviceNameProperty).toString() : QString();
    // The output may have gone since the last refresh.
    if (availableDeviceNames().contains(name) && name != m_currentDeviceName)
        emit changed(name);
    // Deletion waits for the event loop because this slot runs inside a signal of an action the
    // menu owns.
    deleteLater();
}

} // namespace options_dialog_impl
