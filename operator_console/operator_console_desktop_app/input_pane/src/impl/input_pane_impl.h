#pragma once

#include "input_pane.h"

#include "current_text_message_edit.h"
#include "text_message_editor_state.h"

class ModelEvent;
class TextMessageEditor;

namespace input_pane_impl {

class ExitEditModeButton;
class SendTextMessageButton;
class ToolBar;

// Sends the editor's text as a new message of its room, accepting a waiting
// call first, or, while one of the room's own messages is being edited, as
// that message's new text. The draft typed before an edit comes back after it.
class InputPaneImpl : public InputPane
{
    Q_OBJECT

public:
    enum Mode
    {
        Normal,
        Edit,
    };

    InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    ~InputPaneImpl() override;

    void insertText(const QString& text) override;

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    Mode mode() const { return m_mode; }
    ToolBar* toolBar() const { return m_toolBar; }
    TextMessageEditor* textMessageEditor() const { return m_textMessageEditor; }
    SendTextMessageButton* sendTextMessageButton() const { return m_sendTextMessageButton; }
    ExitEditModeButton* exitEditModeButton() const { return m_exitEditModeButton; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onSendOrUpdateMessage(const QString& text);
    void onCancelEditRequested();
    void onModelEvent(const ModelEvent& event);
    void onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                         const CurrentTextMessageEdit& old);

private:
    void setMode(Mode mode);
    void layOut();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    Mode m_mode = Normal;
    ToolBar* m_toolBar;
    TextMessageEditor* m_textMessageEditor;
    SendTextMessageButton* m_sendTextMessageButton;
    ExitEditModeButton* m_exitEditModeButton;
    // What the operator had typed when the edit began.
    TextMessageEditorState m_draft;
};

} // namespace input_pane_impl
