#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;
class MButton;

namespace error_report_impl {

// The technical report in an editable field, under a heading, with buttons
// that save it to a file or copy it to the clipboard.
class ErrorReportEditWidget : public QWidget
{
    Q_OBJECT

public:
    ErrorReportEditWidget(const QString& text, QWidget* parent = nullptr);

    // Edits included, LF between lines.
    QString text() const;
    void setHeaderVisible(bool visible);

    void onSaveAsButtonClicked();
    void copyToClipboard();

    QTextEdit* textEdit() const { return m_textEdit; }
    MButton* saveButton() const { return m_saveButton; }
    MButton* copyButton() const { return m_copyButton; }

    // "crash-" and the time, in the home folder.
    static QString proposedSavePath();

protected:
    // The file chosen in the save dialog; empty when cancelled.
    virtual QString askSaveFileName(const QString& proposedPath);

private:
    void showSaveFailed(const QString& path);

    QLabel* m_headerLabel;
    QTextEdit* m_textEdit;
    MButton* m_saveButton;
    MButton* m_copyButton;
};

} // namespace error_report_impl
