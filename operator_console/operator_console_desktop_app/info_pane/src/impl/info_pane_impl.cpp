/*
 * Holds four views in one place, shows one and remembers its index in the profile's settings.
 * Every switch goes through setCurrentIndex, whether it comes from the tab bar, a visitor request
 * or the constructor; it builds the view through view() if needed, hides the others, stores the
 * index and then signals. Geometry is set by hand: viewRect() gives the area below the tab bar,
 * and layOut() applies it to the views built so far.
 */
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

InfoPaneImpl::InfoPaneImpl(ViewContext* viewContext, QWidget* parent, int index)
    : InfoPane(parent)
    , m_viewContext(viewContext)
{
    setAutoFillBackground(true);
    // The adjuster exists with the pane; it watches each view it can see as
    // the view is built.
    VisitorMonitoringAdjuster::getOrCreateInstance(viewContext->model());
    connect(viewContext, &ViewContext::showVisitorInVisitorListRequested, this,
            &InfoPaneImpl::showVisitorInVisitorList);

    // Only the view asked for is built: a place made when the operator picks
    // a view asks for that one.
    const int storedIndex =
        index >= 0 ? index : indexPrefs(viewContext).intValue(currentIndexKey, 0);
    // With 7 stored, the first call logs it and leaves the index at -1; the second shows view 0
    // and stores 0 over the 7.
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
    // The view model is a child of the pane and is not deleted here, so it outlives the map and
    // goes with the remaining children.
    delete m_geoLocationMapView;
    delete m_visitorListView;
    delete m_operatorListView;
    delete m_tabBar;
}

QList<QWidget*> InfoPaneImpl::views() const
{
    return {m_operatorListView, m_visitorListView, m_geoLocationMapView, m_eventListView};
}

QWidget* InfoPaneImpl::view(int index)
{
    // value() gives null for an index out of range as well as for a view not built yet, so callers
    // must pass 0 to 3: any other index would end in the default branch.
    if (QWidget* built = views().value(index))
        return built;
    VisitorMonitoringAdjuster* adjuster =
        VisitorMonitoringAdjuster::getOrCreateInstance(m_viewContext->model());
    QWidget* view = nullptr;
    switch (index) {
    case 0:
        view = m_operatorListView = OperatorListView::create(m_viewContext, this);
        break;
    case 1:
        view = m_visitorListView = VisitorListView::create(m_viewContext, this);
        adjuster->addWatchedWidget(m_visitorListView);
        break;
    case 2:
        m_mapViewModel = new GeoLocationMapViewModelImpl(m_viewContext, this);
        view = m_geoLocationMapView =
            GeoLocationMapView::create(m_viewContext->profile(), m_mapViewModel, this);
        adjuster->addWatchedWidget(m_geoLocationMapView);
        break;
    default:
        view = m_eventListView =
            EventListView::create(m_viewContext->profile(), m_viewContext->model(), this);
        break;
    }
    view->setGeometry(viewRect());
    // A view built only to be used, as in showVisitorDetails, stays hidden.
    view->setVisible(index == m_currentIndex);
    return view;
}

void InfoPaneImpl::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    if (index < 0 || index >= ViewCount) {
        qCritical() << "Invalid index:" << index;
        return;
    }
    // Set before the bar is told: the bar's signal calls back into this method, which then returns
    // at the first check.
    m_currentIndex = index;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    // Each view is built when it is first shown: most of them, the map
    // above all, are never seen in a day.
    view(index);
    const QList<QWidget*> all = views();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i])
            all[i]->setVisible(i == index);
    }
    indexPrefs(m_viewContext).setIntValue(currentIndexKey, index);
    emit currentChanged();
}

void InfoPaneImpl::setTabBarVisible(bool visible)
{
    if (visible && !m_tabBar) {
        m_tabBar = new InfoPaneTabBar(this);
        // Done before the connect, so this first setting does not come back to the pane.
        m_tabBar->setCurrentIndex(m_currentIndex);
        connect(m_tabBar, &InfoPaneTabBar::currentIndexChanged, this,
                &InfoPaneImpl::setCurrentIndex);
        m_tabBar->show();
    } else if (!visible) {
        // Deleting clears the QPointer, so layOut() gives the views the full height again; without
        // a bar this does nothing.
        delete m_tabBar;
    }
    layOut();
}

void InfoPaneImpl::showVisitorDetails(qlonglong visitorId)
{
    // Builds the list if needed without switching to it.
    view(1);
    m_visitorListView->showVisitorDetails(visitorId);
}

void InfoPaneImpl::showVisitorInVisitorList(qlonglong visitorId)
{
    // Must come first, as it makes sure that the list exists.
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

QRect InfoPaneImpl::viewRect() const
{
    const int top = m_tabBar ? m_tabBar->minimumSizeHint().height() : 0;
    // Both corners are inclusive: in a pane of 600 by 400 with a bar 30 high, the rectangle runs
    // from (0, 30) to (599, 399) and is 370 high.
    return QRect(QPoint(0, top), rect().bottomRight());
}

void InfoPaneImpl::layOut()
{
    if (m_tabBar)
        m_tabBar->setGeometry(0, 0, width(), m_tabBar->minimumSizeHint().height());
    const QRect rect = viewRect();
    for (QWidget* view : views()) {
        if (view)
            view->setGeometry(rect);
    }
}

} // namespace info_pane_impl

#include "moc_info_pane_impl.cpp"
