/*
 * Edits the alert settings of a single event. loadFrom() fills the controls from a record and
 * saveTo() writes them back, while adjustControls() works out from the check boxes and the file
 * field what is enabled and which file error is shown. Edits are announced by dialogDataModified,
 * and those that other controls depend on also run adjustControls(). The test button only emits
 * testSound; the receiver fetches the current values through saveTo() and does the playing.
 */
#include "impl/events_options_page_group_box.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "icons/glyphs.h"
#include "impl/options_dialog_texts.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

// The browse button: as small as its glyph allows.
class CustomButtonStyle : public MButtonStyleBase
{
public:
    // One style object serves the browse buttons of all boxes. It is built on first use and lives
    // until the program ends, so the pointer stays valid as long as the buttons do.
    static CustomButtonStyle* instance()
    {
        static CustomButtonStyle style;
        return &style;
    }

    QSize minimumSize() const override { return iconSize(); }
    QMargins contentsMargins() const override { return QMargins(8, 4, 8, 4); }
};

// The caller passes an indent already scaled for the screen and has to add the returned row to a
// layout, which then owns it.
QHBoxLayout* indentedRow(QWidget* widget, int indent)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(indent);
    row->addWidget(widget);
    return row;
}

} // namespace

// The controls are created from top to bottom as they appear in the box, because Qt's default Tab
// order follows creation.
EventsOptionsPageGroupBox::EventsOptionsPageGroupBox(const QString& title, int soundId,
                                                     QWidget* parent)
    : MGroupBox(title, parent)
    , m_soundId(soundId)
    , m_playSound(new MCheckBox(OptionsDialogTexts::playSoundAlert(), this))
    , m_test(new MButton(OptionsDialogTexts::test(), this))
    , m_volumeLabel(new MLabel(OptionsDialogTexts::volumePlaceholder(), this))
    , m_volume(new QSlider(Qt::Horizontal, this))
    , m_customSound(new MCheckBox(OptionsDialogTexts::customSound(), this))
    , m_soundFile(new QLineEdit(this))
    , m_browse(new MButton(Glyphs::browseFiles(), this))
    , m_fileError(new QLabel(this))
    , m_raiseWindow(new MCheckBox(OptionsDialogTexts::raiseMainWindow(), this))
    , m_flash(new MCheckBox(OptionsDialogTexts::flashInTaskBar(), this))
    , m_flashException(new MCheckBox(OptionsDialogTexts::exceptIfMainWindowIsActive(), this))
    , m_notification(new MCheckBox(OptionsDialogTexts::displayNotificationInSystemTray(), this))
    , m_duration(new QSpinBox(this))
    , m_notificationException(new MCheckBox(OptionsDialogTexts::exceptIfMainWindowIsActive(), this))
{
    // Pins the button to the width its caption asks for, so the grid cannot stretch it.
    m_test->setFixedWidth(m_test->sizeHint().width());
    // Set before any record is loaded: a QSlider ends at 99 by default and would turn a stored
    // volume of 100 into 99.
    m_volume->setRange(0, 100);
    m_customSound->setMargins(QMargins(0, 2, 0, 2));
    m_browse->setButtonStyle(CustomButtonStyle::instance());
    m_fileError->setTextFormat(Qt::RichText);
    m_fileError->hide();
    // The spin box bounds what it is given: a stored duration of 0 is shown as 1 and 120 as 99,
    // and saveTo() then returns the bounded number.
    m_duration->setRange(1, 99);
    // Signals are connected after the ranges are set, since setRange(1, 99) moves the spin box
    // from 0 to 1 and that would be announced as an edit. The final adjustControls() brings the
    // enabled states in line before any record is loaded.
    layOutControls();
    connectControls();
    adjustControls();
}

