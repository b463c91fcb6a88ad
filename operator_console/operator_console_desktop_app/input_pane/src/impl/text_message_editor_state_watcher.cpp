#include "impl/text_message_editor_state_watcher.h"

#include "impl/input_pane_impl.h"
#include "impl/input_pane_room.h"

#include "text_message_editor.h"

#include "model.h"
#include "model_event_router.h"
#include "view_context.h"

namespace input_pane_impl {

TextMessageEditorStateWatcher::TextMessageEditorStateWatcher(InputPaneImpl* pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    evaluate();
    pane->viewContext()->modelEventRouter()->followRoom(
        pane->roomId(), this, [this](const ModelEvent& event) { onModelEvent(event); });
}

void TextMessageEditorStateWatcher::onModelEvent(const ModelEvent& event)
{
    if (changesRoomAccess(event, m_pane->roomId()))
        evaluate();
}

void TextMessageEditorStateWatcher::evaluate()
{
    m_pane->textMessageEditor()->setEnabled(
        mayWriteInto(findRoomOrLog(m_pane->viewContext(), m_pane->roomId())));
}

} // namespace input_pane_impl
