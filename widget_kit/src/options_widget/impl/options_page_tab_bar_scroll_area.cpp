#include "options_widget/impl/options_page_tab_bar_scroll_area.h"

#include "options_widget/impl/options_page_tab_bar.h"

#include <QScrollBar>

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
    // Whole titles beside a vertical scroll bar: pages scroll sideways, the
    // tab list does not, and a list of elided titles would be hard to read.
    setMinimumWidth(m_tabBar->sizeHint().width() + verticalScrollBar()->sizeHint().width());
}

} // namespace options_widget_impl
