/*
 * Declares the pane that builds its four views on demand and owns them as child widgets. Views are
 * addressed by index throughout, and views() must list them in that order, because switching,
 * building and layout all rely on it.
 */
#pragma once

#include "info_pane.h"

#include <QPointer>

class EventListView;
class GeoLocationMapView;
class OperatorListView;
class VisitorListView;

namespace info_pane_impl {

class GeoLocationMapViewModelImpl;
class InfoPaneTabBar;

class InfoPaneImpl : public InfoPane
{
    Q_OBJECT

public:
    // Valid indices run from 0 to ViewCount - 1; views() and view() must change together with it.
    static constexpr int ViewCount = 4;

    // `index` -1: the view shown last.
    InfoPaneImpl(ViewContext* viewContext, QWidget* parent, int index = -1);
    ~InfoPaneImpl() override;

    void setTabBarVisible(bool visible) override;
    void setCurrentIndex(int index) override;
    void showVisitorDetails(qlonglong visitorId) override;

    int currentIndex() const { return m_currentIndex; }
    InfoPaneTabBar* tabBar() const { return m_tabBar; }
    // Null until the view is first shown.
    OperatorListView* operatorListView() const { return m_operatorListView; }
    VisitorListView* visitorListView() const { return m_visitorListView; }
    GeoLocationMapView* geoLocationMapView() const { return m_geoLocationMapView; }
    EventListView* eventListView() const { return m_eventListView; }
    // Null until the map is built, since the two are made together.
    GeoLocationMapViewModelImpl* mapViewModel() const { return m_mapViewModel; }
    // In index order, null for a view not built yet.
    QList<QWidget*> views() const;

signals:
    // Emitted once the new view is showing and its index is stored.
    void currentChanged();

public slots:
    void showVisitorInVisitorList(qlonglong visitorId) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The view of that index, built when asked for the first time.
    QWidget* view(int index);
    QRect viewRect() const;
    void layOut();

    ViewContext* m_viewContext;
    // A QPointer, so that it turns null when the bar is deleted.
    QPointer<InfoPaneTabBar> m_tabBar;
    OperatorListView* m_operatorListView = nullptr;
    VisitorListView* m_visitorListView = nullptr;
    GeoLocationMapViewModelImpl* m_mapViewModel = nullptr;
    GeoLocationMapView* m_geoLocationMapView = nullptr;
    EventListView* m_eventListView = nullptr;
    // -1 until the constructor has chosen a view, so that a first switch to 0 is not taken for a
    // repeat.
    int m_currentIndex = -1;
};

} // namespace info_pane_impl
