#include "impl/room_tab_list_widget.h"

#include "impl/room_tab.h"
#include "impl/room_tab_event_util.h"
#include "impl/room_tabs_ordering.h"

#include "model.h"
#include "model_event.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabListWidget::RoomTabListWidget(ViewContext* viewContext, RoomRelationType relationType,
                                     QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_relationType(relationType)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    rebuild();
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabListWidget::onModelEvent);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &RoomTabListWidget::onProfileUpdated);
}

RoomTab* RoomTabListWidget::tabOf(qint64 roomId) const
{
    return m_tabs.value(roomId);
}

QList<RoomTab*> RoomTabListWidget::tabs() const
{
    QList<RoomTab*> result;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto* tab = qobject_cast<RoomTab*>(m_layout->itemAt(i)->widget()))
            result.append(tab);
    }
    return result;
}

void RoomTabListWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
    case ModelEventType::RoomRelationTypeChanged:
        rebuild();
        break;
    case ModelEventType::RoomStatusChanged:
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TextMessageDeleted:
        reorder();
        break;
    default:
        break;
    }
}

void RoomTabListWidget::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (roomTabPaneSwitchChanged(
            event, &RoomTabPaneConfig::m_showChatRoomsWithNewIncomingMessagesAtTheTop))
        reorder();
}

void RoomTabListWidget::rebuild()
{
    const RoomPool* pool = m_viewContext->model()->roomPool();
    for (auto it = m_tabs.begin(); it != m_tabs.end();) {
        RoomTab* tab = it.value();
        const Room* room = pool->findRoomById(it.key());
        if (tab && room && room->relationType() == m_relationType) {
            ++it;
            continue;
        }
        if (tab) {
            m_layout->removeWidget(tab);
            tab->hide();
            // The tab's own leave button may have started this.
            tab->deleteLater();
        }
        it = m_tabs.erase(it);
    }
    for (const Room* room : pool->roomsByRelationType(m_relationType)) {
        if (m_tabs.contains(room->roomId()))
            continue;
        auto* tab = new RoomTab(room->roomId(), m_viewContext, this);
        m_tabs.insert(room->roomId(), tab);
        m_layout->insertWidget(0, tab);
    }
    reorder();
}

void RoomTabListWidget::reorder()
{
    QList<Room*> rooms = m_viewContext->model()->roomPool()->roomsByRelationType(m_relationType);
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile())
            .m_showChatRoomsWithNewIncomingMessagesAtTheTop)
        rooms = sortRoomsWithNewIncomingMessagesAtTheTop(m_viewContext, rooms);
    int index = 0;
    for (const Room* room : std::as_const(rooms)) {
        RoomTab* tab = m_tabs.value(room->roomId());
        if (!tab)
            continue;
        // Looked up by position: a search for each tab would cost the square
        // of the rooms on every message.
        const QLayoutItem* item = m_layout->itemAt(index);
        if (!item || item->widget() != tab) {
            m_layout->removeWidget(tab);
            m_layout->insertWidget(index, tab);
        }
        ++index;
    }
}

} // namespace room_tab_pane_impl
