/*
 * Shows one badge that depends on the operator's presence status. The watcher's signal only
 * requests a repaint, and painting asks awayBadgeRect() whether and where to draw, so the status
 * is read in one place.
 */
#include "impl/online_page.h"

#include "impl/intro_page_icons.h"

#include "my_display_presence_status_watcher.h"

#include "graphics/dpi_info.h"

#include <QImage>
#include <QPainter>

namespace intro_page_impl {

OnlinePage::OnlinePage(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(context)
{
    connect(MyDisplayPresenceStatusWatcher::instance(context),
            &MyDisplayPresenceStatusWatcher::changed, this, [this] { update(); });
}

QRect OnlinePage::awayBadgeRect() const
{
    if (MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus() !=
        MyDisplayPresenceStatus::Away)
        return QRect();
    const DpiInfo dpi(this);
    const QSize size = dpi.squareSize(128);
    const int margin = dpi.scaled(10);
    // Measured from the bottom right corner: at scale 1 a page of 400 by 300 puts the badge at x =
    // 400 - 10 - 128 = 262, y = 162.
    return QRect(QPoint(width() - margin - size.width(), height() - margin - size.height()), size);
}

void OnlinePage::paintEvent(QPaintEvent*)
{
    const QRect rect = awayBadgeRect();
    if (rect.isNull())
        return;
    const DpiInfo dpi(this);
    // Takes the unscaled 128, since the page's DpiInfo goes along to scale it; it must match the
    // 128 in awayBadgeRect().
    const QImage badge =
        Icons::instance().awayBadge.toImage(QSizeF(128, 128), dpi, Qt::IgnoreAspectRatio);
    QPainter painter(this);
    painter.setOpacity(0.5);
    painter.drawImage(rect.topLeft(), badge);
}

} // namespace intro_page_impl
