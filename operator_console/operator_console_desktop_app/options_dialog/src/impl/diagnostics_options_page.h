#pragma once

#include "options_widget/options_page.h"

class ApplicationLoggerSettingsWidget;
class MCheckBox;
class MGroupBox;
class QLabel;
class QTextEdit;

namespace options_dialog_impl {

// The "Diagnostics" page, common to all profiles: the logger's settings, the
// switch for the diagnostic tools and, only when the program runs with
// "--diagnostics", the test-case overrides. Hidden controls are still loaded
// and saved, so their stored values survive.
class DiagnosticsOptionsPage : public OptionsPage
{
public:
    explicit DiagnosticsOptionsPage(OptionsWidget* optionsWidget);

    void adjustControls() override;
    void load() override;
    void save() override;

    ApplicationLoggerSettingsWidget* loggerSettings() const { return m_loggerSettings; }
    MCheckBox* diagnosticToolsCheckBox() const { return m_diagnosticTools; }
    QLabel* commandLineNote() const { return m_commandLineNote; }
    MGroupBox* testCaseGroup() const { return m_testCaseGroup; }
    MCheckBox* applyTestCaseConfigCheckBox() const { return m_applyTestCaseConfig; }
    QTextEdit* testCaseConfigEditor() const { return m_testCaseConfigEditor; }

private:
    ApplicationLoggerSettingsWidget* m_loggerSettings;
    MCheckBox* m_diagnosticTools;
    QLabel* m_commandLineNote;
    MGroupBox* m_testCaseGroup;
    MCheckBox* m_applyTestCaseConfig;
    QTextEdit* m_testCaseConfigEditor;
};

} // namespace options_dialog_impl
