/*
 * Fills the page with one group box per event and moves an EventsConfig between those boxes and
 * the edited profile. The constructor adds list rows, stack pages and m_groupBoxes in the order of
 * eventConfigs(), so one index means the same event in all four, and load() and save() pair boxes
 * with records by it. The speaker and the corner apply to all events and are handled here
 * directly. Signals of the boxes come back to the page: a modification goes to onOptionChanged, a
 * test request to onTestSound, which plays what the controls show at that moment.
 */
#include "impl/events_options_page.h"

#include "audio_devices_monitor.h"
#include "audio_output.h"
#include "events_config.h"
#include "graphics/dpi_info.h"
#include "impl/events_options_page_group_box.h"
#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"
#include "impl/select_speaker_option_widget.h"
#include "mcombo_box/m_combo_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "notification_sound_player.h"
#include "widget_util/widget_util.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

// Combo index 0 stands for the pop-ups' own choice, stored as 4.
const int kDefaultCorner = 4;

} // namespace

EventsOptionsPage::EventsOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_eventList(new QListWidget(this))
    , m_groupBoxStack(new QStackedWidget(this))
    , m_speakerWidget(nullptr)
    , m_cornerComboBox(nullptr)
{
    setIcon(OptionsDialogIcons::instance().events);
    setTitle(OptionsDialogTexts::notifications());
    setConfigSectionClassName(EventsConfig::staticConfigSectionClassName());

    // Only the records' names, titles and sound ids are read.
    const EventsConfig titles;
    for (const EventsConfig::EventConfig* record : titles.eventConfigs()) {
        const QString groupTitle =
            QLatin1Char(' ') + OptionsDialogTexts::onEvent().arg(record->displayName + ' ');
        auto* box = new EventsOptionsPageGroupBox(groupTitle, record->soundId, this);
        m_groupBoxes.append(box);
        // The stack becomes the box's parent here, replacing the page passed to its constructor.
        m_groupBoxStack->addWidget(box);
        m_eventList->addItem(record->displayName);
    }
    WidgetUtil::setListWidgetItemsFont(m_eventList, QGuiApplication::font());
    // Selected before the list is connected to the stack, so the stack does not hear of it. Both
    // still agree, because a QStackedWidget shows the first page added to it, index 0.
    m_eventList->setCurrentRow(0);
    m_speakerWidget = new SelectSpeakerOptionWidget(this);
    m_cornerComboBox = new MComboBox(this);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    MGroupBox* common = OptionGroup::create(OptionsDialogTexts::commonOptions(), this);
    auto* commonLayout = new QVBoxLayout;
    OptionGroup::setLayout(common, commonLayout, dpi);
    commonLayout->setSpacing(dpi.scaled(8));
    commonLayout->addWidget(m_speakerWidget);
    auto* cornerRow = new QHBoxLayout;
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->addWidget(new MLabel(OptionsDialogTexts::notificationsCorner(), this));
    m_cornerComboBox->setMinimumWidth(dpi.scaled(110));
    cornerRow->addWidget(m_cornerComboBox);
    cornerRow->addStretch();
    commonLayout->addLayout(cornerRow);
    layout->addWidget(common);

    MGroupBox* perEvent = OptionGroup::create(OptionsDialogTexts::perEventOptions(), this);
    auto* perEventLayout = new QHBoxLayout;
    OptionGroup::setLayout(perEvent, perEventLayout, dpi);
    // Measured from the contents, so it has to come after the rows and their font are set.
    m_eventList->setFixedWidth(WidgetUtil::listWidgetContentsSize(m_eventList).width());
    perEventLayout->addWidget(m_eventList);
    perEventLayout->addWidget(m_groupBoxStack);
    layout->addWidget(perEvent);
    layout->addStretch();

    connect(m_speakerWidget, &SelectSpeakerOptionWidget::dialogDataModified, this,
            &EventsOptionsPage::onOptionChanged);
    connect(m_eventList, &QListWidget::currentRowChanged, m_groupBoxStack,
            &QStackedWidget::setCurrentIndex);
    for (EventsOptionsPageGroupBox* box : std::as_const(m_groupBoxes)) {
        connect(box, &EventsOptionsPageGroupBox::dialogDataModified, this,
                &EventsOptionsPage::onOptionChanged);
        connect(box, &EventsOptionsPageGroupBox::testSound, this, &EventsOptionsPage::onTestSound);
    }
    // load() refills this combo box, so onOptionChanged also runs during a load, not only after a
    // choice by the operator.
    connect(m_cornerComboBox, &QComboBox::currentIndexChanged, this,
            &EventsOptionsPage::onOptionChanged);
}

