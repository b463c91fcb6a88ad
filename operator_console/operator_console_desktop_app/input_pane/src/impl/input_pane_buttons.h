#pragma once

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"

class ModelEvent;

namespace input_pane_impl {

class InputPaneImpl;

// The look of the send button: a larger icon in the accent colour, grey
// while there is nothing it may send.
class SendButtonStyle : public MButtonStyleLight
{
public:
    static SendButtonStyle* instance();

    QColor iconColor(const MButton* button) const override;
    QSize iconSize() const override;
    QMargins contentsMargins() const override;
};

// The cancel-edit button: as large, in the text colour.
class EditButtonStyle : public SendButtonStyle
{
public:
    static EditButtonStyle* instance();

    QColor iconColor(const MButton* button) const override;
};

// Enabled while the operator may write and there is something to send; its
// tool tip says what a click does in this room.
class SendTextMessageButton : public MButton
{
    Q_OBJECT

public:
    SendTextMessageButton(InputPaneImpl* pane, QWidget* parent);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void evaluate();

    InputPaneImpl* m_pane;
};

// Cancels the edit of an own message; enabled while the operator talks in the room.
class ExitEditModeButton : public MButton
{
    Q_OBJECT

public:
    ExitEditModeButton(InputPaneImpl* pane, QWidget* parent);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void evaluate();

    InputPaneImpl* m_pane;
};

} // namespace input_pane_impl
