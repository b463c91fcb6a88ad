#pragma once

#include "config_section.h"

// Application-wide: the diagnostic tools, the logger's configuration and the test-case overrides.
class DiagnosticsConfig : public ApplicationWideConfigSection<DiagnosticsConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    DiagnosticsConfig();

    // Whether "--diagnostics" is one of the program's arguments, exactly.
    static bool isDiagnosticsCommandLineOptionSet();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const DiagnosticsConfig&) const = default;

    bool m_isDiagnosticToolsEnabled;
    // ApplicationLoggerConfig in its hex form; empty when none was stored.
    QString m_applicationLoggerConfig;
    // Applied only with "--diagnostics".
    bool m_applyTestCaseConfig;
    QString m_testCaseConfigData;
};
