/*
 * Runs one snip as a chain of steps: permission, hiding the window, starting the tool, relaying
 * its image. Timers and queued signals carry control between the steps, so the widget may be
 * destroyed meanwhile and its QPointer is tested before use. Finishing and destruction both go
 * through restoreWindow(), with m_windowHidden telling whether a window is still owed.
 */
#include "screen_snipping_helper.h"

#include "screen_snipping_tool.h"

#include <QTimer>
#include <QWidget>

#include <utility>

int ScreenSnippingHelper::hideDelayMillis = 500;
int ScreenSnippingHelper::restoreDelayMillis = 100;

ScreenSnippingHelper::ScreenSnippingHelper(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    if (!ScreenSnippingTool::isAvailable()) {
        deleteLater();
        return;
    }
    ScreenSnippingTool::requestPermission(this, [this] { prepareScreenSnipping(); });
}

ScreenSnippingHelper::~ScreenSnippingHelper()
{
    // The owner may go in the middle of a snip: the window must not stay hidden.
    restoreWindow();
}

void ScreenSnippingHelper::prepareScreenSnipping()
{
    if (ScreenSnippingTool::permissionStatus() != ApplicationPermissionStatus::Granted) {
        deleteLater();
        return;
    }
    // The window must not appear in the frozen screens.
    if (m_widget) {
        m_widget->window()->hide();
        m_windowHidden = true;
    }
    QTimer::singleShot(hideDelayMillis, this, &ScreenSnippingHelper::startScreenSnipping);
}

void ScreenSnippingHelper::startScreenSnipping()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    if (!tool) {
        // Capture became impossible meanwhile: the window must not stay hidden.
        finishScreenSnipping();
        return;
    }
    // Both connections are queued to this object, so the image, which the tool emits before
    // finished(), is relayed before the helper asks for its deletion.
    connect(tool, &ScreenSnippingTool::screenRectGrabbed, this,
            &ScreenSnippingHelper::screenshotReady,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(tool, &ScreenSnippingTool::finished, this, &ScreenSnippingHelper::finishScreenSnipping,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void ScreenSnippingHelper::finishScreenSnipping()
{
    restoreWindow();
    deleteLater();
}

void ScreenSnippingHelper::restoreWindow()
{
    // Clearing the flag here keeps the destructor from showing the window a second time after a
    // finished snip.
    if (!std::exchange(m_windowHidden, false) || !m_widget)
        return;
    QWidget* window = m_widget->window();
    // With the window as context the timer outlives this helper and is dropped if the window goes
    // first.
    QTimer::singleShot(restoreDelayMillis, window, [window] { window->show(); });
}
