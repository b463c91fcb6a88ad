#include "impl/application.h"

#include "impl/app_dirs.h"
#include "impl/diagnostics_configurator.h"
#include "impl/display_language_manager.h"
#include "impl/global_actions_impl.h"
#include "impl/live_update_configurator.h"
#include "impl/main_window_registry.h"
#include "impl/network_problem_alarmer.h"
#include "impl/network_proxy_configurator.h"
#include "impl/profile_manager_needs_impl.h"
#include "impl/show_profile_manager_message_box.h"
#include "operator_console_app_texts.h"

#include "application_identity.h"
#include "config.h"
#include "general_config.h"
#include "live_update.h"
#include "main_window.h"
#include "network.h"
#include "profile.h"
#include "profile_manager_widget.h"
#include "view_context.h"

#include "built_in_hosts.h"
#include "ca_certificate_loader.h"
#include "country_info.h"
#include "fonts/typography.h"
#include "graphics/paint_threads.h"
#include "mstyle/m_style.h"
#include "referrer_info.h"
#include "single_instance_app_guard/single_application_instance_guard.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"
#include "user_agent_http_header_parser.h"
#include "widget_util/session_bus_warm_up.h"
#include "widget_util/widget_util.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QLayout>
#include <QNetworkInformation>
#include <QTimer>

static void initOperatorConsoleAppResources()
{
    Q_INIT_RESOURCE(operator_console_app);
}

namespace operator_console_app_impl {

const QByteArray Application::wakeUpMessage = QByteArrayLiteral("wake_up!");

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Every later settings access depends on these.
    setOrganizationName(ApplicationIdentity::organisationName);
    setOrganizationDomain(BuiltInHosts::organisationDomain);
    setApplicationName(ApplicationIdentity::applicationName);
    new DisplayLanguageManager(this);
    setApplicationDisplayName(OperatorConsoleAppTexts::productTitle());
    setApplicationVersion(Config::instance()->applicationVersion().toString());

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addVersionOption();
    QCommandLineOption autostart(QStringLiteral("autostart"));
    autostart.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(autostart);
    parser.addOption(QCommandLineOption(QStringLiteral("diagnostics"),
                                        QStringLiteral("Enable additional diagnostics options")));
    parser.process(QCoreApplication::arguments());

    SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::instance();
    if (guard->isSecondaryInstance()) {
        guard->sendMessage(wakeUpMessage);
        QTimer::singleShot(0, this, &QCoreApplication::quit);
        return;
    }
    SessionBusWarmUp::start();
    // Beside the main window's build: its first frame would make them.
    PaintThreads::startEarly();
    // Before any window and any connection: the folders' trouble is told
    // once, and never from inside a chat.
    view_commons_impl::AppDirs::checkAtStart();
    connect(guard, &SingleApplicationInstanceGuard::messageFromSecondary, this,
            &Application::handleSecondaryAppMsg);

    QApplication::setStyle(MStyle::create(QApplication::style()));
    QApplication::setFont(Typography::instance().applicationFont());

    m_globalActions = new GlobalActionsImpl(this);
    m_mainWindowRegistry = new MainWindowRegistry(this);
    new DiagnosticsConfigurator(this);
    // Once the overrides exist, so their certificate authorities are trusted
    // too. Parsing the bundle takes a good part of the start: it runs beside
    // it, and every request waits for it.
    CaCertificateLoader::startLoadingExtraCaCertificates();
    new NetworkProxyConfigurator(m_mainWindowRegistry, this);
    new LiveUpdateConfigurator(this);

    // The program ends when the last main window is gone, never because a window closed.
    setQuitOnLastWindowClosed(false);
    // Before the first window: it hooks the announcement of new windows.
    new NetworkProblemAlarmer(m_mainWindowRegistry, this);
    openProfiles();
    finishStartAfterFirstFrame();

    connect(LiveUpdate::instance(), &LiveUpdate::criticalUpdateDetected, this,
            &Application::onCriticalUpdateDetected);
    connect(m_mainWindowRegistry, &MainWindowRegistry::lastMainWindowDestroyed, this,
            &Application::onLastMainWindowDestroyed);
}

Application::~Application()
{
    delete m_profileManagerWidget.data();
    // Its network manager and offer window go while Qt is still whole.
    LiveUpdate::deleteInstance();
}

