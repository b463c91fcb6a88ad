/*
 * Joins a room's text editor, tool bar and buttons into one pane and routes what the operator
 * types to the controller. The view context holds the state that outlives the pane: the room's
 * draft, the current message edit and that edit's unfinished text. An edit begins or ends by
 * changing the current edit in the view context; its change signal then leads to setMode(), which
 * swaps the editor between draft and edited message. Sending by key and by button meet in
 * onSendOrUpdateMessage(), where the mode decides between a new message and an update.
 */
#include "impl/input_pane_impl.h"

#include "impl/input_pane_buttons.h"
#include "impl/input_pane_icons.h"
#include "impl/input_pane_room.h"
#include "impl/text_message_editor_spell_checker_impl.h"
#include "impl/text_message_editor_state_watcher.h"
#include "impl/text_message_editor_view_config_impl.h"
#include "impl/tool_bar.h"

#include "text_message_editor.h"

#include "controller.h"
#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "waiting_texts.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace input_pane_impl {

InputPaneImpl::InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : InputPane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // paintEvent() fills the whole background itself.
    setAutoFillBackground(false);
    auto* viewConfig = new TextMessageEditorViewConfigImpl(viewContext->profile(), this);
    m_textMessageEditor = TextMessageEditor::create(viewConfig, this);
    m_textMessageEditor->setSpellChecker(
        new TextMessageEditorSpellCheckerImpl(viewContext->profile(), this));
    new TextMessageEditorStateWatcher(this, this);
    m_toolBar = new ToolBar(this, this);
    // The button's constructor reads the room id, view context and editor back from this pane, so
    // all three must be set by now.
    m_sendTextMessageButton = new SendTextMessageButton(this, this);
    m_sendTextMessageButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_exitEditModeButton = new ExitEditModeButton(this, this);
    m_exitEditModeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // setMode() shows it for the length of an edit.
    m_exitEditModeButton->hide();
    // Focus given to the pane lands in the editor; the setFocus() calls below rely on this.
    setFocusProxy(m_textMessageEditor);
    // Before the editor is watched: a draft brought back is no typing.
    const QString draft = viewContext->draft(roomId);
    if (!draft.isEmpty())
        m_textMessageEditor->setText(draft);
    // A pane made again while one of its room's messages is edited goes on
    // with the edit as the operator left it.
    const CurrentTextMessageEdit edit = viewContext->currentTextMessageEdit();
    if (!edit.isNull() && edit.roomId() == roomId) {
        const QString editedText = viewContext->currentTextMessageEditText();
        // Runs after the draft is back in the editor, so that setMode() saves that draft and can
        // restore it when the edit ends.
        setMode(Edit);
        // setMode() stays in Normal when the room or message can't be found; the unfinished edit
        // text must then not replace the draft.
        if (m_mode == Edit && !editedText.isEmpty())
            m_textMessageEditor->setText(editedText);
    }

    connect(m_textMessageEditor, &TextMessageEditor::textChanged, this, [this] {
        // Kept outside the pane, which goes when its room leaves the model or
        // its views are let go.
        if (m_mode == Normal)
            m_viewContext->setDraft(m_roomId, m_textMessageEditor->messageText());
        else
            m_viewContext->setCurrentTextMessageEditText(m_textMessageEditor->messageText());
        m_viewContext->controller()->notifyTyping(m_roomId);
    });
    connect(m_textMessageEditor, &TextMessageEditor::sendOrUpdateMessage, this,
            &InputPaneImpl::onSendOrUpdateMessage);
    connect(m_sendTextMessageButton, &QAbstractButton::clicked, this,
            [this] { onSendOrUpdateMessage(m_textMessageEditor->messageText()); });
    // Only the shared edit is reset here; the pane leaves Edit mode through
    // currentTextMessageEditChanged.
    connect(m_exitEditModeButton, &QAbstractButton::clicked, this,
            [this] { m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit()); });
    connect(m_textMessageEditor, &TextMessageEditor::sendFiles, this,
            [this](const QStringList& filePathNames) {
                emit m_viewContext->sendFilesToRoomRequested(m_roomId, filePathNames);
            });
    connect(m_textMessageEditor, &TextMessageEditor::sendImage, this, [this](const QImage& image) {
        emit m_viewContext->sendImageToRoomRequested(m_roomId, image);
    });
    viewContext->modelEventRouter()->followRoom(
        roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(viewContext, &ViewContext::currentTextMessageEditChanged, this,
            &InputPaneImpl::onCurrentTextMessageEditChanged);
    // The editor sends Esc only while it has the focus; a shortcut of the pane
    // beside it would make the key ambiguous.
    connect(m_textMessageEditor, &TextMessageEditor::cancelTextMessageEditingRequested, this,
            &InputPaneImpl::onCancelEditRequested);
    layOut();
}

InputPaneImpl::~InputPaneImpl() = default;

void InputPaneImpl::insertText(const QString& text)
{
    m_textMessageEditor->insertText(text);
}

