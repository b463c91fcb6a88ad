#include "impl/tool_bar.h"

#include "impl/input_pane_icons.h"
#include "impl/input_pane_impl.h"
#include "impl/input_pane_room.h"
#include "impl/tool_bar_button.h"

#include "text_message_editor.h"

#include "model.h"
#include "model_event_router.h"
#include "room.h"
#include "room_actions.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"
#include "small_widgets/tool_bar_separator_widget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>

namespace input_pane_impl {

namespace {

enum EditorActionKind
{
    CutKind = 0,
    CopyKind = 1,
    PasteKind = 2,
    UndoKind = 3,
    RedoKind = 4,
    SelectAllKind = 5,
};

} // namespace

ToolBar::ToolBar(InputPaneImpl* pane, QWidget* parent)
    : QWidget(parent)
    , m_inputPane(pane)
{
    ViewContext* context = pane->viewContext();
    RoomActions* roomActions = context->roomActions(pane->roomId());
    const auto roomButton = [&](const SvgIcon& icon, QAction* (RoomActions::*action)()) {
        return new ToolBarButton(icon, roomActions ? (roomActions->*action)() : nullptr, this);
    };
    const auto editorButton = [&](const SvgIcon& icon, EditorActionKind kind) {
        QAction* action = pane->textMessageEditor()->createAction(kind, nullptr);
        auto* button = new ToolBarButton(icon, action, this);
        // Lives and dies with its button.
        action->setParent(button);
        return button;
    };
    m_showCannedResponsesButton = new ShowCannedResponsesButton(context, this);
    m_inviteOperatorButton =
        roomButton(Icons::inviteOperator(), &RoomActions::showOperatorsInvitationListAction);
    m_sendFileButton = roomButton(Icons::sendFile(), &RoomActions::sendFileToRoomAction);
    m_sendImageFromClipboardButton =
        roomButton(Icons::sendImageFromClipboard(), &RoomActions::sendImageFromClipboardAction);
    m_snippingToolButton =
        new SnippingToolButton(roomActions ? roomActions->snippingToolAction() : nullptr, this);
    m_selectSmileyButton = new SelectSmileyButton(pane->textMessageEditor(), this);
    m_selectAllButton = editorButton(Icons::selectAll(), SelectAllKind);
    m_cutButton = editorButton(Icons::cut(), CutKind);
    m_copyButton = editorButton(Icons::copy(), CopyKind);
    m_pasteButton = editorButton(Icons::paste(), PasteKind);
    m_undoButton = editorButton(Glyphs::undo(), UndoKind);
    m_redoButton = editorButton(Glyphs::redo(), RedoKind);
    m_toggleImagePreviewButton = new ToggleImagePreviewButton(pane->roomId(), context, this);
    m_blockVisitorButton = roomButton(Icons::block(), &RoomActions::blockVisitorByIPAction);
    layOut();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    context->modelEventRouter()->followRoom(
        m_inputPane->roomId(), this, [this](const ModelEvent& event) { onModelEvent(event); });
    evaluate();
}

QList<ToolBarButton*> ToolBar::buttons() const
{
    return {m_showCannedResponsesButton,
            m_inviteOperatorButton,
            m_sendFileButton,
            m_sendImageFromClipboardButton,
            m_snippingToolButton,
            m_selectSmileyButton,
            m_selectAllButton,
            m_cutButton,
            m_copyButton,
            m_pasteButton,
            m_undoButton,
            m_redoButton,
            m_toggleImagePreviewButton,
            m_blockVisitorButton};
}

void ToolBar::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->isDark() ? palette->bg(2) : palette->bg(1));
    ImageUtil::drawFrameSides(palette->border(), Qt::TopEdge | Qt::BottomEdge, &painter);
}

void ToolBar::onModelEvent(const ModelEvent& event)
{
    if (changesRoomAccess(event, m_inputPane->roomId()))
        evaluate();
}

void ToolBar::layOut()
{
    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.margins(2));
    layout->setSpacing(dpi.scaled(2));
    const auto separator = [this] { return new ToolBarSeparatorWidget(Qt::Vertical, this); };
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_showCannedResponsesButton, m_inviteOperatorButton, separator(), m_sendFileButton,
             m_sendImageFromClipboardButton, m_snippingToolButton, m_selectSmileyButton,
             separator(), m_selectAllButton, m_cutButton, m_copyButton, m_pasteButton, separator(),
             m_undoButton, m_redoButton, separator(), m_toggleImagePreviewButton,
             m_blockVisitorButton})
        layout->addWidget(widget);
    layout->addStretch(1);
}

void ToolBar::evaluate()
{
    const Room* room = findRoomOrLog(m_inputPane->viewContext(), m_inputPane->roomId());
    if (!room || (room->isProactive() && room->isProactivePending())) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    const bool talker = room->relationType() == RoomRelationType::Talker;
    m_showCannedResponsesButton->setEnabled(talker);
    m_selectSmileyButton->setEnabled(talker);
}

} // namespace input_pane_impl
