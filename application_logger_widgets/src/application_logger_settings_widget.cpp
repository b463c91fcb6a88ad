/*
 * Lets the user edit the logger's configuration. setConfig() spreads a record over the controls
 * and config() builds a new one from them; the widget keeps no copy of its own. A change in a
 * control goes through onChanged(), which first updates what is enabled and then emits changed().
 * Nothing is applied to the logger here: that is left to whoever listens and calls config().
 */
#include "application_logger_settings_widget.h"

#include "application_logger.h"
#include "application_logger_texts.h"
#include "log_severity_label.h"

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"

#include "graphics/dpi_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr qint64 mebibyte = 1048576;

// One opener for the whole process, created on first use. While it is empty, openLogFolder() uses
// the desktop's own service.
ApplicationLoggerSettingsWidget::FolderOpener& folderOpener()
{
    static ApplicationLoggerSettingsWidget::FolderOpener opener;
    return opener;
}

} // namespace

ApplicationLoggerSettingsWidget::ApplicationLoggerSettingsWidget(QWidget* parent)
    : MGroupBox(ApplicationLoggerTexts::applicationLogger(), parent)
    , m_severityLabel(new LogSeverityLabel(this))
    , m_consoleCheckBox(
          new MCheckBox(ApplicationLoggerTexts::writeLogEventsToSystemConsole(), this))
    , m_logFileCheckBox(new MCheckBox(ApplicationLoggerTexts::writeLogEventsToLogFile(), this))
    , m_sizeSpinBox(new MSpinBox(this))
    , m_countSpinBox(new MSpinBox(this))
    , m_folderButton(new MButton(ApplicationLoggerTexts::openLogFolder(), this))
    , m_filterCheckBox(new MCheckBox(ApplicationLoggerTexts::enableLogEventFilter(), this))
    , m_filterEditor(new QTextEdit(this))
{
    auto* severityCaption = new MLabel(ApplicationLoggerTexts::logSeverity(), this);
    auto* sizeCaption = new MLabel(ApplicationLoggerTexts::maxSizeOfLogFileInMb(), this);
    auto* countCaption = new MLabel(ApplicationLoggerTexts::maxNumberOfLogFiles(), this);
    m_folderButton->setButtonStyle(MButtonStyleBase::defaultStyle());
    // Both ranges match the limits the configuration's constructor enforces: 1 MiB to 1 GiB, and 1
    // to 1024 files. They must be set before setConfig(), which reads them back to clamp its
    // values.
    m_sizeSpinBox->setRange(1, 1024);
    m_countSpinBox->setRange(1, 1024);
    // Pasted text loses its formatting, as a filter is plain text.
    m_filterEditor->setAcceptRichText(false);
    const DpiInfo dpi(this);
    m_filterEditor->setMinimumWidth(dpi.scaled(50));
    setMaximumWidth(dpi.scaled(800));

    connect(m_consoleCheckBox, &MCheckBox::toggled, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_logFileCheckBox, &MCheckBox::toggled, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_filterCheckBox, &MCheckBox::toggled, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_severityLabel, &LogSeverityLabel::changed, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_sizeSpinBox, &MSpinBox::valueChanged, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_countSpinBox, &MSpinBox::valueChanged, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_filterEditor, &QTextEdit::textChanged, this,
            &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_folderButton, &QAbstractButton::clicked, this,
            &ApplicationLoggerSettingsWidget::openLogFolder);

    // Setters emit nothing when the value stays the same, so setConfig() may not reach
    // adjustControls(). The explicit call makes sure the enabled states fit the check boxes from
    // the start.
    setConfig(ApplicationLoggerConfig());
    adjustControls();

    auto* layout = new QVBoxLayout(this);
    auto* block = new QVBoxLayout;
    auto* severityRow = new QHBoxLayout;
    severityRow->addWidget(severityCaption, 0, Qt::AlignLeft | Qt::AlignVCenter);
    severityRow->addWidget(m_severityLabel, 1, Qt::AlignVCenter);
    severityRow->addStretch(1);
    block->addLayout(severityRow);
    block->addWidget(m_consoleCheckBox);
    block->addWidget(m_logFileCheckBox);
    auto* grid = new QGridLayout;
    grid->addWidget(sizeCaption, 0, 0);
    grid->addWidget(m_sizeSpinBox, 0, 1);
    grid->addWidget(countCaption, 1, 0);
    grid->addWidget(m_countSpinBox, 1, 1);
    grid->addWidget(m_folderButton, 2, 0);
    // The empty third column takes the spare width, which keeps captions and spin boxes together
    // on the left.
    grid->setColumnStretch(2, 1);
    block->addLayout(grid);
    block->addStretch(0);
    layout->addLayout(block);
    layout->addSpacing(10);
    layout->addWidget(m_filterCheckBox);
    layout->addWidget(m_filterEditor);
    layout->addStretch(0);
}

