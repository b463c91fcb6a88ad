/*
 * Keeps one window's geometry and state in step with the settings store by filtering the window's
 * events. The first Show event, or an earlier restoreBeforeFirstShow(), loads them; Move and
 * Resize restart a timer, while Hide, Close and WindowStateChange save at once. The m_loaded flag
 * joins the two directions: loading by event happens while it is false, saving only once it is
 * true. Both directions build a short-lived UiPrefs on the stack and hand its address to
 * uiPrefsEvent.
 */
#include "ui_prefs/widget_ui_prefs_keeper.h"

#include "ui_prefs/ui_prefs.h"

#include "graphics/dpi_info.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString windowStateKey = QStringLiteral("windowState");

// The lower limit is applied last, and each side is limited by itself. Where scaled() leaves
// numbers as they are, 5000 x 100 becomes 3200 x 160.
QSize clampedSize(const QSize& size, const DpiInfo& dpi)
{
    return QSize(std::max(std::min(size.width(), dpi.scaled(3200)), dpi.scaled(160)),
                 std::max(std::min(size.height(), dpi.scaled(2000)), dpi.scaled(160)));
}

} // namespace

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& name,
                                         const QSize& defaultSize, const QSize& minimumSize,
                                         QWidget* window)
    : QObject(window)
    , m_profileName(profileName)
    , m_name(name)
    , m_defaultSize(defaultSize)
    , m_minimumSize(minimumSize)
    , m_window(window)
    , m_saveTimer(new QTimer(this))
{
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(500);
    connect(m_saveTimer, &QTimer::timeout, this, &WidgetUiPrefsKeeper::saveStateAndGeometry);
    window->installEventFilter(this);
}

// The size of -1 x -1 makes loadStateAndGeometry() take the window's sizeHint() and
// minimumSizeHint() instead.
WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& name,
                                         QWidget* window)
    : WidgetUiPrefsKeeper(profileName, name, QSize(-1, -1), QSize(-1, -1), window)
{}

WidgetUiPrefsKeeper::~WidgetUiPrefsKeeper() = default;

void WidgetUiPrefsKeeper::restoreBeforeFirstShow()
{
    if (m_loaded)
        return;
    // Made now, as its first show would make it: the saved place then sets
    // its screen.
    m_window->winId();
    loadStateAndGeometry();
}

bool WidgetUiPrefsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    // start() on a running timer begins its interval again, so only a pause in the events lets it
    // fire.
    case QEvent::Resize:
        // Dragging sends many of these: one write after the last.
        m_saveTimer->start();
        break;
    case QEvent::Show:
        if (!m_loaded)
            loadStateAndGeometry();
        break;
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowStateChange:
        saveStateAndGeometry();
        break;
    default:
        break;
    }
    return false;
}

void WidgetUiPrefsKeeper::loadStateAndGeometry()
{
    const DpiInfo dpi(m_window);
    const QSize defaultSize = m_defaultSize.width() >= 0 && m_defaultSize.height() >= 0
                                  ? dpi.scaled(m_defaultSize)
                                  : m_window->sizeHint();
    const QSize minimumSize = m_minimumSize.width() >= 0 && m_minimumSize.height() >= 0
                                  ? dpi.scaled(m_minimumSize)
                                  : m_window->minimumSizeHint();
    const UiPrefs uiPrefs(m_profileName, m_name);
    uiPrefs.restoreGeometry(clampedSize(defaultSize, dpi), clampedSize(minimumSize, dpi), m_window);
    // A window saved minimised would vanish at start when it hides on
    // minimise; the stored value stays as it is.
    const auto state = Qt::WindowStates(uiPrefs.intValue(windowStateKey, 0)) &
                       ~(Qt::WindowMinimized | Qt::WindowActive);
    m_window->setWindowState(state);
    emit uiPrefsEvent(UiPrefsEvent{UiPrefsEvent::Loaded, &uiPrefs});
    // Set last: state changes made above come back through eventFilter() while the flag is still
    // false, so they save nothing.
    m_loaded = true;
}

void WidgetUiPrefsKeeper::saveStateAndGeometry()
{
    // Until the stored values have been applied, a save would overwrite them with the window's
    // provisional geometry and state.
    if (!m_loaded)
        return;
    const UiPrefs uiPrefs(m_profileName, m_name);
    const Qt::WindowStates state = m_window->windowState();
    uiPrefs.setIntValue(windowStateKey, int(state));
    // A maximised window keeps the normal geometry it had before.
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        uiPrefs.saveGeometry(m_window);
    emit uiPrefsEvent(UiPrefsEvent{UiPrefsEvent::Saved, &uiPrefs});
}
