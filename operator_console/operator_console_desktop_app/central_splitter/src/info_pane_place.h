#pragma once

#include "pane_place.h"

#include <QPointer>

class InfoPane;
class ViewContext;

// The place of the info pane (operators, visitors, map, events): full size in
// the central widget, or under the rooms in split mode. It keeps what was asked
// of the pane and passes it on to the info pane it makes for the profile when
// it first shows or a visitor is to be shown in it.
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

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void currentIndexRequested(int index);
    void tabBarVisibleRequested(bool visible);

private:
    // `index` -1: the view the pane showed last.
    void makeInfoPane(int index);
    void showVisitorInVisitorList(qlonglong visitorId);

    ViewContext* m_context;
    int m_currentIndex = 0;
    bool m_currentIndexSet = false;
    bool m_infoPaneMade = false;
    bool m_tabBarVisible = false;
    // Null once another pane was put here.
    QPointer<InfoPane> m_infoPane;
};
