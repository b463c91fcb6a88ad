#pragma once

#include <QWidget>

class ModelEvent;

namespace input_pane_impl {

class InputPaneImpl;
class ToolBarButton;

// The row of icon buttons above the editor: the room's commands, the
// emoticons and the editor's own commands. Disabled as a whole while the room
// is missing or its invitation waits for the server.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(InputPaneImpl* pane, QWidget* parent);

    // In layout order.
    QList<ToolBarButton*> buttons() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void layOut();
    void evaluate();

    InputPaneImpl* m_inputPane;
    ToolBarButton* m_showCannedResponsesButton;
    ToolBarButton* m_inviteOperatorButton;
    ToolBarButton* m_sendFileButton;
    ToolBarButton* m_sendImageFromClipboardButton;
    ToolBarButton* m_snippingToolButton;
    ToolBarButton* m_selectSmileyButton;
    ToolBarButton* m_selectAllButton;
    ToolBarButton* m_cutButton;
    ToolBarButton* m_copyButton;
    ToolBarButton* m_pasteButton;
    ToolBarButton* m_undoButton;
    ToolBarButton* m_redoButton;
    ToolBarButton* m_toggleImagePreviewButton;
    ToolBarButton* m_blockVisitorButton;
};

} // namespace input_pane_impl
