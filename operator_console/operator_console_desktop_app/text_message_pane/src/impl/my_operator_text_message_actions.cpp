/*
 * Provides the menu entries that edit or delete one message, known here only by its room id and
 * message id. The shared base keeps the ids and the view context; each derived constructor
 * connects its click and then starts watching permissions, which sets the first state and
 * refreshes it later. Editing hands the ids to the view context, deleting opens a confirm dialog.
 * A disabled entry carries the reason as its tool tip.
 */
#include "impl/my_operator_text_message_actions.h"

#include "impl/text_message_delete_confirm_dialog.h"
#include "text_message_pane_texts.h"

#include "current_text_message_edit.h"
#include "main_window.h"
#include "model.h"
#include "model_event.h"
#include "model_event_type.h"
#include "my_operator_permissions.h"
#include "view_context.h"
#include "view_context_texts.h"

#include "icons/glyphs.h"
#include "tool_widget/tool_widget.h"

namespace text_message_pane_impl {

MyOperatorTextMessageAction::MyOperatorTextMessageAction(const SvgIcon& icon, const QString& text,
                                                         ViewContext* viewContext, qint64 roomId,
                                                         qint64 textMessageId, QObject* parent)
    : MAction(icon, text, parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{}

void MyOperatorTextMessageAction::watchPermissions()
{
    // This must not run from the base constructor: updateState is still pure virtual there. The
    // call sets the state at once, since the signal below reports later changes only.
    updateState();
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
            updateState();
    });
}

MyOperatorTextMessageEditAction::MyOperatorTextMessageEditAction(ViewContext* viewContext,
                                                                 qint64 roomId,
                                                                 qint64 textMessageId,
                                                                 QObject* parent)
    : MyOperatorTextMessageAction(Glyphs::textEdit(), TextMessagePaneTexts::editMessage(),
                                  viewContext, roomId, textMessageId, parent)
{
    // Only the two ids are passed on, and the permission is not asked again at the click: the
    // disabled state is what holds the entry back.
    connect(this, &QAction::triggered, this, [this] {
        m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit(m_roomId, m_textMessageId));
    });
    watchPermissions();
}

void MyOperatorTextMessageEditAction::updateState()
{
    const CanEditTextMessageResult result =
        m_viewContext->canEditTextMessage(m_roomId, m_textMessageId);
    setEnabled(result.allowed);
    // With an empty tool tip QAction falls back to its own text, so a reason set earlier does not
    // linger once editing is allowed.
    setToolTip(result.allowed ? QString() : result.reason);
}

MyOperatorTextMessageDeleteAction::MyOperatorTextMessageDeleteAction(ViewContext* viewContext,
                                                                     qint64 roomId,
                                                                     qint64 textMessageId,
                                                                     QObject* parent)
    : MyOperatorTextMessageAction(Glyphs::trashCan(), TextMessagePaneTexts::deleteThisMessage(),
                                  viewContext, roomId, textMessageId, parent)
{
    connect(this, &QAction::triggered, this, [this] {
        // The click deletes nothing by itself. The dialog gets the ids and the main window, not
        // this action.
        QWidget* window = m_viewContext->mainWindow();
        auto* dialog =
            new TextMessageDeleteConfirmDialog(m_viewContext, m_roomId, m_textMessageId, window);
        ToolWidget::open(dialog, window);
    });
    watchPermissions();
}

void MyOperatorTextMessageDeleteAction::updateState()
{
    // Unlike editing, this depends on the operator's permission alone; neither the room nor the
    // message is looked at.
    const bool allowed = m_viewContext->model()->myOperatorPermissions()->deleteMessages();
    setEnabled(allowed);
    setToolTip(allowed ? QString() : ViewContextTexts::optionDisabledForYou());
}

} // namespace text_message_pane_impl
