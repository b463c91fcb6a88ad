/*
 * Builds the options page for logging, diagnostic tools and test case overrides, and moves their
 * values between the controls and DiagnosticsConfig. load() fills the controls from the
 * application configuration, and save() gathers them into a new config object and stores it there.
 * The command line option decides which controls are visible, while the check box for the
 * overrides decides whether their editor is enabled.
 */
#include "impl/diagnostics_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "application_config.h"
#include "application_logger_config.h"
#include "application_logger_settings_widget.h"
#include "diagnostics_config.h"
#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace options_dialog_impl {

DiagnosticsOptionsPage::DiagnosticsOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
{
    auto* commonNote = new MLabel(OptionsDialogTexts::settingsCommonToAllProfiles(), this);
    m_loggerSettings = new ApplicationLoggerSettingsWidget(this);
    m_diagnosticTools = new MCheckBox(OptionsDialogTexts::enableDiagnosticTools(), this);
    // Our own markup, which names the option in code type.
    m_commandLineNote =
        new QLabel(OptionsDialogTexts::diagnosticToolsEnabledByCommandLineArg(), this);
    m_commandLineNote->setTextFormat(Qt::RichText);
    m_applyTestCaseConfig = new MCheckBox(OptionsDialogTexts::applyTestCaseConfig(), this);
    m_testCaseConfigEditor = new QTextEdit(this);
    // Kept as typed: "<" and "&" are the overrides' own characters, not markup.
    m_testCaseConfigEditor->setAcceptRichText(false);
    // Long lines scroll sideways, so a line on screen is a line of the saved text.
    m_testCaseConfigEditor->setLineWrapMode(QTextEdit::NoWrap);

    setTitle(OptionsDialogTexts::diagnostics());
    setIcon(OptionsDialogIcons::instance().diagnostics);
    setConfigSectionClassName(DiagnosticsConfig::staticConfigSectionClassName());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget :
         {static_cast<QWidget*>(commonNote), static_cast<QWidget*>(m_loggerSettings),
          static_cast<QWidget*>(m_diagnosticTools), static_cast<QWidget*>(m_commandLineNote)})
        layout->addWidget(widget);
    // The group adds the blanks around its title itself.
    m_testCaseGroup =
        OptionGroup::createHolding(OptionsDialogTexts::testCaseSettings().trimmed(),
                                   {m_applyTestCaseConfig, m_testCaseConfigEditor}, this);
    layout->addWidget(m_testCaseGroup);
    // Decides the group's visibility once, during construction; adjustControls() does not revisit
    // it.
    const bool diagnosticsOption = DiagnosticsConfig::isDiagnosticsCommandLineOptionSet();
    m_testCaseGroup->setVisible(diagnosticsOption);
    // With the group shown, its editor takes the free height.
    if (!diagnosticsOption)
        layout->addStretch();

    // The logger settings are a compound widget with a change signal of their own, so they are
    // connected here instead of being passed to watchControls().
    connect(m_loggerSettings, &ApplicationLoggerSettingsWidget::changed, this,
            &DiagnosticsOptionsPage::onOptionChanged);
    watchControls({m_diagnosticTools, m_applyTestCaseConfig, m_testCaseConfigEditor});
    adjustControls();
}

// Works from the current state alone, so it can run at any time; the constructor and load() both
// call it. Disabling the editor leaves its text in place, and save() still stores it.
void DiagnosticsOptionsPage::adjustControls()
{
    const bool diagnosticsOption = DiagnosticsConfig::isDiagnosticsCommandLineOptionSet();
    // With the option the tools are on anyway: the note takes the switch's place.
    m_diagnosticTools->setVisible(!diagnosticsOption);
    m_commandLineNote->setVisible(diagnosticsOption);
    m_testCaseConfigEditor->setEnabled(m_applyTestCaseConfig->isChecked());
}

void DiagnosticsOptionsPage::load()
{
    const DiagnosticsConfig& config = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
    // The logger settings are kept inside this section as one hex-encoded string, which save()
    // writes back in the same form.
    m_loggerSettings->setConfig(
        ApplicationLoggerConfig::fromHexEncoded(config.m_applicationLoggerConfig));
    m_diagnosticTools->setChecked(config.m_isDiagnosticToolsEnabled);
    m_applyTestCaseConfig->setChecked(config.m_applyTestCaseConfig);
    m_testCaseConfigEditor->setPlainText(config.m_testCaseConfigData);
    // Called explicitly because loading a value equal to the one shown toggles nothing.
    adjustControls();
}

void DiagnosticsOptionsPage::save()
{
    // Starts from default values and not from the stored config, so a field added to
    // DiagnosticsConfig must be copied here too, or saving this page would reset it.
    DiagnosticsConfig config;
    config.m_applicationLoggerConfig = m_loggerSettings->config().toHexEncoded();
    // Hiding the switch does not change its check, so with the command line option set the loaded
    // value is written back unchanged.
    config.m_isDiagnosticToolsEnabled = m_diagnosticTools->isChecked();
    config.m_applyTestCaseConfig = m_applyTestCaseConfig->isChecked();
    config.m_testCaseConfigData = m_testCaseConfigEditor->toPlainText();
    config.saveTo(ApplicationConfig::instance());
}

} // namespace options_dialog_impl
