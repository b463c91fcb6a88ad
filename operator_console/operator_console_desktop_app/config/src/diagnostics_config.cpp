/*
 * Converts the diagnostic settings to and from a ConfigSectionData tree and checks the command
 * line for the diagnostics switch. Construction loads an empty tree, so the defaults are written
 * down in one place, load().
 */
#include "diagnostics_config.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Stored values are found by these texts, so they must stay the same even if a member is renamed;
// otherwise existing values would read as the defaults.
const QLatin1String diagnosticToolsKey("m_isDiagnosticToolsEnabled");
const QLatin1String loggerConfigKey("m_applicationLoggerConfig");
const QLatin1String applyTestCaseConfigKey("m_applyTestCaseConfig");
const QLatin1String testCaseConfigDataKey("m_testCaseConfigData");

} // namespace

const QString& DiagnosticsConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("DiagnosticsConfig");
    return name;
}

DiagnosticsConfig::DiagnosticsConfig()
    : ApplicationWideConfigSection(QStringLiteral("diagnostics"))
{
    // Gives the two bool members their first value; without it, comparing or saving a new object
    // would read uninitialised memory.
    load(ConfigSectionData());
}

bool DiagnosticsConfig::isDiagnosticsCommandLineOptionSet()
{
    // Needs the application object to exist, since Qt takes the arguments from it. The match is on
    // the whole argument and its case: "--diagnostics=1" does not count.
    return QCoreApplication::arguments().contains(QLatin1String("--diagnostics"));
}

ConfigSectionData DiagnosticsConfig::save() const
{
    ConfigSectionData data;
    data.setBool(diagnosticToolsKey, m_isDiagnosticToolsEnabled);
    data.setString(loggerConfigKey, m_applicationLoggerConfig);
    data.setBool(applyTestCaseConfigKey, m_applyTestCaseConfig);
    data.setString(testCaseConfigDataKey, m_testCaseConfigData);
    return data;
}

void DiagnosticsConfig::load(const ConfigSectionData& data)
{
    m_isDiagnosticToolsEnabled = data.getBool(diagnosticToolsKey, false);
    m_applicationLoggerConfig = data.getString(loggerConfigKey, QString());
    m_applyTestCaseConfig = data.getBool(applyTestCaseConfigKey, false);
    m_testCaseConfigData = data.getString(testCaseConfigDataKey, QString());
}
