#pragma once

#include "time/timeout.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace notification_area_impl {

// One window of a stack: its display duration and its fade-out.
class NotificationHandler : public QObject
{
public:
    NotificationHandler(QWidget* widget, int durationMs);
    // Deletes the window when it is still there.
    ~NotificationHandler() override;

    // One animation step: starts hiding once the duration is over, then fades.
    void step();
    // The window's frame geometry; invalid when the window is gone.
    QRect geometry() const;
    void moveBy(int dx, int dy);
    void startHidingIf(QWidget* widget);

    QWidget* widget() const { return m_widget; }
    bool isHiding() const { return m_hiding; }
    double opacity() const { return m_opacity; }

private:
    QPointer<QWidget> m_widget;
    bool m_hiding = false;
    // Kept here: a window stores its opacity in 1/255 steps, which would
    // shorten the fade.
    double m_opacity = 1.0;
    Timeout m_timeout;
};

} // namespace notification_area_impl
