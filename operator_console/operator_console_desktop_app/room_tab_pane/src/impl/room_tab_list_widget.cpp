/*
 * Keeps a sorted list of room tabs in step with the model while touching as few widgets as
 * possible. Three structures describe the same tabs and must change together: the sorted entries,
 * the key stored for each room, and the chunks whose layouts hold the widgets. A model event leads
 * to updateRoom(), which compares the room's present state with its stored key and then inserts,
 * moves or drops one tab. A changed ordering switch or a login change can shift many keys at once,
 * so those go to reorder() instead.
 */
#include "impl/room_tab_list_widget.h"

#include "impl/room_tab.h"
#include "impl/room_tab_chunk.h"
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

namespace {

// Tabs a chunk gets before a new one starts; a chunk grown to twice as many
// splits in two.
constexpr int tabsPerChunk = 64;

// Still right after takeTab(), which removes the tab from the layout but not from its parent. The
// cast relies on tabs being created in, and moved between, chunks only.
RoomTabChunk* chunkOf(const RoomTab* tab)
{
    return static_cast<RoomTabChunk*>(tab->parentWidget());
}

} // namespace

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
    QList<std::pair<RoomTabOrderKey, qint64>> rooms;
    for (const Room* room : viewContext->model()->roomPool()->roomsByRelationType(relationType))
        rooms.append({roomTabOrderKey(viewContext, room, atTheTop), room->roomId()});
    // In order, each tab lands at the end: the chunks fill one after another.
    std::sort(rooms.begin(), rooms.end());
    // With 150 rooms this gives chunks of 64, 64 and 22 tabs, and none is ever split on the way.
    for (const auto& [key, roomId] : rooms)
        insertTab(roomId, key, nullptr);
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabListWidget::onModelEvent);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &RoomTabListWidget::onProfileUpdated);
}

// Goes from room id to key by hash, then from key to position by binary search. This works only
// while the stored key equals the one in the room's entry.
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

// Looks at the room as it is now, not at the kind of event, so a created, deleted or transferred
// room takes the same path. A room that is neither listed nor wanted, or whose key is unchanged,
// costs no layout work.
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
        dropChunkIfEmpty(chunkOf(tab));
        return;
    }
    const RoomTabOrderKey key = roomTabOrderKey(m_viewContext, room, newIncomingMessagesAtTheTop());
    if (it == m_keyByRoomId.cend()) {
        insertTab(roomId, key, nullptr);
        return;
    }
    if (*it == key)
        return;
    // The old entry goes first, so that the new index is counted without it. The old chunk is
    // dropped only after the insertion: until then it is still the tab's parent, and the tab may
    // well land in it again.
    RoomTab* tab = takeTab(roomId);
    RoomTabChunk* oldChunk = chunkOf(tab);
    insertTab(roomId, key, tab);
    dropChunkIfEmpty(oldChunk);
}

// The first place whose key is not less than the given one: the tab's own place for a stored key,
// the insertion place for a new one. It needs sorted entries and a different key for each room.
qsizetype RoomTabListWidget::indexOf(const RoomTabOrderKey& key) const
{
    return std::lower_bound(
               m_entries.cbegin(), m_entries.cend(), key,
               [](const Entry& entry, const RoomTabOrderKey& k) { return entry.key < k; }) -
           m_entries.cbegin();
}

void RoomTabListWidget::insertTab(qint64 roomId, const RoomTabOrderKey& key, RoomTab* tab)
{
    const qsizetype index = indexOf(key);
    int indexInChunk = 0;
    RoomTabChunk* chunk = chunkFor(index, &indexInChunk);
    if (!tab)
        tab = new RoomTab(roomId, m_viewContext, chunk);
    m_entries.insert(index, {key, tab});
    m_keyByRoomId.insert(roomId, key);
    chunk->insertTab(indexInChunk, tab);
    // The 129th tab triggers the split: 64 stay and 65 go to the new chunk. Splitting this late
    // leaves both halves room to grow before the next split.
    if (chunk->count() > 2 * tabsPerChunk)
        splitChunk(m_chunks.indexOf(chunk));
}

