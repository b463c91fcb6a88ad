/*
 * Keeps one viewer window at a time and remembers its place in the settings. instance() builds it
 * on demand, the constructor restores the stored geometry if it is still visible somewhere, and
 * closeEvent() writes it back before the window goes.
 */
#include "log_viewer_window.h"

#include "application_logger_texts.h"
#include "log_viewer_widget.h"

#include "impl/settings_access.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <algorithm>

using application_config_core_impl::SettingsAccess;

namespace {

const QString geometryKey = QStringLiteral("Logger/LogViewer/Geometry");

// A place stored on a screen that has gone since would open the window out of
// sight.
bool isOnSomeScreen(const QRect& geometry)
{
    if (!geometry.isValid())
        return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&geometry](const QScreen* screen) {
        // Partial overlap is enough, even a corner.
        return screen->availableGeometry().intersects(geometry);
    });
}

} // namespace

LogViewerWindow::LogViewerWindow()
    : QMainWindow(nullptr)
    , m_viewer(new LogViewerWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect geometry(256, 256, 320, 200);
    {
        SettingsAccess access(SettingsAccess::ForReading);
        const QVariant stored = access.settings().value(geometryKey);
        // With nothing stored the variant does not convert and the default above stays.
        if (stored.canConvert<QRect>() && isOnSomeScreen(stored.toRect()))
            geometry = stored.toRect();
    }
    setGeometry(geometry);
    setWindowTitle(ApplicationLoggerTexts::logViewer());
    setCentralWidget(m_viewer);
}

LogViewerWindow::~LogViewerWindow() = default;

LogViewerWindow* LogViewerWindow::instance()
{
    // Becomes null by itself when the closed window is deleted; a plain pointer would dangle here.
    static QPointer<LogViewerWindow> window;
    if (!window)
        window = new LogViewerWindow;
    return window;
}

void LogViewerWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void LogViewerWindow::closeEvent(QCloseEvent* event)
{
    {
        SettingsAccess access(SettingsAccess::ForWriting);
        // geometry() leaves out the frame, as setGeometry() does, so the window does not creep
        // over repeated openings.
        access.settings().setValue(geometryKey, geometry());
    }
    QMainWindow::closeEvent(event);
}