// Indented controls depend on the check box above them; adjustControls() enforces the same
// dependencies, so a control moved here may need a change there.
void EventsOptionsPageGroupBox::layOutControls()
{
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);

    auto* soundRow = new QGridLayout;
    soundRow->addWidget(m_playSound, 0, 0);
    soundRow->addWidget(m_test, 0, 1);
    layout->addLayout(soundRow);

    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volumeLabel);
    volumeRow->addWidget(m_volume);
    layout->addLayout(volumeRow);
    layout->addSpacing(dpi.scaled(4));

    auto* customBlock = new QVBoxLayout;
    customBlock->setContentsMargins(dpi.scaled(20), 0, 0, 0);
    customBlock->addWidget(m_customSound);
    customBlock->addSpacing(dpi.scaled(3));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_soundFile);
    fileRow->addSpacing(dpi.scaled(4));
    fileRow->addWidget(m_browse);
    customBlock->addLayout(fileRow);
    customBlock->addWidget(m_fileError);
    layout->addLayout(customBlock);

    layout->addSpacing(dpi.scaled(8));
    layout->addWidget(m_raiseWindow);
    layout->addSpacing(dpi.scaled(8));
    layout->addWidget(m_flash);
    layout->addLayout(indentedRow(m_flashException, dpi.scaled(20)));
    layout->addSpacing(dpi.scaled(8));
    layout->addWidget(m_notification);
    auto* durationRow = new QHBoxLayout;
    durationRow->addSpacing(dpi.scaled(20));
    // The blanks joined to this label and the next keep the words apart from the spin box between
    // them.
    durationRow->addWidget(new MLabel(OptionsDialogTexts::during() + QLatin1Char(' '), this));
    durationRow->addWidget(m_duration);
    durationRow->addWidget(new MLabel(QLatin1Char(' ') + OptionsDialogTexts::seconds(), this));
    durationRow->addStretch();
    layout->addLayout(durationRow);
    layout->addLayout(indentedRow(m_notificationException, dpi.scaled(20)));
}

void EventsOptionsPageGroupBox::connectControls()
{
    // Slots run in the order of connection, so the page hears of the edit before the dependent
    // controls are updated.
    for (MCheckBox* box : {m_playSound, m_customSound, m_raiseWindow, m_flash, m_notification}) {
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::dialogDataModified);
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::adjustControls);
    }
    // Nothing else depends on these two, so they only announce the edit.
    for (MCheckBox* box : {m_flashException, m_notificationException})
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_test, &QAbstractButton::clicked, this,
            &EventsOptionsPageGroupBox::onTestButtonClicked);
    // A drag is announced once, on release, instead of at every step; onVolumeSliderChanged()
    // covers changes made without dragging.
    connect(m_volume, &QSlider::sliderReleased, this,
            &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_volume, &QSlider::valueChanged, this,
            &EventsOptionsPageGroupBox::onVolumeSliderChanged);
    connect(m_browse, &QAbstractButton::clicked, this,
            &EventsOptionsPageGroupBox::onBrowseCustomSoundFileButtonClicked);
    connect(m_soundFile, &QLineEdit::textChanged, this,
            &EventsOptionsPageGroupBox::dialogDataModified);
    // Checks the file again at each change of the text, so the error follows the typing.
    connect(m_soundFile, &QLineEdit::textChanged, this, &EventsOptionsPageGroupBox::adjustControls);
    connect(m_duration, &QSpinBox::valueChanged, this,
            &EventsOptionsPageGroupBox::dialogDataModified);
}

// Each setter that changes a control emits its signal, so dialogDataModified can go out during a
// load as well.
void EventsOptionsPageGroupBox::loadFrom(const EventsConfig::EventConfig& record)
{
    m_playSound->setChecked(record.playSound);
    m_volume->setValue(record.soundVolume);
    m_customSound->setChecked(record.useCustomSound);
    m_soundFile->setText(record.customSoundFilePathName);
    m_raiseWindow->setChecked(record.raiseConsole);
    m_flash->setChecked(record.flashInTaskBar);
    m_flashException->setChecked(record.doNotFlashInTaskBarIfActive);
    m_notification->setChecked(record.showNotification);
    m_duration->setValue(record.notificationDurationInSeconds);
    m_notificationException->setChecked(record.doNotShowNotificationIfActive);
    // Needed even though the signals call it too: a record equal to what is shown emits nothing,
    // yet the sound file may have appeared or vanished since the last check.
    adjustControls();
}

