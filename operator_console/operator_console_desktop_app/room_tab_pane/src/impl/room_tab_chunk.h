#pragma once

#include <QWidget>

class QVBoxLayout;

namespace room_tab_pane_impl {

class RoomTab;

// A run of consecutive tabs of a room list, laid out by a layout of its own:
// a tab that comes, goes or moves lays out its chunk and the list's few
// chunks, not every tab of the list.
class RoomTabChunk : public QWidget
{
    Q_OBJECT

public:
    explicit RoomTabChunk(QWidget* list);

    int count() const;
    // Null past the end.
    RoomTab* tabAt(int index) const;
    int indexOf(const RoomTab* tab) const;
    // Takes the tab over from another chunk, keeping it shown and focused.
    void insertTab(int index, RoomTab* tab);
    void removeTab(RoomTab* tab);

private:
    void settle();

    QVBoxLayout* m_layout;
};

} // namespace room_tab_pane_impl
