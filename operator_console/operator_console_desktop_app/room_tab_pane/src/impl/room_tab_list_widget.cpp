#include "impl/room_tab_list_widget.h"

#include "impl/room_tab.h"
#include "impl/room_tab_event_util.h"

#include "model.h"
#include "model_event.h"
#include "profile.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include <QVBoxLayout>

#include <algorithm>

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
    // The list grows with its tabs before it lays them out: fitted into the
    // old height for a moment, every tab would be squeezed and laid out
    // again for each room that comes.
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
    const bool atTheTop = newIncomingMessagesAtTheTop();
    for (const Room* room : viewContext->model()->roomPool()->roomsByRelationType(relationType)) {
        const RoomTabOrderKey key = roomTabOrderKey(viewContext, room, atTheTop);
        insertTab(key, new RoomTab(room->roomId(), viewContext, this));
    }
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabListWidget::onModelEvent);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &RoomTabListWidget::onProfileUpdated);
}

RoomTab* RoomTabListWidget::tabOf(qint64 roomId) const
{
    const auto it = m_keyByRoomId.constFind(roomId);
    return it == m_keyByRoomId.cend() ? nullptr : m_entries.at(indexOf(*it)).tab;
}

QList<RoomTab*> RoomTabListWidget::tabs() const
{
    QList<RoomTab*> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.tab);
    return result;
}

bool RoomTabListWidget::newIncomingMessagesAtTheTop() const
{
    return RoomTabPaneConfig::getFrom(m_viewContext->profile())
        .m_showChatRoomsWithNewIncomingMessagesAtTheTop;
}

void RoomTabListWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
    case ModelEventType::RoomRelationTypeChanged:
    case ModelEventType::RoomStatusChanged:
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TextMessageDeleted:
        updateRoom(roomIdOfModelEvent(event));
        break;
    case ModelEventType::IsOperatorConsoleStateLoadedUpdated:
        // Which messages are the operator's own may have changed with the login.
        if (newIncomingMessagesAtTheTop())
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

void RoomTabListWidget::updateRoom(qint64 roomId)
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(roomId);
    const bool listed = room && room->relationType() == m_relationType;
    const auto it = m_keyByRoomId.constFind(roomId);
    if (it == m_keyByRoomId.cend() && !listed)
        return;
    if (!listed) {
        RoomTab* tab = takeTab(roomId);
        tab->hide();
        // The tab's own leave button may have started this.
        tab->deleteLater();
        return;
    }
    const RoomTabOrderKey key = roomTabOrderKey(m_viewContext, room, newIncomingMessagesAtTheTop());
    if (it == m_keyByRoomId.cend()) {
        insertTab(key, new RoomTab(roomId, m_viewContext, this));
        return;
    }
    if (*it != key)
        insertTab(key, takeTab(roomId));
}

qsizetype RoomTabListWidget::indexOf(const RoomTabOrderKey& key) const
{
    return std::lower_bound(
               m_entries.cbegin(), m_entries.cend(), key,
               [](const Entry& entry, const RoomTabOrderKey& k) { return entry.key < k; }) -
           m_entries.cbegin();
}

void RoomTabListWidget::insertTab(const RoomTabOrderKey& key, RoomTab* tab)
{
    const qsizetype index = indexOf(key);
    m_entries.insert(index, {key, tab});
    m_keyByRoomId.insert(tab->roomId(), key);
    m_layout->insertWidget(int(index), tab);
}

RoomTab* RoomTabListWidget::takeTab(qint64 roomId)
{
    const qsizetype index = indexOf(m_keyByRoomId.take(roomId));
    RoomTab* tab = m_entries.takeAt(index).tab;
    delete m_layout->takeAt(int(index));
    return tab;
}

void RoomTabListWidget::reorder()
{
    const RoomPool* pool = m_viewContext->model()->roomPool();
    const bool atTheTop = newIncomingMessagesAtTheTop();
    for (Entry& entry : m_entries) {
        if (const Room* room = pool->findRoomById(entry.tab->roomId()))
            entry.key = roomTabOrderKey(m_viewContext, room, atTheTop);
        m_keyByRoomId.insert(entry.tab->roomId(), entry.key);
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        RoomTab* tab = m_entries.at(i).tab;
        if (m_layout->itemAt(int(i))->widget() == tab)
            continue;
        delete m_layout->takeAt(m_layout->indexOf(tab));
        m_layout->insertWidget(int(i), tab);
    }
}

} // namespace room_tab_pane_impl
