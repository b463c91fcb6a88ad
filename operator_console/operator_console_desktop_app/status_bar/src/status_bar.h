#pragma once

#include <QStatusBar>

class ViewContext;

namespace status_bar_impl {
class StatusBarWidget;
}

// The bar along the bottom of a main window; every label keeps itself up to
// date from the account's model and connection. It has no commands.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    StatusBar(ViewContext* viewContext, QWidget* parent);

    status_bar_impl::StatusBarWidget* statusBarWidget() const { return m_widget; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    status_bar_impl::StatusBarWidget* m_widget;
};
