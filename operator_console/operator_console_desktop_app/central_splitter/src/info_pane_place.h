#pragma once

#include "pane_place.h"

// The place of the info pane (operators, visitors, map, events): full size in
// the central widget, or under the rooms in split mode. It keeps what was asked
// of the pane, so the pane put here can show it.
class InfoPanePlace : public PanePlace
{
    Q_OBJECT

public:
    using PanePlace::PanePlace;

    // Pages 0 operators, 1 visitors, 2 map, 3 events.
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    // The pane's own tab bar, shown in split mode.
    bool isTabBarVisible() const { return m_tabBarVisible; }
    void setTabBarVisible(bool visible);

signals:
    void currentIndexRequested(int index);
    void tabBarVisibleRequested(bool visible);

private:
    int m_currentIndex = 0;
    bool m_tabBarVisible = false;
};