// Disabled controls are written as well. Switching the sound off thus keeps the volume and the
// file path for the day it is switched on again.
void EventsOptionsPageGroupBox::saveTo(EventsConfig::EventConfig& record) const
{
    record.playSound = m_playSound->isChecked();
    record.soundVolume = m_volume->value();
    record.useCustomSound = m_customSound->isChecked();
    // Trimmed just as in adjustControls(), so the stored path is the one that was checked.
    record.customSoundFilePathName = m_soundFile->text().trimmed();
    record.raiseConsole = m_raiseWindow->isChecked();
    record.flashInTaskBar = m_flash->isChecked();
    record.doNotFlashInTaskBarIfActive = m_flashException->isChecked();
    record.showNotification = m_notification->isChecked();
    record.notificationDurationInSeconds = m_duration->value();
    record.doNotShowNotificationIfActive = m_notificationException->isChecked();
}

void EventsOptionsPageGroupBox::adjustControls()
{
    const bool sound = m_playSound->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_volumeLabel), static_cast<QWidget*>(m_volume),
                             static_cast<QWidget*>(m_test), static_cast<QWidget*>(m_customSound)})
        control->setEnabled(sound);
    // Has to follow the loop above, which sets the enabled state read here. With the sound off, a
    // ticked own file still leaves the field and the button disabled and shows no error.
    const bool customFile = m_customSound->isEnabled() && m_customSound->isChecked();
    m_soundFile->setEnabled(customFile);
    m_browse->setEnabled(customFile);

    QString message;
    if (customFile) {
        // A field of blanks asks for a file; a path that does not exist, or that names a folder,
        // is reported as not found. This is only a notice: saveTo() stores the path regardless.
        const QString fileName = m_soundFile->text().trimmed();
        if (fileName.isEmpty())
            message = OptionsDialogTexts::chooseSoundFile();
        else if (!QFileInfo(fileName).isFile())
            message = OptionsDialogTexts::fileNotFound();
    }
    if (message.isEmpty()) {
        m_fileError->hide();
        m_fileError->clear();
    } else {
        // The label shows rich text, so a "<" or "&" in the message has to be escaped to appear as
        // a character.
        m_fileError->setText(QStringLiteral("<span style=\"color: red;\">") +
                             HtmlUtil::escape(message) + QStringLiteral("</span>"));
        m_fileError->show();
    }

    m_flashException->setEnabled(m_flash->isChecked());
    m_duration->setEnabled(m_notification->isChecked());
    m_notificationException->setEnabled(m_notification->isChecked());
}

void EventsOptionsPageGroupBox::onTestButtonClicked()
{
    emit testSound();
}

void EventsOptionsPageGroupBox::onVolumeSliderChanged(int value)
{
    // Pads to at least two digits: 7 is shown as "07%", 50 as "50%" and 100 as "100%".
    m_volumeLabel->setText(OptionsDialogTexts::volume() + QLatin1Char(' ') +
                           QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("% "));
    // A key or the wheel moves the slider without a release: that counts too.
    if (!m_volume->isSliderDown())
        emit dialogDataModified();
}

// The remembered file starts as the path in whichever box browses first. After that only a
// completed choice changes it; the fields of the other boxes are not consulted.
void EventsOptionsPageGroupBox::onBrowseCustomSoundFileButtonClicked()
{
    // One remembered file for every box, for as long as the program runs.
    static QFileInfo rememberedFile(m_soundFile->text().trimmed());
    // A remembered /a/b/c.wav opens the dialog in /a/b; an empty path or one that is no file opens
    // it in the home folder.
    const QString startFolder = rememberedFile.isFile() ? rememberedFile.absolutePath()
                                                        : QDir(QDir::homePath()).absolutePath();
    // The box may go while the modal dialog runs its own event loop.
    const QPointer<EventsOptionsPageGroupBox> alive = this;
    const QString fileName =
        QFileDialog::getOpenFileName(this, OptionsDialogTexts::chooseSoundFile(), startFolder,
                                     QStringLiteral("Sound Files (*.wav *.wave);;Any Files (*.*)"));
    // The null check comes first, as no member may be touched once the box is gone. A cancelled
    // dialog returns an empty name and changes nothing.
    if (!alive || fileName.isEmpty())
        return;
    rememberedFile = QFileInfo(fileName);
    // The textChanged signal does the rest: it announces the edit and checks the file again.
    m_soundFile->setText(fileName);
}

} // namespace options_dialog_impl
