/*
 * Shows the chosen audio output as a clickable line and resolves it to a device that can play now.
 * The stored description is the only state; presence is asked of the system each time, so a choice
 * survives its device being unplugged and takes effect again when it returns. Clicks open a menu
 * whose pick comes back through setDeviceName(), while the device monitor only refreshes the
 * labels.
 */
#include "impl/select_speaker_option_widget.h"

#include "audio_devices_monitor.h"
#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "impl/options_dialog_texts.h"
#include "impl/select_speaker_option_menu.h"
#include "mlabel/m_label.h"
#include "mlabel/mouse_click_watcher.h"
#include "palette/m_palette.h"
#include "sound_system.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

SelectSpeakerOptionWidget::SelectSpeakerOptionWidget(QWidget* parent)
    : QWidget(parent)
    , m_nameLabel(new MLabel(this))
    , m_hintLabel(new MLabel(OptionsDialogTexts::deviceNotAvailableDefaultUsed(), this))
{
    m_nameLabel->setElided(true);
    Typography::scaleWidgetFont(1.15, m_nameLabel);
    m_hintLabel->setTextColor(Qt::red);
    m_hintLabel->setElided(true);
    Typography::scaleWidgetFont(0.9, m_hintLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new MLabel(OptionsDialogTexts::audioOutputDevice(), this));
    row->addSpacing(DpiInfo(this).scaled(8));
    row->addWidget(m_nameLabel);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(m_hintLabel);

    auto* monitor = new AudioDevicesMonitor(this);
    connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this,
            &SelectSpeakerOptionWidget::updateLabels);
    monitor->start();

    auto* clicks = new MouseClickWatcher(this);
    clicks->setHighlightEnabled(true);
    connect(clicks, &MouseClickWatcher::leftButtonClicked, this,
            &SelectSpeakerOptionWidget::onClicked);
    setCursor(Qt::PointingHandCursor);
    // The first call sets text and colours while the name is still null, before any
    // setDeviceName() or device change.
    updateLabels();
}

void SelectSpeakerOptionWidget::setDeviceName(const QString& name)
{
    m_deviceName = name;
    updateLabels();
}

// Falls back to the default output without touching m_deviceName, so the answer can differ from
// deviceName() while the chosen device is away.
QString SelectSpeakerOptionWidget::selectedAudioDeviceName() const
{
    if (AudioDevicesMonitor::outputDescriptions().contains(m_deviceName))
        return m_deviceName;
    return AudioDevicesMonitor::defaultOutputDescription();
}

AudioOutput SelectSpeakerOptionWidget::selectedAudioDevice() const
{
    SoundSystem* soundSystem = SoundSystem::instance();
    // With no sound system there is nothing to search, and the caller gets a default-constructed
    // AudioOutput.
    if (!soundSystem)
        return AudioOutput();
    for (const AudioOutput& output : soundSystem->outputs()) {
        if (output.description == m_deviceName)
            return output;
    }
    return soundSystem->defaultOutput();
}

// There are three states. A null name gives the "no devices" text in the plain colour without the
// note; a present output gives its name in the link colour; an absent one keeps its name in the
// plain colour and shows the red note.
void SelectSpeakerOptionWidget::updateLabels()
{
    m_nameLabel->setText(m_deviceName.isNull() ? OptionsDialogTexts::noAudioDevices()
                                               : m_deviceName);
    const bool present =
        !m_deviceName.isNull() && AudioDevicesMonitor::outputDescriptions().contains(m_deviceName);
    const MPalette* palette = MPalette::forObject(this);
    m_nameLabel->setTextColor(present ? palette->link() : palette->text(0));
    m_hintLabel->setVisible(!m_deviceName.isNull() && !present);
}

void SelectSpeakerOptionWidget::onClicked()
{
    auto* menu = new SelectSpeakerOptionMenu(m_deviceName, this);
    // The name is connected first because Qt calls slots in connection order: whoever handles
    // dialogDataModified() already reads the new deviceName(). Calling setDeviceName() directly
    // marks nothing as modified.
    connect(menu, &SelectSpeakerOptionMenu::changed, this,
            &SelectSpeakerOptionWidget::setDeviceName);
    connect(menu, &SelectSpeakerOptionMenu::changed, this,
            &SelectSpeakerOptionWidget::dialogDataModified);
    menu->popup();
}

} // namespace options_dialog_impl
