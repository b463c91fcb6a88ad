#pragma once

#include "misc/application_permissions.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include <functional>

class ScreenSnippingWidget;

// The one running snip of the process: a frozen overlay on every screen, the
// mouse mirrored between them, and the grab of the selected rectangle.
class ScreenSnippingTool : public QObject
{
    Q_OBJECT

public:
    // What one screen showed when the snip began.
    struct FrozenScreen
    {
        QRect geometry;
        // With the screen's device pixel ratio.
        QPixmap pixmap;
    };

    ~ScreenSnippingTool() override;

    // Only under X11: Wayland sessions let no program read the screen.
    static bool isAvailable();
    static ApplicationPermissionStatus permissionStatus();
    // Calls `onGranted` (in the thread of `context`) when capture may go on;
    // after a refusal it tells the operator and calls it too, so the caller
    // checks the status again.
    static void requestPermission(QObject* context, std::function<void()> onGranted);
    // The running tool brought to the front, a new one, or null when the
    // screen may not be captured.
    static ScreenSnippingTool* start();
    static ScreenSnippingTool* running();

    // The pixels of `rect` (global, device-independent, not inverted) at one image pixel per
    // device-independent pixel; what lies on no screen stays black.
    static QImage grab(const QRect& rect, const QList<FrozenScreen>& screens);

    void activateWidgets();
    void finish();

    const QList<ScreenSnippingWidget*>& widgets() const { return m_widgets; }

signals:
    void screenRectGrabbed(QImage screenShot);
    void finished();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenSnippingTool();
    void grabSelection(ScreenSnippingWidget* watched, const QPoint& globalEnd);

    QList<ScreenSnippingWidget*> m_widgets;
};
