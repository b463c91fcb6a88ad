#pragma once

#include <QString>
#include <QWidget>

struct AudioOutput;
class MLabel;

namespace options_dialog_impl {

// "Audio output device:" and the chosen output's description, with a red
// note under it while that output is not present; a click opens the menu of
// outputs. An output is known by its description, which is what is stored.
class SelectSpeakerOptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectSpeakerOptionWidget(QWidget* parent);

    // Emits nothing.
    void setDeviceName(const QString& name);
    const QString& deviceName() const { return m_deviceName; }

    // The first present output of the chosen description, else the default
    // output (null without any output).
    AudioOutput selectedAudioDevice() const;
    // The description of the output a sound goes to now.
    QString selectedAudioDeviceName() const;

    MLabel* nameLabel() const { return m_nameLabel; }
    MLabel* hintLabel() const { return m_hintLabel; }

signals:
    void dialogDataModified();

public slots:
    void updateLabels();

private slots:
    void onClicked();

private:
    QString m_deviceName;
    MLabel* m_nameLabel;
    MLabel* m_hintLabel;
};

} // namespace options_dialog_impl
