/*
 * Turns the stored diagnostics settings into the state of two shared objects, the application
 * logger and the test-case configuration. The constructor applies them once, and later
 * configuration events lead back to the same configure() when the diagnostics section differs. A
 * stored logger text that does not parse is replaced by defaults, which are written back to the
 * configuration.
 */
#include "impl/diagnostics_configurator.h"

#include "application_config.h"
#include "application_logger.h"
#include "diagnostics_config.h"

#include "test_case/test_case_config.h"

namespace operator_console_app_impl {

namespace {

// Quiet until the operator turns output on in the options; every record
// passes once they do.
ApplicationLoggerConfig defaultLoggerConfig()
{
    return ApplicationLoggerConfig(false, false, LogSeverity::Debug,
                                   ApplicationLoggerConfig::MinLogFileSize, 10, false, QString(),
                                   QString());
}

} // namespace

DiagnosticsConfigurator::DiagnosticsConfigurator(QObject* parent)
    : QObject(parent)
{
    connect(ApplicationConfig::instance(), &ApplicationConfig::configUpdated, this,
            &DiagnosticsConfigurator::onConfigUpdated);
    configure();
}

void DiagnosticsConfigurator::configure()
{
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
    ApplicationLoggerConfig loggerConfig =
        ApplicationLoggerConfig::fromHexEncoded(config.m_applicationLoggerConfig);
    if (loggerConfig.m_isNull) {
        loggerConfig = defaultLoggerConfig();
        // The stored text then parses, so the next call saves nothing.
        config.m_applicationLoggerConfig = loggerConfig.toHexEncoded();
        config.saveTo(ApplicationConfig::instance());
    }
    ApplicationLogger::instance()->setConfig(loggerConfig);
    // Both conditions must hold: without the command line option, a stored wish to apply the test
    // case has no effect.
    const bool applyTestCase =
        DiagnosticsConfig::isDiagnosticsCommandLineOptionSet() && config.m_applyTestCaseConfig;
    // Set on each call, so switching the setting off during a run replaces data that an earlier
    // call applied.
    TestCaseConfig::instance()->setData(applyTestCase ? config.m_testCaseConfigData : QString());
}

void DiagnosticsConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (!DiagnosticsConfig::getFrom(event.oldConfigSections())
             .equals(DiagnosticsConfig::getFrom(event.newConfigSections())))
        configure();
}

} // namespace operator_console_app_impl