void Application::openProfiles()
{
    const QList<Profile*> profiles = Config::instance()->profiles();
    for (Profile* profile : profiles) {
        // A profile about to open is left active: set inactive and then active
        // again, its settings were written twice before the first frame.
        if (GeneralConfig::getFrom(profile).m_bAutostart)
            m_mainWindowRegistry->openMainWindow(profile);
        else
            profile->setActive(false);
    }
    if (!m_mainWindowRegistry->mainWindows().isEmpty() || profiles.isEmpty())
        return;
    // The first profile then starts by itself from now on.
    Profile* first = profiles.first();
    m_mainWindowRegistry->openMainWindow(first);
    GeneralConfig general = GeneralConfig::getFrom(first);
    general.m_bAutostart = true;
    general.saveTo(first);
}

// The window icon (decoded in all its sizes and sent to the X server whole),
// the network information back end (a plugin with libraries of its own) and
// the visitors' lookup tables took about a tenth of the time to the first
// frame, which shows none of them.
void Application::finishStartAfterFirstFrame()
{
    const QList<MainWindow*> windows = m_mainWindowRegistry->mainWindows();
    MainWindow* first = windows.isEmpty() ? nullptr : windows.first();
    if (!first || !first->isVisible() || first->isMinimized()) {
        // Nothing will be painted soon: in the tray, or the profile manager.
        finishStart();
        return;
    }
    connect(first, &MainWindow::firstFrameShown, this, &Application::finishStart);
    // Gone before it painted: the others finish the start, unless the program
    // is ending with it (the preloading would hold its exit up).
    connect(first, &QObject::destroyed, this, [this] {
        if (!m_mainWindowRegistry->mainWindows().isEmpty())
            finishStart();
    });
}

void Application::finishStart()
{
    if (m_startFinished)
        return;
    m_startFinished = true;
    // Every window open by now takes it too.
    setWindowIcon(applicationIcon());
    if (!QNetworkInformation::loadDefaultBackend())
        qWarning("Failure in QNetworkInformation::loadDefaultBackend()...");
    // What the visitors' details show; their threads would take the start's cores.
    CountryInfo::startPreloading();
    referrer_http_header_parser::startPreloading();
    user_agent_http_header_parser::startPreloading();
}

const QIcon& Application::applicationIcon()
{
    static const QIcon icon = [] {
        initOperatorConsoleAppResources();
        return QIcon(QStringLiteral(":/operator_console_app/operator_console_app.ico"));
    }();
    return icon;
}

void Application::quitOperatorConsole()
{
    for (MainWindow* window : m_mainWindowRegistry->mainWindows()) {
        if (!window->mayCloseMainWindow())
            return;
    }
    m_mainWindowRegistry->closeAllMainWindows();
}

void Application::showProfileManager()
{
    if (!m_profileManagerWidget) {
        // The window becomes the parent of its needs.
        auto* needs = new ProfileManagerNeedsImpl(m_mainWindowRegistry, nullptr);
        m_profileManagerWidget = ProfileManagerWidget::create(needs, nullptr);
        m_profileManagerWidget->setAttribute(Qt::WA_DeleteOnClose);
        if (QLayout* layout = m_profileManagerWidget->layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        new WidgetUiPrefsKeeper(QString(), QStringLiteral("ProfileManagerWidget"), QSize(405, 490),
                                QSize(320, 280), m_profileManagerWidget);
    }
    WidgetUtil::bringToFront(m_profileManagerWidget);
}

void Application::reopenProfileManager()
{
    if (!m_profileManagerWidget)
        return;
    m_profileManagerWidget->deleteLater();
    m_profileManagerWidget = nullptr;
    showProfileManager();
}

void Application::onDisplayLanguageChanged()
{
    m_globalActions->retranslate();
    reopenProfileManager();
    m_mainWindowRegistry->reopenAllMainWindows();
}

void Application::onLastMainWindowDestroyed()
{
    if (m_profileManagerWidget)
        m_profileManagerWidget->close();
    QTimer::singleShot(0, this, &QCoreApplication::quit);
}

void Application::toggleOpenOrCloseProfile(const QString& profileName)
{
    Profile* profile = Config::instance()->getOrCreateProfile(profileName);
    if (MainWindow* window = m_mainWindowRegistry->mainWindowOf(profile)) {
        if (window->mayCloseMainWindow())
            window->closeMainWindow();
    } else
        m_mainWindowRegistry->openMainWindow(profile);
}

void Application::onCriticalUpdateDetected()
{
    for (MainWindow* window : m_mainWindowRegistry->mainWindows())
        window->viewContext()->network()->logout();
}

void Application::handleSecondaryAppMsg(const QByteArray& msg)
{
    if (msg != wakeUpMessage)
        return;
    m_mainWindowRegistry->raiseAllMainWindows();
    (new ShowProfileManagerMessageBox(nullptr))->exec();
}

} // namespace operator_console_app_impl
