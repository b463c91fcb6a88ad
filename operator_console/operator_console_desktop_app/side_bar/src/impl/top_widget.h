#pragma once

#include <QWidget>

class QStackedLayout;
class ViewContext;
class VisitorNavigationsView;

namespace side_bar_impl {

class RoomAutoTranslationsWidget;
class RoomDetails;
class SideBarScrollArea;
class TopWidgetTabBar;

// The side bar's top part: the tab bar, the room details or the visitor's
// navigation, and the room's translation settings. The navigation page and the
// translation settings are made when first needed: most starts show neither.
class TopWidget : public QWidget
{
public:
    TopWidget(ViewContext* context, QWidget* parent);

    TopWidgetTabBar* tabBar() const { return m_tabBar; }
    QStackedLayout* pages() const { return m_pages; }
    SideBarScrollArea* scrollArea() const { return m_scrollArea; }
    RoomDetails* roomDetails() const { return m_roomDetails; }
    // Made at the first call.
    VisitorNavigationsView* navigationsView();
    RoomAutoTranslationsWidget* translationsWidget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateCurrentPage();
    void makeTranslationsWidgetWhenOffered();

    ViewContext* m_context;
    TopWidgetTabBar* m_tabBar;
    RoomAutoTranslationsWidget* m_translationsWidget = nullptr;
    QMetaObject::Connection m_translationsWatch;
    QStackedLayout* m_pages;
    SideBarScrollArea* m_scrollArea;
    RoomDetails* m_roomDetails;
    VisitorNavigationsView* m_navigationsView = nullptr;
};

} // namespace side_bar_impl
