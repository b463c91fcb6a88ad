#pragma once

#include "options_widget/options_page.h"

#include <QList>

class MComboBox;
class QListWidget;
class QStackedWidget;

namespace options_dialog_impl {

class EventsOptionsPageGroupBox;
class SelectSpeakerOptionWidget;

// "Notifications": per event how the operator is alerted, the audio output
// and the corner of the pop-ups; plays a test sound with the page's values
// before they are saved.
class EventsOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit EventsOptionsPage(OptionsWidget* optionsWidget);

    void adjustControls() override;
    void load() override;
    void save() override;

    const QList<EventsOptionsPageGroupBox*>& groupBoxes() const { return m_groupBoxes; }
    QListWidget* eventList() const { return m_eventList; }
    SelectSpeakerOptionWidget* speakerWidget() const { return m_speakerWidget; }
    MComboBox* cornerComboBox() const { return m_cornerComboBox; }

private slots:
    void onTestSound();

private:
    QList<EventsOptionsPageGroupBox*> m_groupBoxes;
    QListWidget* m_eventList;
    QStackedWidget* m_groupBoxStack;
    SelectSpeakerOptionWidget* m_speakerWidget;
    MComboBox* m_cornerComboBox;
};

} // namespace options_dialog_impl
