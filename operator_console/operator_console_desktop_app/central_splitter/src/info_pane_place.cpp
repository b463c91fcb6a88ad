#include "info_pane_place.h"

#include "info_pane.h"

InfoPanePlace::InfoPanePlace(ViewContext* context, QWidget* parent)
    : PanePlace(parent)
    , m_infoPane(InfoPane::create(context, this))
{
    setPane(m_infoPane);
}

void InfoPanePlace::setCurrentIndex(int index)
{
    m_currentIndex = index;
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
