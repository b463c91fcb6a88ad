#include "notification_area.h"

#include "impl/notification_stack.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using notification_area_impl::NotificationStack;

namespace {

std::function<NotificationArea::ScreenGeometry()>& screenGeometryProvider()
{
    static std::function<NotificationArea::ScreenGeometry()> provider;
    return provider;
}

NotificationArea* liveArea = nullptr;

} // namespace

NotificationArea* NotificationArea::instance()
{
    if (!liveArea) {
        liveArea = new NotificationArea;
        // The windows left must go while the application still stands.
        qAddPostRoutine([] {
            delete liveArea;
            liveArea = nullptr;
        });
    }
    return liveArea;
}

NotificationArea::NotificationArea()
{
    for (int corner = 0; corner < 4; ++corner)
        m_stacks[corner] = new NotificationStack(corner);
}

NotificationArea::~NotificationArea()
{
    for (NotificationStack* stack : m_stacks)
        delete stack;
}

NotificationStack* NotificationArea::stack(int corner) const
{
    return m_stacks.at(corner);
}

void NotificationArea::addNotification(QWidget* widget, int durationMs, int corner)
{
    int count = 0;
    for (const NotificationStack* stack : m_stacks)
        count += stack->count();
    if (count >= 8) {
        widget->deleteLater();
        return;
    }
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    if (unsigned(corner) > 3) {
        const ScreenGeometry screen = screenGeometry();
        if (screen.full.top() < screen.available.top())
            corner = 1;
        else if (screen.full.left() < screen.available.left())
            corner = 2;
        else
            corner = 3;
    }
    m_stacks[corner]->push(widget, durationMs);
}

void NotificationArea::removeNotification(QWidget* widget)
{
    for (NotificationStack* stack : m_stacks)
        stack->startHiding(widget);
}

NotificationArea::ScreenGeometry NotificationArea::screenGeometry()
{
    if (screenGeometryProvider())
        return screenGeometryProvider()();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry(), screen->availableGeometry()};
}

void NotificationArea::setScreenGeometryProviderForTesting(std::function<ScreenGeometry()> provider)
{
    screenGeometryProvider() = std::move(provider);
}
