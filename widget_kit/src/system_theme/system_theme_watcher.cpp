/*
 * Hands out one shared watcher and turns back-end reports into change signals. A newly built
 * watcher registers itself as the current instance; when that one is gone, instance() falls back
 * to the one it made earlier, or makes one. Back-end reports pass a filter that drops repeats,
 * while emitDarkThemeChanged() queues its signal without that filter.
 */
#include "system_theme/system_theme_watcher.h"

#include "impl/portal_system_theme_backend.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace {

QPointer<SystemThemeWatcher> s_instance;
// The one instance() made, which the application's end deletes.
QPointer<SystemThemeWatcher> s_created;

void deleteCreatedInstance()
{
    delete s_created.data();
}

} // namespace

SystemThemeWatcher* SystemThemeWatcher::instance()
{
    if (!s_instance)
        s_instance = s_created;
    if (!s_instance) {
        // The static registers the routine once per process, even if this branch runs again after
        // the created watcher was deleted.
        static const bool deletedAtExit = (qAddPostRoutine(deleteCreatedInstance), true);
        Q_UNUSED(deletedAtExit);
        s_created =
            new SystemThemeWatcher(std::make_unique<widget_kit_impl::PortalSystemThemeBackend>());
    }
    return s_instance;
}

bool SystemThemeWatcher::isSupported()
{
    return instance()->m_backend->isSupported();
}

SystemThemeWatcher::SystemThemeWatcher(std::unique_ptr<widget_kit_impl::SystemThemeBackend> backend,
                                       QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // Read before connecting, so a first report that merely repeats the starting theme emits
    // nothing.
    m_lastDarkTheme = m_backend->isDarkTheme();
    connect(m_backend.get(), &widget_kit_impl::SystemThemeBackend::darkThemeReported, this,
            &SystemThemeWatcher::onBackendDarkThemeChanged);
    s_instance = this;
}

SystemThemeWatcher::~SystemThemeWatcher() = default;

bool SystemThemeWatcher::darkTheme() const
{
    return m_backend->isSupported() && m_backend->isDarkTheme();
}

void SystemThemeWatcher::emitDarkThemeChanged(bool isDarkTheme)
{
    // Queued, so the lambda runs on the thread this object lives in, even when the caller is on
    // another.
    QMetaObject::invokeMethod(
        this, [this, isDarkTheme] { emit darkThemeChanged(isDarkTheme); }, Qt::QueuedConnection);
}

void SystemThemeWatcher::onBackendDarkThemeChanged(bool isDarkTheme)
{
    if (isDarkTheme == m_lastDarkTheme)
        return;
    m_lastDarkTheme = isDarkTheme;
    emit darkThemeChanged(isDarkTheme);
}

#include "moc_system_theme_watcher.cpp"
