/*
 * Rebuilds the whole title from the profile's login settings, the diagnostics option and the
 * presence status whenever the profile or the presence changes. Nothing is cached between updates.
 */
#include "impl/main_window_title.h"

#include "diagnostics_config.h"
#include "login_config.h"
#include "main_window.h"
#include "my_display_presence_status_watcher.h"
#include "profile.h"
#include "view_context.h"

namespace main_window_impl {

namespace {

// Qt takes "[*]" in a title for its unsaved-changes marker; "[*][*]" shows one "[*]".
QString asTitlePart(const QString& text)
{
    // replace() edits in place, so it works on a copy: "a[*]b" becomes "a[*][*]b".
    QString escaped = text;
    return escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace

MainWindowTitle::MainWindowTitle(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext),
            &MyDisplayPresenceStatusWatcher::changed, this, &MainWindowTitle::update);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &MainWindowTitle::update);
    // Sets the first title without waiting for a signal. The view context must already know its
    // main window, as update() uses it unchecked.
    update();
}

void MainWindowTitle::update()
{
    // Each optional part brings its own trailing separator, so an empty login leaves no gap: with
    // "ann" and no company the title is "ann - " and the presence name.
    const QLatin1String separator(" - ");
    const LoginConfig& login = LoginConfig::getFrom(m_viewContext->profile());
    QString title;
    if (!login.m_szOperatorLogin.isEmpty())
        title += asTitlePart(login.m_szOperatorLogin) + separator;
    if (!login.m_szCompanyLogin.isEmpty())
        title += asTitlePart(login.m_szCompanyLogin) + separator;
    if (DiagnosticsConfig::isDiagnosticsCommandLineOptionSet())
        title += QLatin1String("FULL DIAGNOSTICS") + separator;
    title += MyDisplayPresenceStatusWatcher::instance(m_viewContext)
                 ->displayPresenceStatus()
                 .displayName();
    m_viewContext->mainWindow()->setWindowTitle(title);
}

} // namespace main_window_impl
