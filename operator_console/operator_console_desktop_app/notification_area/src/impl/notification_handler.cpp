#include "impl/notification_handler.h"

#include "widget_util/widget_util.h"

#include <QWidget>

namespace notification_area_impl {

NotificationHandler::NotificationHandler(QWidget* widget, int durationMs)
    : m_widget(widget)
{
    m_timeout.setTimeoutMillis(durationMs, 0);
}

NotificationHandler::~NotificationHandler()
{
    delete m_widget.data();
}

void NotificationHandler::step()
{
    if (!m_widget)
        return;
    if (m_timeout.isExpired())
        m_hiding = true;
    if (!m_hiding)
        return;
    m_opacity -= 0.06;
    if (m_opacity > 0) {
        m_widget->setWindowOpacity(m_opacity);
        return;
    }
    m_opacity = 0;
    m_widget->setWindowOpacity(0);
    m_widget->deleteLater();
    m_widget = nullptr;
}

QRect NotificationHandler::geometry() const
{
    return m_widget ? m_widget->frameGeometry() : QRect();
}

void NotificationHandler::moveBy(int dx, int dy)
{
    if (m_widget)
        WidgetUtil::moveBy(m_widget, dx, dy);
}

void NotificationHandler::startHidingIf(QWidget* widget)
{
    if (m_widget && m_widget == widget)
        m_hiding = true;
}

} // namespace notification_area_impl