void InputPaneImpl::showEvent(QShowEvent* event)
{
    InputPane::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void InputPaneImpl::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->isDark() ? palette->bg(1) : palette->bg(0));
    ImageUtil::drawFrameSides(palette->border(), Qt::TopEdge, &painter);
}

void InputPaneImpl::onSendOrUpdateMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    Room* room = findRoomOrLog(m_viewContext, m_roomId);
    if (!room)
        return;
    Controller* controller = m_viewContext->controller();
    if (m_mode == Normal) {
        // The call is accepted before the text goes out, so the commands reach the controller in
        // that order.
        if (room->status() != RoomStatus::Regular)
            controller->acceptVisitorCall(m_roomId);
        // Cleared first: the controller's reports may reach this pane again.
        m_textMessageEditor->clear();
        // An invitation's text comes back in another room.
        if (!room->isProactive())
            m_viewContext->waitingTexts()->add(m_roomId, text);
        controller->sendTextMessageToChatServer(text, m_roomId);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // A copy, so the ids remain usable after the shared edit is reset below.
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit();
    if (edit.isNull())
        return;
    // Cleared before the edit ends: ending it puts the saved draft back into the editor, and a
    // later clear would wipe that draft.
    m_textMessageEditor->clear();
    controller->sendEditTextMessageCommandToChatServer(text, edit.roomId(), edit.textMessageId());
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    setFocus(Qt::OtherFocusReason);
}

void InputPaneImpl::onCancelEditRequested()
{
    // Another room's edit is not this editor's to cancel.
    if (m_mode == Edit)
        m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
}

void InputPaneImpl::onModelEvent(const ModelEvent& event)
{
    // The type is tested first because the cast is valid for this one event type; the room id is
    // read only after that.
    if (event.type() != ModelEventType::AcceptVisitorCallCommandSent ||
        static_cast<const AcceptVisitorCallCommandSentModelEvent&>(event).roomId() != m_roomId)
        return;
    // A pane whose room isn't the current one leaves the focus where it is.
    if (m_viewContext->currentRoomId() == m_roomId && !isHidden())
        setFocus(Qt::OtherFocusReason);
}

// Reacts when the edit that begins or the one that ends belongs to this room; changes between
// other rooms' edits leave the editor alone.
void InputPaneImpl::onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                                    const CurrentTextMessageEdit& old)
{
    const bool isMine = !current.isNull() && current.roomId() == m_roomId;
    if (!isMine && (old.isNull() || old.roomId() != m_roomId))
        return;
    // Passing through Normal matters when the edit moves from one message to another in this room.
    // Going from message 7 to 9, a direct setMode(Edit) would return at once as the mode is
    // unchanged. This way the draft is restored first and then saved again, and message 9 is
    // loaded.
    setMode(Normal);
    if (isMine)
        setMode(Edit);
}

// Entering Edit puts the draft aside and loads the message named by the view context's current
// edit; returning to Normal reverses this. If the edit, room or message is missing, the pane stays
// in Normal with its text untouched.
void InputPaneImpl::setMode(Mode mode)
{
    // Repeating a mode must do nothing: a second Edit would save the edited text over the draft,
    // and a second Normal would restore an empty state over what is typed.
    if (mode == m_mode)
        return;
    if (mode == Normal) {
        // Set before the text is restored, so that the textChanged handler files it as the room's
        // draft and not as edit text.
        m_mode = Normal;
        m_textMessageEditor->restoreState(m_draft);
        m_draft = TextMessageEditorState();
        m_sendTextMessageButton->setIcon(Icons::send());
        m_exitEditModeButton->hide();
        return;
    }
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit();
    if (edit.isNull())
        return;
    Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room)
        return;
    const TextMessage message = room->textMessagePool()->findTextMessageById(edit.textMessageId());
    if (message.isNull())
        return;
    // Changed after the last early return and before setText(), so that the textChanged handler
    // doesn't store the message's text as the room's draft.
    m_mode = Edit;
    // Has to precede setText(), which replaces what the operator had typed.
    m_draft = m_textMessageEditor->saveState();
    m_textMessageEditor->setText(message.text());
    m_sendTextMessageButton->setIcon(Glyphs::circleCheckMark());
    m_exitEditModeButton->show();
    m_textMessageEditor->setFocus(Qt::OtherFocusReason);
}

// Places the tool bar above a row with the editor and a column of buttons. The editor and its row
// have the stretch, so they take the spare space.
void InputPaneImpl::layOut()
{
    const DpiInfo dpi(this);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // While hidden, this button takes no room in the column, and the send button moves up to the
    // top.
    column->addWidget(m_exitEditModeButton, 0, Qt::AlignCenter);
    column->addWidget(m_sendTextMessageButton, 0, Qt::AlignCenter);
    column->addStretch(1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(dpi.scaled(6));
    m_textMessageEditor->setSizePolicy(QSizePolicy::MinimumExpanding,
                                       QSizePolicy::MinimumExpanding);
    row->addWidget(m_textMessageEditor, 1);
    row->addSpacing(dpi.scaled(6));
    row->addLayout(column);
    row->addSpacing(dpi.scaled(6));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_toolBar);
    outer->addLayout(row, 1);
}

} // namespace input_pane_impl
