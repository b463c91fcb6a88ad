/*
 * Freezes the screens under overlay widgets, lets the operator drag one selection across them and
 * emits the selected pixels as an image. start() checks platform and permission and keeps a single
 * tool in runningTool(). The tool filters its overlays' events: presses and moves are copied to
 * the other overlays, a left release goes to grabSelection(), and a closing overlay ends the snip.
 * These endings meet in finish(), which closes the overlays, frees the slot for a new tool and
 * emits finished().
 */
#include "screen_snipping_tool.h"

#include "screen_snipping_disabled_message_box.h"
#include "screen_snipping_widget.h"

#include "html_util/html_util.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// The QPointer turns null by itself when the tool is destroyed, so no caller gets a dangling tool.
QPointer<ScreenSnippingTool>& runningTool()
{
    static QPointer<ScreenSnippingTool> tool;
    return tool;
}

} // namespace

ScreenSnippingTool::ScreenSnippingTool()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        auto* widget = new ScreenSnippingWidget(screen);
        // The filter is in place before the overlay is shown, so no mouse or close event slips
        // past the tool.
        widget->installEventFilter(this);
        widget->show();
        m_widgets.append(widget);
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &ScreenSnippingTool::onApplicationStateChanged, Qt::QueuedConnection);
}

ScreenSnippingTool::~ScreenSnippingTool()
{
    finish();
}

bool ScreenSnippingTool::isAvailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // A program can run on xcb inside a Wayland session through XWayland, so the platform name
    // alone is not enough and the environment is asked too.
    const QString sessionType = qEnvironmentVariable("XDG_SESSION_TYPE").toLower();
    if (sessionType.contains(QLatin1String("wayland")) ||
        !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        return false;
    return true;
}

ApplicationPermissionStatus ScreenSnippingTool::permissionStatus()
{
    return ApplicationPermissions::checkPermission(ApplicationPermission::ScreenRecording);
}

void ScreenSnippingTool::requestPermission(QObject* context, std::function<void()> onGranted)
{
    if (permissionStatus() == ApplicationPermissionStatus::Granted) {
        // With permission already granted the callback runs before this function returns, so a
        // caller must be ready for it when it makes the call.
        onGranted();
        return;
    }
    ApplicationPermissions::requestPermission(
        ApplicationPermission::ScreenRecording, context,
        [onGranted](ApplicationPermissionStatus status) {
            if (status != ApplicationPermissionStatus::Granted) {
                QWidget* window = QApplication::activeWindow();
                if (!window)
                    return;
                // The sentences are escaped one by one and joined by a raw "<br>": the "-->" and
                // "&" show as text while the line break stays markup.
                ScreenSnippingDisabledMessageBox::show(
                    HtmlUtil::escape(QStringLiteral(
                        "Screen Recording permission is not granted for this application.")) +
                        QStringLiteral("<br>") +
                        HtmlUtil::escape(QStringLiteral("Check your System Preferences --> "
                                                        "Security & Privacy section to grant it.")),
                    window);
            }
            onGranted();
        });
}

ScreenSnippingTool* ScreenSnippingTool::start()
{
    if (!isAvailable() || permissionStatus() != ApplicationPermissionStatus::Granted)
        return nullptr;
    if (ScreenSnippingTool* tool = runningTool()) {
        tool->activateWidgets();
        return tool;
    }
    runningTool() = new ScreenSnippingTool;
    return runningTool();
}

ScreenSnippingTool* ScreenSnippingTool::running()
{
    return runningTool();
}

