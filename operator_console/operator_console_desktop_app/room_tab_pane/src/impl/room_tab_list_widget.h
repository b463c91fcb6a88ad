#pragma once

#include "impl/room_tabs_ordering.h"
#include "room_relation_type.h"

#include <QHash>
#include <QList>
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class QVBoxLayout;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTab;
class RoomTabChunk;

// One tab per room of one relation, top to bottom in the pool's order or, by
// the profile's choice, with calls and the latest incoming messages first.
// The tabs stay sorted by their order keys: an event of one room moves,
// adds or drops that room's tab alone, found by binary search. They lie in
// chunks of consecutive tabs, so that a new tab lays out its chunk and the
// chunks, not the whole list.
class RoomTabListWidget : public QWidget
{
    Q_OBJECT

public:
    RoomTabListWidget(ViewContext* viewContext, RoomRelationType relationType, QWidget* parent);

    RoomRelationType relationType() const { return m_relationType; }
    // Null when the room has no tab here.
    RoomTab* tabOf(qint64 roomId) const;
    // In the order on screen.
    QList<RoomTab*> tabs() const;

    // Works out every tab's place again; public for the benchmark.
    void reorder();

private slots:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    struct Entry
    {
        RoomTabOrderKey key;
        RoomTab* tab;
    };

    bool newIncomingMessagesAtTheTop() const;
    // Adds, moves or drops the room's tab as the room now is.
    void updateRoom(qint64 roomId);
    qsizetype indexOf(const RoomTabOrderKey& key) const;
    // A new tab for the room when `tab` is null.
    void insertTab(qint64 roomId, const RoomTabOrderKey& key, RoomTab* tab);
    // Leaves the tab in its chunk, out of the chunk's layout.
    RoomTab* takeTab(qint64 roomId);
    // The chunk that takes a tab at `index` of the list, and where in it.
    RoomTabChunk* chunkFor(qsizetype index, int* indexInChunk);
    RoomTabChunk* insertChunk(qsizetype chunkIndex);
    void splitChunk(qsizetype chunkIndex);
    void dropChunkIfEmpty(RoomTabChunk* chunk);

    ViewContext* m_viewContext;
    RoomRelationType m_relationType;
    // Of the chunks.
    QVBoxLayout* m_layout;
    // In the layout's order.
    QList<RoomTabChunk*> m_chunks;
    // In the order on screen, which is the keys' order.
    QList<Entry> m_entries;
    QHash<qint64, RoomTabOrderKey> m_keyByRoomId;
};

} // namespace room_tab_pane_impl
