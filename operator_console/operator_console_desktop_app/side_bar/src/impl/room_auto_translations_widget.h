#pragma once

#include <QWidget>

class MCheckBox;
class MComboBox;
class ModelEvent;
class ViewContext;

namespace side_bar_impl {

// The current room's automatic translation: the visitor's language and the
// switch. Shown only while the room offers translation; the operator's change
// goes to the chat server, and the room's answer comes back through the model.
class RoomAutoTranslationsWidget : public QWidget
{
public:
    RoomAutoTranslationsWidget(ViewContext* context, QWidget* parent);

    // Whether the current room offers translation: the widget shows only then.
    static bool isOffered(const ViewContext* context);

    MComboBox* languageBox() const { return m_languageBox; }
    MCheckBox* translationSwitch() const { return m_translationSwitch; }

private:
    void fillLanguages();
    void updateFromRoom();
    void onSettingsEdited();
    void onModelEvent(const ModelEvent& event);

    ViewContext* m_context;
    MComboBox* m_languageBox;
    MCheckBox* m_translationSwitch;
};

} // namespace side_bar_impl