// Needs a room that has a tab. The stored key is removed along with the entry, so the caller must
// either insert the tab again or get rid of it.
RoomTab* RoomTabListWidget::takeTab(qint64 roomId)
{
    const qsizetype index = indexOf(m_keyByRoomId.take(roomId));
    RoomTab* tab = m_entries.takeAt(index).tab;
    chunkOf(tab)->removeTab(tab);
    return tab;
}

RoomTabChunk* RoomTabListWidget::chunkFor(qsizetype index, int* indexInChunk)
{
    qsizetype chunkIndex = 0;
    qsizetype start = 0;
    // An index on the border of two chunks stays with the earlier one. With chunks of 40 and 10
    // tabs, index 40 goes to the end of the first; with 64 and 10, index 64 moves on to the start
    // of the second.
    while (chunkIndex < m_chunks.size() && index > start + m_chunks.at(chunkIndex)->count()) {
        start += m_chunks.at(chunkIndex)->count();
        ++chunkIndex;
    }
    // At the end of a full chunk: the start of the next one.
    if (chunkIndex < m_chunks.size() && index - start == m_chunks.at(chunkIndex)->count() &&
        m_chunks.at(chunkIndex)->count() >= tabsPerChunk) {
        start = index;
        ++chunkIndex;
    }
    if (chunkIndex == m_chunks.size())
        insertChunk(chunkIndex);
    *indexInChunk = int(index - start);
    return m_chunks.at(chunkIndex);
}

RoomTabChunk* RoomTabListWidget::insertChunk(qsizetype chunkIndex)
{
    auto* chunk = new RoomTabChunk(this);
    m_chunks.insert(chunkIndex, chunk);
    m_layout->insertWidget(int(chunkIndex), chunk);
    chunk->show();
    return chunk;
}

void RoomTabListWidget::splitChunk(qsizetype chunkIndex)
{
    RoomTabChunk* chunk = m_chunks.at(chunkIndex);
    RoomTabChunk* next = insertChunk(chunkIndex + 1);
    // Each removal shifts the rest down, so the next tab to move is again at index 64. Appending
    // them one by one keeps their order.
    while (chunk->count() > tabsPerChunk) {
        RoomTab* tab = chunk->tabAt(tabsPerChunk);
        chunk->removeTab(tab);
        next->insertTab(next->count(), tab);
    }
}

void RoomTabListWidget::dropChunkIfEmpty(RoomTabChunk* chunk)
{
    if (chunk->count() > 0)
        return;
    // Chunk list and layout lose the chunk together, because insertChunk() uses one index for
    // both.
    m_chunks.removeOne(chunk);
    m_layout->removeWidget(chunk);
    chunk->hide();
    // It may still hold the tab that started this.
    chunk->deleteLater();
}

void RoomTabListWidget::reorder()
{
    const RoomPool* pool = m_viewContext->model()->roomPool();
    const bool atTheTop = newIncomingMessagesAtTheTop();
    for (Entry& entry : m_entries) {
        // A room no longer in the pool keeps its old key. Until the sort below, keys and positions
        // do not match, so indexOf() must not be used in between.
        if (const Room* room = pool->findRoomById(entry.tab->roomId()))
            entry.key = roomTabOrderKey(m_viewContext, room, atTheTop);
        m_keyByRoomId.insert(entry.tab->roomId(), entry.key);
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Deal the tabs out again, each chunk keeping its number of tabs: every
    // place before the one being filled is final, so the tab due there lies
    // at it or after it.
    QList<int> counts;
    // Counted beforehand, since moving tabs between chunks changes the counts during the loop.
    for (const RoomTabChunk* chunk : std::as_const(m_chunks))
        counts.append(chunk->count());
    qsizetype next = 0;
    for (qsizetype c = 0; c < m_chunks.size(); ++c) {
        RoomTabChunk* chunk = m_chunks.at(c);
        for (int i = 0; i < counts.at(c); ++i, ++next) {
            RoomTab* tab = m_entries.at(next).tab;
            if (chunk->tabAt(i) == tab)
                continue;
            // Example: chunks [A, B] and [C, D] with the new order C, A, B, D. C moves to the
            // front, giving [C, A, B] and [D]; A is in place; B then moves to the second chunk,
            // giving [C, A] and [B, D]. Each chunk ends with as many tabs as before, so none needs
            // to be split or dropped.
            chunkOf(tab)->removeTab(tab);
            chunk->insertTab(i, tab);
        }
    }
}

} // namespace room_tab_pane_impl
