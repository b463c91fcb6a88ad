#include "impl/info_pane_impl.h"

#include "impl/geo_location_map_view_model_impl.h"
#include "impl/info_pane_tab_bar.h"
#include "impl/visitor_monitoring_adjuster.h"

#include "event_list_view.h"
#include "geo_location_map_view.h"
#include "operator_list_view.h"
#include "visitor_list_view.h"

#include "profile.h"
#include "view_context.h"

#include "ui_prefs/ui_prefs.h"

#include <QDebug>

namespace info_pane_impl {

namespace {

UiPrefs indexPrefs(const ViewContext* viewContext)
{
    return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("InfoPane"));
}

const QString currentIndexKey = QStringLiteral("CurrentIndex");

} // namespace

InfoPaneImpl::InfoPaneImpl(ViewContext* viewContext, QWidget* parent)
    : InfoPane(parent)
    , m_viewContext(viewContext)
{
    setAutoFillBackground(true);
    m_operatorListView = OperatorListView::create(viewContext, this);
    m_visitorListView = VisitorListView::create(viewContext, this);
    m_mapViewModel = new GeoLocationMapViewModelImpl(viewContext, this);
    m_geoLocationMapView = GeoLocationMapView::create(viewContext->profile(), m_mapViewModel, this);

    VisitorMonitoringAdjuster* adjuster =
        VisitorMonitoringAdjuster::getOrCreateInstance(viewContext->model());
    adjuster->addWatchedWidget(m_visitorListView);
    adjuster->addWatchedWidget(m_geoLocationMapView);

    m_eventListView = EventListView::create(viewContext->profile(), viewContext->model(), this);
    connect(viewContext, &ViewContext::showVisitorInVisitorListRequested, this,
            &InfoPaneImpl::showVisitorInVisitorList);

    const int storedIndex = indexPrefs(viewContext).intValue(currentIndexKey, 0);
    if (storedIndex < 0 || storedIndex >= ViewCount) {
        // Damaged settings: logged by setCurrentIndex, and the first view
        // shows rather than none.
        setCurrentIndex(storedIndex);
        setCurrentIndex(0);
    } else {
        setCurrentIndex(storedIndex);
    }
}

InfoPaneImpl::~InfoPaneImpl()
{
    // The map reads its view model until it is gone.
    delete m_eventListView;
    delete m_geoLocationMapView;
    delete m_visitorListView;
    delete m_operatorListView;
    delete m_tabBar;
}

QList<QWidget*> InfoPaneImpl::views() const
{
    return {m_operatorListView, m_visitorListView, m_geoLocationMapView, m_eventListView};
}

void InfoPaneImpl::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    if (index < 0 || index >= ViewCount) {
        qCritical() << "Invalid index:" << index;
        return;
    }
    m_currentIndex = index;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    const QList<QWidget*> all = views();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setVisible(i == index);
    indexPrefs(m_viewContext).setIntValue(currentIndexKey, index);
    emit currentChanged();
}

void InfoPaneImpl::setTabBarVisible(bool visible)
{
    if (visible && !m_tabBar) {
        m_tabBar = new InfoPaneTabBar(this);
        m_tabBar->setCurrentIndex(m_currentIndex);
        connect(m_tabBar, &InfoPaneTabBar::currentIndexChanged, this,
                &InfoPaneImpl::setCurrentIndex);
        m_tabBar->show();
    } else if (!visible) {
        delete m_tabBar;
    }
    layOut();
}

void InfoPaneImpl::showVisitorDetails(qlonglong visitorId)
{
    m_visitorListView->showVisitorDetails(visitorId);
}

void InfoPaneImpl::showVisitorInVisitorList(qlonglong visitorId)
{
    setCurrentIndex(1);
    m_visitorListView->setCurrentVisitor(visitorId);
    m_visitorListView->scrollToCurrentVisitor();
}

void InfoPaneImpl::paintEvent(QPaintEvent*)
{
    paintTopHairline(this);
}

void InfoPaneImpl::resizeEvent(QResizeEvent*)
{
    layOut();
}

void InfoPaneImpl::layOut()
{
    int top = 0;
    if (m_tabBar) {
        top = m_tabBar->minimumSizeHint().height();
        m_tabBar->setGeometry(0, 0, width(), top);
    }
    const QRect viewRect(QPoint(0, top), rect().bottomRight());
    for (QWidget* view : views())
        view->setGeometry(viewRect);
}

} // namespace info_pane_impl

#include "moc_info_pane_impl.cpp"
