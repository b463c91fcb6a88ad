#pragma once

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"

class QAction;
class TextMessageEditor;
class ViewContext;

namespace input_pane_impl {

// Transparent until the mouse is over it, then a shade darker (lighter on
// dark), once more while pressed.
class ToolBarButtonStyle : public MButtonStyleLight
{
public:
    static ToolBarButtonStyle* instance();

    QColor backgroundColor(const MButton* button) const override;
    QSize iconSize() const override;
    QMargins contentsMargins() const override;
};

// An icon button of the input pane's tool bar. Bound to an action it takes
// the action's tool tip and states, never its text.
class ToolBarButton : public MButton
{
    Q_OBJECT

public:
    ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent);
    explicit ToolBarButton(QWidget* parent);
};

// Bound to the room's snipping tool. Its glyph keeps its own colours, which the
// button's tinting passes by: the dark strokes would vanish on a dark palette
// and the red would stay bright while disabled, so it is redrawn for both.
class SnippingToolButton : public ToolBarButton
{
    Q_OBJECT

public:
    SnippingToolButton(QAction* action, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateIcon();
};

// Opens the main window's canned responses.
class ShowCannedResponsesButton : public ToolBarButton
{
    Q_OBJECT

public:
    ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent);

private:
    ViewContext* m_viewContext;
};

// Opens the emoticon grid under itself; the chosen one goes into the editor.
class SelectSmileyButton : public ToolBarButton
{
    Q_OBJECT

public:
    SelectSmileyButton(TextMessageEditor* editor, QWidget* parent);

private:
    void openDialog();

    TextMessageEditor* m_editor;
};

// Switches the room's image previews; its icon shows whether they are shown.
class ToggleImagePreviewButton : public ToolBarButton
{
    Q_OBJECT

public:
    ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private slots:
    void onRoomToImagePreviewRelationsChanged(qlonglong roomId);

private:
    void updateIcon();

    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace input_pane_impl
