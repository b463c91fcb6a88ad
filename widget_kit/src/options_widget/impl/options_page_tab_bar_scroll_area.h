#pragma once

#include "mscroll/m_scroll_area.h"

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTabBar;

// The tab list as the options widget lays it out: never scrolled sideways.
class OptionsPageTabBarScrollArea : public MScrollArea
{
    Q_OBJECT

public:
    explicit OptionsPageTabBarScrollArea(QWidget* parent = nullptr);

    void addTab(OptionsPage* page);
    OptionsPageTabBar* tabBar() const { return m_tabBar; }

private:
    OptionsPageTabBar* m_tabBar;
};

} // namespace options_widget_impl
