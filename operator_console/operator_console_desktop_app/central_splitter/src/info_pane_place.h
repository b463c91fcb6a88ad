#pragma once

#include "pane_place.h"

#include <QPointer>

class InfoPane;
class ViewContext;

// The place of the info pane (operators, visitors, map, events): full size in
// the central widget, or under the rooms in split mode. It keeps what was asked
// of the pane and passes it on to the info pane it makes for the profile.
class InfoPanePlace : public PanePlace
{
    Q_OBJECT

public:
    InfoPanePlace(ViewContext* context, QWidget* parent);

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
    // Null once another pane was put here.
    QPointer<InfoPane> m_infoPane;
};
