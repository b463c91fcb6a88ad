#pragma once

#include <QSize>
#include <QWidget>

class ViewContext;

namespace intro_page_impl {

// While offline: the wordmark, what the service is, how to log in or sign up,
// and the login button.
class SteadyOfflinePage : public QWidget
{
    Q_OBJECT

public:
    SteadyOfflinePage(ViewContext* context, QWidget* parent);

    // Where the hero is drawn, in this page's logical pixels.
    QRect heroRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
    QSize m_heroSize{353, 77};
};

} // namespace intro_page_impl