// No control of the page itself depends on another; each group box enables and disables its own.
void EventsOptionsPage::adjustControls() {}

void EventsOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // Kept in a local for the whole method, as the record pointers below lead into it.
    EventsConfig config = EventsConfig::getFrom(editedProfile);
    const QList<EventsConfig::EventConfig*> records = config.eventConfigs();
    // Both sizes bound the loop, so a surplus box or record is left alone.
    for (int i = 0; i < m_groupBoxes.size() && i < records.size(); ++i)
        m_groupBoxes[i]->loadFrom(*records[i]);

    // Only a null name counts as "nothing stored"; an empty one is passed on as it is. Otherwise
    // the system's default output is proposed, then the first one listed, and with no outputs the
    // widget keeps what it had.
    if (!config.m_audioOutputDeviceName.isNull()) {
        m_speakerWidget->setDeviceName(config.m_audioOutputDeviceName);
    } else {
        const QString defaultOutput = AudioDevicesMonitor::defaultOutputDescription();
        const QStringList outputs = AudioDevicesMonitor::outputDescriptions();
        if (!defaultOutput.isEmpty())
            m_speakerWidget->setDeviceName(defaultOutput);
        else if (!outputs.isEmpty())
            m_speakerWidget->setDeviceName(outputs.first());
    }

    // Emptied first, or every further load would append the five entries again.
    m_cornerComboBox->clear();
    m_cornerComboBox->addItems({OptionsDialogTexts::defaultChoice(), OptionsDialogTexts::topLeft(),
                                OptionsDialogTexts::topRight(), OptionsDialogTexts::bottomLeft(),
                                OptionsDialogTexts::bottomRight()});
    const int corner = config.m_notificationsCorner;
    // Stored corners sit one row lower in the list: 0 (top left) is row 1 and 3 (bottom right) is
    // row 4. The stored 4 and any value outside 0 to 3 select row 0, the default.
    m_cornerComboBox->setCurrentIndex(corner >= 0 && corner <= 3 ? corner + 1 : 0);
}

void EventsOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // Starts from a newly constructed config, not from the stored one, so whatever is not set
    // below has its constructor's value.
    EventsConfig config;
    const QList<EventsConfig::EventConfig*> records = config.eventConfigs();
    for (int i = 0; i < m_groupBoxes.size() && i < records.size(); ++i)
        m_groupBoxes[i]->saveTo(*records[i]);
    config.m_audioOutputDeviceName = m_speakerWidget->deviceName();
    const int index = m_cornerComboBox->currentIndex();
    // Reverses the mapping in load(): row 4 gives 3, while row 0 and -1 (no selection) give 4. A
    // stored 7 is therefore shown as the default and saved as 4.
    config.m_notificationsCorner = index <= 0 ? kDefaultCorner : index - 1;
    config.saveTo(editedProfile);
}

void EventsOptionsPage::onTestSound()
{
    // sender() names the box whose button was clicked. It is null when the method is called
    // directly, and then nothing happens.
    auto* box = qobject_cast<EventsOptionsPageGroupBox*>(sender());
    Profile* editedProfile = profile();
    if (!box || !editedProfile)
        return;
    // The box's values as they stand, not yet saved.
    EventsConfig::EventConfig record(QString(), QString(), box->soundId());
    box->saveTo(record);
    // Taken from the widget, not from the profile, so a speaker just chosen can be heard before
    // saving. A null device ends in the message and no sound is played.
    const AudioOutput device = m_speakerWidget->selectedAudioDevice();
    if (device.isNull()) {
        QMessageBox::critical(this, OptionsDialogTexts::error(),
                              OptionsDialogTexts::selectedAudioDeviceNotAvailable(),
                              QMessageBox::Ok);
        return;
    }
    NotificationSoundPlayer::instance(editedProfile)->playEventSound(device, record);
}

} // namespace options_dialog_impl
