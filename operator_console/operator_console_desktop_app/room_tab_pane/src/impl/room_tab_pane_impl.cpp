#include "impl/room_tab_pane_impl.h"

#include "impl/room_tab_list_widget.h"
#include "impl/room_tab_pane_actions.h"
#include "impl/room_tab_pane_scroll_area.h"
#include "impl/room_tabs_splitter.h"

#include "model.h"
#include "model_event.h"
#include "my_operator_permissions.h"
#include "view_context.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabPaneImpl::RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent)
    : RoomTabPane(parent)
    , m_viewContext(viewContext)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    rebuildContent();
    m_actions = new Actions(viewContext, this);
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabPaneImpl::onModelEvent);
}

void RoomTabPaneImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
        rebuildContent();
}

void RoomTabPaneImpl::rebuildContent()
{
    if (m_content) {
        // The new sections read what the old ones leave, so that a fold made
        // since the last save is not undone by a change of permissions.
        if (auto* splitter = qobject_cast<RoomTabsSplitter*>(m_content.data()))
            splitter->saveState();
        m_layout->removeWidget(m_content);
        m_content->hide();
        // Deleted later: one of its widgets may be on the call stack below.
        m_content->deleteLater();
    }
    if (m_viewContext->model()->myOperatorPermissions()->monitorChats()) {
        m_content = new RoomTabsSplitter(m_viewContext, this);
    } else {
        auto* list = new RoomTabListWidget(m_viewContext, RoomRelationType::Talker, nullptr);
        m_content = new RoomTabPaneScrollArea(list, this);
    }
    m_layout->addWidget(m_content, 0);
    // Shown with the pane at once, not on the next turn of the event loop.
    m_content->show();
}

} // namespace room_tab_pane_impl
