#pragma once

#include <QRect>

#include <array>
#include <functional>

class QWidget;

namespace notification_area_impl {
class NotificationStack;
}

// Places the corner pop-ups of every profile on the primary screen: stacked
// in one of four corners, shown for their duration, faded out and deleted,
// the others sliding into the gap. At most eight at a time.
class NotificationArea
{
public:
    static NotificationArea* instance();

    // Takes the window over. Corners: 0 top left, 1 top right, 2 bottom left,
    // 3 bottom right; any other value chooses one away from the task bar.
    void addNotification(QWidget* widget, int durationMs, int corner);
    // Starts the window's fade-out; a window not in the area is ignored.
    void removeNotification(QWidget* widget);

    struct ScreenGeometry
    {
        QRect full;
        QRect available;
    };
    // The primary screen's, read at each use; tests give their own.
    static ScreenGeometry screenGeometry();
    static void setScreenGeometryProviderForTesting(std::function<ScreenGeometry()> provider);

    notification_area_impl::NotificationStack* stack(int corner) const;

private:
    NotificationArea();
    ~NotificationArea();

    std::array<notification_area_impl::NotificationStack*, 4> m_stacks;
};