ApplicationLoggerSettingsWidget::~ApplicationLoggerSettingsWidget() = default;

// The controls stay connected while they are filled, so one call can emit changed() several times,
// and a listener that calls config() in between gets a mix of old and new values.
void ApplicationLoggerSettingsWidget::setConfig(const ApplicationLoggerConfig& config)
{
    m_consoleCheckBox->setChecked(config.m_writeToSystemConsole);
    m_logFileCheckBox->setChecked(config.m_writeToLogFile);
    m_severityLabel->setSeverity(config.m_severity);
    // The null record holds 0, below the range: show the minimum without
    // the spin box's out-of-range complaint.
    const qint64 megabytes = config.m_maxLogFileSize / mebibyte;
    // The division drops the remainder: 5000000 bytes show as 4, and config() then returns
    // 4194304.
    m_sizeSpinBox->setValue(
        int(qBound(qint64(m_sizeSpinBox->minimum()), megabytes, qint64(m_sizeSpinBox->maximum()))));
    m_countSpinBox->setValue(qBound(m_countSpinBox->minimum(), int(config.m_maxLogFilesCount),
                                    m_countSpinBox->maximum()));
    m_filterCheckBox->setChecked(config.m_isFilterEnabled);
    // Plain text: a filter such as "<b>*Net*" must come back as typed.
    m_filterEditor->setPlainText(config.m_filter);
}

// The last argument is the log folder, which has no control here. It is left null, so a folder
// held by the record given to setConfig() doesn't come back.
ApplicationLoggerConfig ApplicationLoggerSettingsWidget::config() const
{
    return ApplicationLoggerConfig(
        m_consoleCheckBox->isChecked(), m_logFileCheckBox->isChecked(), m_severityLabel->severity(),
        qint64(m_sizeSpinBox->value()) * mebibyte, m_countSpinBox->value(),
        m_filterCheckBox->isChecked(), m_filterEditor->toPlainText(), QString());
}

// The opener stays in force for all these widgets until it is replaced; an empty one brings back
// the desktop service.
void ApplicationLoggerSettingsWidget::setFolderOpenerForTesting(FolderOpener opener)
{
    folderOpener() = std::move(opener);
}

void ApplicationLoggerSettingsWidget::openLogFolder()
{
    // The folder is the one the running logger uses, whatever the controls show. The path is made
    // absolute because a file URL needs a full path.
    const QUrl url =
        QUrl::fromLocalFile(ApplicationLogger::instance()->logsDirPath().absolutePath());
    if (folderOpener())
        folderOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void ApplicationLoggerSettingsWidget::onChanged()
{
    adjustControls();
    emit changed();
}

// Disabled controls keep their values and config() still reads them, so switching the filter or
// the log file off and on again loses nothing.
void ApplicationLoggerSettingsWidget::adjustControls()
{
    m_filterEditor->setEnabled(m_filterCheckBox->isChecked());
    m_sizeSpinBox->setEnabled(m_logFileCheckBox->isChecked());
    m_countSpinBox->setEnabled(m_logFileCheckBox->isChecked());
}
