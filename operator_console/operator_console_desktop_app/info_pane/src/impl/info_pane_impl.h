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
    static constexpr int ViewCount = 4;

    InfoPaneImpl(ViewContext* viewContext, QWidget* parent);
    ~InfoPaneImpl() override;

    void setTabBarVisible(bool visible) override;
    void setCurrentIndex(int index) override;
    void showVisitorDetails(qlonglong visitorId) override;

    int currentIndex() const { return m_currentIndex; }
    InfoPaneTabBar* tabBar() const { return m_tabBar; }
    OperatorListView* operatorListView() const { return m_operatorListView; }
    VisitorListView* visitorListView() const { return m_visitorListView; }
    GeoLocationMapView* geoLocationMapView() const { return m_geoLocationMapView; }
    EventListView* eventListView() const { return m_eventListView; }
    GeoLocationMapViewModelImpl* mapViewModel() const { return m_mapViewModel; }
    // In index order.
    QList<QWidget*> views() const;

signals:
    void currentChanged();

public slots:
    void showVisitorInVisitorList(qlonglong visitorId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    ViewContext* m_viewContext;
    QPointer<InfoPaneTabBar> m_tabBar;
    OperatorListView* m_operatorListView;
    VisitorListView* m_visitorListView;
    GeoLocationMapViewModelImpl* m_mapViewModel;
    GeoLocationMapView* m_geoLocationMapView;
    EventListView* m_eventListView;
    int m_currentIndex = -1;
};

} // namespace info_pane_impl
