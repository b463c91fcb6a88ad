#include "info_pane_place.h"

void InfoPanePlace::setCurrentIndex(int index)
{
    m_currentIndex = index;
    emit currentIndexRequested(index);
}

void InfoPanePlace::setTabBarVisible(bool visible)
{
    m_tabBarVisible = visible;
    emit tabBarVisibleRequested(visible);
}
