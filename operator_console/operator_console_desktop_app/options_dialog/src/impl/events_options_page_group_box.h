#pragma once

#include "events_config.h"
#include "mgroup_box/m_group_box.h"

class MButton;
class MCheckBox;
class MLabel;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace options_dialog_impl {

// The controls of one event's alerts on the Notifications page: sound with
// volume and an optional own file, raising and flashing the window, and the
// pop-up with its duration. Copies one record in and out and asks the page
// for a test sound; it knows nothing of profiles or devices.
class EventsOptionsPageGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    EventsOptionsPageGroupBox(const QString& title, int soundId, QWidget* parent);

    int soundId() const { return m_soundId; }

    void loadFrom(const EventsConfig::EventConfig& record);
    // The ten stored fields; name, title and sound id stay.
    void saveTo(EventsConfig::EventConfig& record) const;

    MCheckBox* playSoundCheckBox() const { return m_playSound; }
    MButton* testButton() const { return m_test; }
    MLabel* volumeLabel() const { return m_volumeLabel; }
    QSlider* volumeSlider() const { return m_volume; }
    MCheckBox* customSoundCheckBox() const { return m_customSound; }
    QLineEdit* soundFileField() const { return m_soundFile; }
    MButton* browseButton() const { return m_browse; }
    QLabel* fileErrorLabel() const { return m_fileError; }
    MCheckBox* raiseWindowCheckBox() const { return m_raiseWindow; }
    MCheckBox* flashCheckBox() const { return m_flash; }
    MCheckBox* flashExceptionCheckBox() const { return m_flashException; }
    MCheckBox* notificationCheckBox() const { return m_notification; }
    QSpinBox* durationSpinBox() const { return m_duration; }
    MCheckBox* notificationExceptionCheckBox() const { return m_notificationException; }

signals:
    void dialogDataModified();
    void testSound();

public slots:
    void adjustControls();

private slots:
    void onTestButtonClicked();
    void onVolumeSliderChanged(int value);
    void onBrowseCustomSoundFileButtonClicked();

private:
    void layOutControls();
    void connectControls();

    int m_soundId;
    MCheckBox* m_playSound;
    MButton* m_test;
    MLabel* m_volumeLabel;
    QSlider* m_volume;
    MCheckBox* m_customSound;
    QLineEdit* m_soundFile;
    MButton* m_browse;
    QLabel* m_fileError;
    MCheckBox* m_raiseWindow;
    MCheckBox* m_flash;
    MCheckBox* m_flashException;
    MCheckBox* m_notification;
    QSpinBox* m_duration;
    MCheckBox* m_notificationException;
};

} // namespace options_dialog_impl
