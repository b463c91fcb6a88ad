/*
 * Creates the program-wide menu actions once and routes them all through one slot, which tells
 * them apart by sender. Exit and the profile manager are passed on to the application object by
 * method name, web pages go to the link opener, and the simulate actions exercise the crash
 * handling. Texts are set separately from creation, so a language change relabels the same action
 * objects. Configuration events adjust the visibility of the log viewer action.
 */
#include "impl/global_actions_impl.h"

#include "impl/switch_display_language_action_group.h"
#include "operator_console_app_texts.h"

#include "common_config.h"
#include "config.h"
#include "diagnostics_config.h"
#include "live_update.h"

#include "built_in_hosts.h"
#include "config_updated_event.h"
#include "context_menu/context_menu_base.h"
#include "links/link_opener.h"
#include "log_viewer_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QUrl>

#include <cmath>

namespace operator_console_app_impl {

namespace {

void openWebPage(QLatin1String host, const QString& path)
{
    LinkOpener::open(QUrl(QStringLiteral("https://") + host + path, QUrl::TolerantMode));
}

// A zero the compiler cannot see, so the division really reaches the
// processor and traps; the undefined-behaviour checker must not stop it first.
__attribute__((no_sanitize("undefined"))) int divideOneByRuntimeZero()
{
    // Both volatile: with a known dividend of 1 the compiler replaces the
    // division with a comparison that never traps.
    volatile double angle = 0.0;
    volatile int one = 1;
    // sin(0.0) is 0.0, which converts to the integer 0; the division below is therefore 1 / 0 in
    // integers. A floating-point division would give infinity instead of a trap.
    const int zero = int(std::sin(angle));
    return one / zero;
}

} // namespace

GlobalActionsImpl::GlobalActionsImpl(QObject* application)
    : GlobalActions(application)
    , m_application(application)
    , m_exitAction(new QAction(this))
    , m_profileManagerAction(new QAction(this))
    , m_languageAction(new QAction(this))
    , m_simulateDivisionByZeroAction(new QAction(this))
    , m_simulateAssertFailureAction(new QAction(this))
    , m_simulateFatalErrorAction(new QAction(this))
    , m_openLogViewerAction(new QAction(this))
    , m_onlineUserManualAction(new QAction(this))
    , m_faqAction(new QAction(this))
    , m_faqShortcutsAction(new QAction(this))
    , m_homePageAction(new QAction(this))
    , m_pricesAction(new QAction(this))
{
    // The actions are created without text and get their first labels here. Shortcuts and roles
    // are set outside retranslate(), so they survive a language change.
    retranslate();
    m_exitAction->setShortcut(QKeySequence::Quit);
    m_exitAction->setMenuRole(QAction::QuitRole);
    m_profileManagerAction->setShortcut(
        QKeySequence::fromString(QStringLiteral("Ctrl+P"), QKeySequence::NativeText));

    // The live-update component's quit request runs exactly as Exit from a menu.
    connect(LiveUpdate::instance(), &LiveUpdate::applicationQuitRequired, m_exitAction,
            &QAction::trigger);
    // Relies on every action being a direct child created before this loop. A new action made in
    // the initialiser list is connected without further work, but it also needs its own branch in
    // onActionTriggered(), or triggering it only logs an error.
    for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        connect(action, &QAction::triggered, this, &GlobalActionsImpl::onActionTriggered);
    connect(Config::instance(), &ApplicationConfig::configUpdated, this,
            &GlobalActionsImpl::onConfigUpdated);
}

// The menu belongs to the given parent, and the group of language actions belongs to the menu.
// retranslate() does not reach this title, so a menu made before a language change keeps its old
// one.
QMenu* GlobalActionsImpl::createLanguageMenu(QWidget* parent)
{
    auto* menu = new QMenu(OperatorConsoleAppTexts::language(), parent);
    new SwitchDisplayLanguageActionGroup(menu);
    return menu;
}

void GlobalActionsImpl::retranslate()
{
    m_exitAction->setText(OperatorConsoleAppTexts::exit());
    m_profileManagerAction->setText(OperatorConsoleAppTexts::profileManager());
    m_languageAction->setText(OperatorConsoleAppTexts::language());
    m_simulateDivisionByZeroAction->setText(OperatorConsoleAppTexts::simulateDivisionByZero());
    m_simulateAssertFailureAction->setText(OperatorConsoleAppTexts::simulateAssertFailure());
    m_simulateFatalErrorAction->setText(OperatorConsoleAppTexts::simulateFatalError());
    m_openLogViewerAction->setText(OperatorConsoleAppTexts::openLogViewer());
    m_onlineUserManualAction->setText(OperatorConsoleAppTexts::onlineUserManual());
    m_faqAction->setText(OperatorConsoleAppTexts::faq());
    m_faqShortcutsAction->setText(OperatorConsoleAppTexts::faqShortcuts());
    m_homePageAction->setText(OperatorConsoleAppTexts::homePage());
    m_pricesAction->setText(OperatorConsoleAppTexts::prices());
}

// sender() is set only while a signal is being delivered. Called directly, this slot would find no
// sender and end in the last branch.
void GlobalActionsImpl::onActionTriggered()
{
    QObject* action = sender();
    if (action == m_exitAction) {
        // Called by name, so the application's method must stay a slot or otherwise invokable
        // under exactly this name; a mismatch shows only at run time. Exit is a request: the
        // application gives up quitting when one of its main windows declines to close.
        if (m_application)
            QMetaObject::invokeMethod(m_application, "quitOperatorConsole");
    } else if (action == m_profileManagerAction) {
        if (m_application)
            QMetaObject::invokeMethod(m_application, "showProfileManager");
    } else if (action == m_languageAction) {
        auto* menu = new ContextMenuBase();
        new SwitchDisplayLanguageActionGroup(menu);
        menu->popup();
    } else if (action == m_simulateDivisionByZeroAction) {
        // Where the division traps, control never gets to the output below, which is there to use
        // the result.
        const int quotient = divideOneByRuntimeZero();
        qDebug() << quotient;
    } else if (action == m_simulateAssertFailureAction) {
        return;
    } else if (action == m_simulateFatalErrorAction) {
        // qFatal() does not return: after the message is handled, the process is aborted.
        qFatal("SimulateFatalErrorAction triggered");
    } else if (action == m_openLogViewerAction) {
        LogViewerWindow::instance()->showAndActivate();
    } else if (action == m_onlineUserManualAction) {
        openWebPage(BuiltInHosts::websiteHost, QStringLiteral("/manual/index.html"));
    } else if (action == m_faqAction) {
        openWebPage(BuiltInHosts::websiteHost, QStringLiteral("/home/faq.html"));
    } else if (action == m_faqShortcutsAction) {
        // Reads the stored language at each click, not the one current in the running program.
        // After a change that still waits for a restart, the page already follows the new choice
        // while the menus keep the old one.
        if (CommonConfig::getFrom(Config::instance()).m_displayLanguage == Tr::Chinese)
            openWebPage(BuiltInHosts::chineseWebsiteHost,
                        QStringLiteral("/manual/shortcuts-cn.htm"));
        else
            openWebPage(BuiltInHosts::websiteHost, QStringLiteral("/manual/shortcuts.htm"));
    } else if (action == m_homePageAction) {
        openWebPage(BuiltInHosts::websiteHost, QStringLiteral("/"));
    } else if (action == m_pricesAction) {
        openWebPage(BuiltInHosts::websiteHost, QStringLiteral("/prices/index.html"));
    } else {
        qCritical("Unhandled action");
    }
}

void GlobalActionsImpl::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    const DiagnosticsConfig& now = DiagnosticsConfig::getFrom(event.newConfigSections());
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()).equals(now))
        return;
    // Either condition is enough: in a program started with the diagnostics option, turning the
    // tools off in the settings leaves the action visible.
    m_openLogViewerAction->setVisible(now.m_isDiagnosticToolsEnabled ||
                                      DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
}

} // namespace operator_console_app_impl
