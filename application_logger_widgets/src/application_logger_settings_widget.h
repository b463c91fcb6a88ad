#pragma once

#include "application_logger_config.h"
#include "mgroup_box/m_group_box.h"

#include <functional>

class LogSeverityLabel;
class MCheckBox;
class MSpinBox;
class MButton;
class QTextEdit;
class QUrl;

// Edits one logger configuration record: severity, console and file
// output, file size and count, and the wildcard filter.
class ApplicationLoggerSettingsWidget : public MGroupBox
{
    Q_OBJECT

public:
    using FolderOpener = std::function<void(const QUrl&)>;

    explicit ApplicationLoggerSettingsWidget(QWidget* parent = nullptr);
    ~ApplicationLoggerSettingsWidget() override;

    void setConfig(const ApplicationLoggerConfig& config);
    // Never null; the logs folder is left empty.
    ApplicationLoggerConfig config() const;

    // Tests replace how the log folder is shown; null restores the desktop's.
    static void setFolderOpenerForTesting(FolderOpener opener);

    LogSeverityLabel* severityLabel() const { return m_severityLabel; }
    MCheckBox* consoleCheckBox() const { return m_consoleCheckBox; }
    MCheckBox* logFileCheckBox() const { return m_logFileCheckBox; }
    MSpinBox* sizeSpinBox() const { return m_sizeSpinBox; }
    MSpinBox* countSpinBox() const { return m_countSpinBox; }
    MButton* folderButton() const { return m_folderButton; }
    MCheckBox* filterCheckBox() const { return m_filterCheckBox; }
    QTextEdit* filterEditor() const { return m_filterEditor; }

signals:
    void changed();

private slots:
    void openLogFolder();
    void onChanged();
    void adjustControls();

private:
    LogSeverityLabel* m_severityLabel;
    MCheckBox* m_consoleCheckBox;
    MCheckBox* m_logFileCheckBox;
    MSpinBox* m_sizeSpinBox;
    MSpinBox* m_countSpinBox;
    MButton* m_folderButton;
    MCheckBox* m_filterCheckBox;
    QTextEdit* m_filterEditor;
};
