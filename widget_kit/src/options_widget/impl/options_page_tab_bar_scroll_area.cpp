#include "options_widget/impl/options_page_tab_bar_scroll_area.h"

#include "options_widget/impl/options_page_tab_bar.h"

namespace options_widget_impl {

OptionsPageTabBarScrollArea::OptionsPageTabBarScrollArea(QWidget* parent)
    : MScrollArea(nullptr, parent)
    , m_tabBar(new OptionsPageTabBar(parent))
{
    setWidget(m_tabBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void OptionsPageTabBarScrollArea::addTab(OptionsPage* page)
{
    m_tabBar->addTab(page);
    setMinimumWidth(m_tabBar->minimumSizeHint().width());
}

} // namespace options_widget_impl
