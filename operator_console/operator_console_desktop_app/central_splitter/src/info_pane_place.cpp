#include "info_pane_place.h"

#include "info_pane.h"
#include "view_context.h"

namespace {

// The pane's page of the visitors, where a visitor is shown.
constexpr int visitorsIndex = 1;

} // namespace

InfoPanePlace::InfoPanePlace(ViewContext* context, QWidget* parent)
    : PanePlace(parent)
    , m_context(context)
{
    connect(context, &ViewContext::showVisitorInVisitorListRequested, this,
            &InfoPanePlace::showVisitorInVisitorList);
}

void InfoPanePlace::setCurrentIndex(int index)
{
    m_currentIndex = index;
    m_currentIndexSet = true;
    if (m_infoPane)
        m_infoPane->setCurrentIndex(index);
    emit currentIndexRequested(index);
}

void InfoPanePlace::setTabBarVisible(bool visible)
{
    m_tabBarVisible = visible;
    if (m_infoPane)
        m_infoPane->setTabBarVisible(visible);
    emit tabBarVisibleRequested(visible);
}

void InfoPanePlace::showEvent(QShowEvent* event)
{
    makeInfoPane(m_currentIndexSet ? m_currentIndex : -1);
    PanePlace::showEvent(event);
}

// The pane and its first view are built when the place first shows: most
// starts show the chats, and the pane was a tenth of the main window's build.
void InfoPanePlace::makeInfoPane(int index)
{
    if (m_infoPaneMade || pane())
        return;
    m_infoPaneMade = true;
    m_infoPane = InfoPane::create(m_context, this, index);
    m_infoPane->setTabBarVisible(m_tabBarVisible);
    setPane(m_infoPane);
    // Made while the place shows: the layout alone would show it a pass later.
    m_infoPane->show();
}

void InfoPanePlace::showVisitorInVisitorList(qlonglong visitorId)
{
    if (m_infoPaneMade)
        return; // the pane hears the request itself
    makeInfoPane(visitorsIndex);
    if (m_infoPane)
        m_infoPane->showVisitorInVisitorList(visitorId);
}
