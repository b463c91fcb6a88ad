#pragma once

#include <QList>
#include <QObject>

class QTimer;
class QWidget;

namespace notification_area_impl {

class NotificationHandler;

// The windows of one corner, nearest to the corner first, animated every
// 20 ms while it holds any.
class NotificationStack : public QObject
{
    Q_OBJECT

public:
    explicit NotificationStack(int corner);
    ~NotificationStack() override;

    void push(QWidget* widget, int durationMs);
    void startHiding(QWidget* widget);
    int count() const { return int(m_handlers.size()); }
    // Deletes every handler and the windows left.
    void clear();

    int corner() const { return m_corner; }
    QTimer* timer() const { return m_timer; }
    const QList<NotificationHandler*>& handlers() const { return m_handlers; }

public slots:
    void onTimer();

private:
    bool isTopCorner() const { return m_corner == 0 || m_corner == 1; }
    bool isLeftCorner() const { return m_corner == 0 || m_corner == 2; }

    int m_corner;
    QTimer* m_timer;
    QList<NotificationHandler*> m_handlers;
};

} // namespace notification_area_impl
