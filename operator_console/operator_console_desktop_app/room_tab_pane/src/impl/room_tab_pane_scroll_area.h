#pragma once

#include <QScrollArea>

namespace room_tab_pane_impl {

// A frameless, see-through vertical scroller around a room list.
class RoomTabPaneScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Takes the scrolled widget over.
    RoomTabPaneScrollArea(QWidget* scrolledWidget, QWidget* parent);
};

} // namespace room_tab_pane_impl
