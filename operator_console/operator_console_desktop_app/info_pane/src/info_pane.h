#pragma once

#include <QWidget>

class ViewContext;

// The four views of the account the main window shows outside its chats:
// 0 Team, 1 Visitors, 2 Location, 3 Events. One is shown at a time; the last
// one is remembered per profile.
class InfoPane : public QWidget
{
public:
    // Shows `index` first, or the view shown last when it is -1.
    static InfoPane* create(ViewContext* viewContext, QWidget* parent, int index = -1);

    // The pane's own row of four buttons, for the split layout.
    virtual void setTabBarVisible(bool visible) = 0;
    // An index outside 0 to 3 is logged and changes nothing.
    virtual void setCurrentIndex(int index) = 0;
    virtual void showVisitorDetails(qlonglong visitorId) = 0;
    // The visitors' view, with the visitor chosen and in sight.
    virtual void showVisitorInVisitorList(qlonglong visitorId) = 0;

protected:
    using QWidget::QWidget;
};
