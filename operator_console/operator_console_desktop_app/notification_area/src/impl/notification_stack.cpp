#include "impl/notification_stack.h"

#include "impl/notification_handler.h"
#include "notification_area.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace notification_area_impl {

NotificationStack::NotificationStack(int corner)
    : m_corner(corner)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &NotificationStack::onTimer);
}

NotificationStack::~NotificationStack()
{
    clear();
}

void NotificationStack::push(QWidget* widget, int durationMs)
{
    auto* handler = new NotificationHandler(widget, durationMs);
    widget->setWindowOpacity(0);
    widget->show();
    const QRect r = widget->frameGeometry();
    QRect a = NotificationArea::screenGeometry().available;
    if (!m_handlers.isEmpty()) {
        const QRect last = m_handlers.last()->geometry();
        if (isTopCorner())
            a.setTop(last.bottom() + 1);
        else
            a.setBottom(last.top());
    }
    // One pixel inside the area on the right and at the bottom; the first
    // step lays a bottom window flush.
    const int x = isLeftCorner() ? a.left() : a.right() - (r.right() - r.left()) - 1;
    const int y = isTopCorner() ? a.top() : a.bottom() - (r.bottom() - r.top()) - 1;
    widget->move(x, y);
    m_handlers.append(handler);
    widget->setWindowOpacity(1);
    if (!m_timer->isActive())
        m_timer->start();
}

void NotificationStack::startHiding(QWidget* widget)
{
    for (NotificationHandler* handler : std::as_const(m_handlers))
        handler->startHidingIf(widget);
}

void NotificationStack::clear()
{
    const QList<NotificationHandler*> handlers = std::exchange(m_handlers, {});
    qDeleteAll(handlers);
}

void NotificationStack::onTimer()
{
    if (m_handlers.isEmpty()) {
        m_timer->stop();
        return;
    }
    for (auto it = m_handlers.begin(); it != m_handlers.end();) {
        NotificationHandler* handler = *it;
        if (!handler->widget()) {
            it = m_handlers.erase(it);
            delete handler;
            continue;
        }
        handler->step();
        ++it;
    }
    const QRect a = NotificationArea::screenGeometry().available;
    QRect previous;
    for (qsizetype i = 0; i < m_handlers.size(); ++i) {
        NotificationHandler* handler = m_handlers[i];
        const QRect own = handler->geometry();
        if (!own.isValid()) {
            // Faded out in this step: its handler goes at the next one.
            continue;
        }
        if (isTopCorner()) {
            const int limit = previous.isValid() ? previous.bottom() + 1 : a.top();
            const int d = own.top() - limit;
            if (d > 0)
                handler->moveBy(0, -std::min(d, 10));
        } else {
            const int limit = previous.isValid() ? previous.top() - 1 : a.bottom();
            const int d = limit - own.bottom();
            if (d > 0)
                handler->moveBy(0, std::min(d, 10));
        }
        previous = handler->geometry();
    }
}

} // namespace notification_area_impl