QImage ScreenSnippingTool::grab(const QRect& rect, const QList<FrozenScreen>& screens)
{
    const QRect& r = rect;
    QImage image(r.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the parts of the rectangle between or beyond
    // the screens are not painted below.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const FrozenScreen& screen : screens) {
        const QRect inter = r & screen.geometry;
        if (inter.isEmpty())
            continue;
        // The source is in the pixmap's device pixels, the target in image pixels. For a rectangle
        // at (1900, 10) of 100 x 50 and a screen at (1920, 0) with ratio 2, the overlap is 80 x 50
        // at (1920, 10): source (0, 20) of 160 x 100, target (20, 0) of 80 x 50.
        const qreal dpr = screen.pixmap.devicePixelRatio();
        const QRect source(qRound((inter.left() - screen.geometry.left()) * dpr),
                           qRound((inter.top() - screen.geometry.top()) * dpr),
                           qRound(inter.width() * dpr), qRound(inter.height() * dpr));
        const QRect target(inter.topLeft() - r.topLeft(), inter.size());
        painter.drawPixmap(target, screen.pixmap, source);
    }
    painter.end();
    return image;
}

void ScreenSnippingTool::activateWidgets()
{
    for (ScreenSnippingWidget* widget : std::as_const(m_widgets)) {
        widget->raise();
        widget->setFocus(Qt::OtherFocusReason);
        widget->showNormal();
        widget->showFullScreen();
    }
}

void ScreenSnippingTool::finish()
{
    if (m_widgets.isEmpty())
        return;
    // The list is emptied before anything is closed, so a repeated call, such as the destructor's,
    // returns at the check above and finished() is not emitted twice.
    const QList<ScreenSnippingWidget*> widgets = std::exchange(m_widgets, {});
    for (ScreenSnippingWidget* widget : widgets) {
        // Without the filter the close() below does not come back here as a Close event. The
        // overlays delete themselves on closing.
        widget->removeEventFilter(this);
        widget->disconnect();
        widget->close();
    }
    deleteLater();
    // The slot is cleared before the signal, so a directly connected receiver can start a new snip
    // at once.
    if (runningTool() == this)
        runningTool() = nullptr;
    emit finished();
}

void ScreenSnippingTool::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        activateWidgets();
}

bool ScreenSnippingTool::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<ScreenSnippingWidget*>(watched);
    if (!widget || !m_widgets.contains(widget))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        // Calling event() directly bypasses the event filters, so the overlay handles the event
        // without re-entering this function. Returning true below then stops Qt from delivering it
        // a second time.
        watched->event(event);
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        const QPoint globalPos = mouseEvent->globalPosition().toPoint();
        // Every overlay keeps the same selection in its own coordinates.
        for (ScreenSnippingWidget* other : std::as_const(m_widgets)) {
            if (other == widget)
                continue;
            // The mapped position may be negative or beyond the other overlay; its selection()
            // clips the result to its own area.
            QMouseEvent mirrored(event->type(), other->mapFromGlobal(globalPos), globalPos,
                                 mouseEvent->button(), mouseEvent->buttons(),
                                 mouseEvent->modifiers(), QPointingDevice::primaryPointingDevice());
            // QWidget::event() is protected while QObject::event() is public, hence the cast.
            static_cast<QObject*>(other)->event(&mirrored);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() != Qt::LeftButton)
            return false;
        // The release is consumed here, so the overlay's own mouseReleaseEvent() does not run and
        // emits no image of its own.
        grabSelection(widget, mouseEvent->globalPosition().toPoint());
        return true;
    }
    case QEvent::Close:
        // Cancelling with the keyboard closes just the overlay with the focus; this takes the
        // others down with it. Returning false lets the close go on.
        finish();
        return false;
    default:
        return false;
    }
}

void ScreenSnippingTool::grabSelection(ScreenSnippingWidget* watched, const QPoint& globalEnd)
{
    const QRect r = ScreenSnippingWidget::rectBetween(
        watched->mapToGlobal(watched->selectionStart()), globalEnd);
    // rectBetween() includes both end points, so a click without a drag gives 1 x 1 and not an
    // empty rectangle. It ends the snip without an image.
    if (r.width() == 1 && r.height() == 1) {
        finish();
        return;
    }
    QList<FrozenScreen> screens;
    for (const ScreenSnippingWidget* widget : std::as_const(m_widgets))
        screens.append({widget->screenGeometry(), widget->frozenPixmap()});
    // The image goes out before finish() emits finished(), which lets receivers treat finished()
    // as the last word.
    emit screenRectGrabbed(grab(r, screens));
    finish();
}
