/*
 * Copies the operator's permission to accept chats automatically from the model into the profile's
 * room tab settings, once at construction and again on each permissions event. The model wins over
 * the stored value.
 */
#include "impl/my_operator_permissions_watcher.h"

#include "model.h"
#include "model_event.h"
#include "my_operator_permissions.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

namespace main_window_impl {

MyOperatorPermissionsWatcher::MyOperatorPermissionsWatcher(ViewContext* viewContext,
                                                           QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
            sync();
    });
    sync();
}

void MyOperatorPermissionsWatcher::sync()
{
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(m_viewContext->profile());
    const bool allowed = m_viewContext->model()->myOperatorPermissions()->autoAcceptChats();
    // Equal values end here, so an event that leaves this permission unchanged does not write the
    // profile. With true stored and false allowed, false is saved.
    if (config.m_acceptVisitorCallsAutomaticallyEnabled == allowed)
        return;
    config.m_acceptVisitorCallsAutomaticallyEnabled = allowed;
    config.saveTo(m_viewContext->profile());
}

} // namespace main_window_impl
