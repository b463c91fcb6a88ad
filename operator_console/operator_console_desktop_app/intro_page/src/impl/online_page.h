#pragma once

#include <QWidget>

class ViewContext;

namespace intro_page_impl {

// While logged in without rooms: empty, but for the away badge in the corner
// while the operator is away.
class OnlinePage : public QWidget
{
    Q_OBJECT

public:
    OnlinePage(ViewContext* context, QWidget* parent);

    // Null while no badge is shown.
    QRect awayBadgeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
};

} // namespace intro_page_impl
