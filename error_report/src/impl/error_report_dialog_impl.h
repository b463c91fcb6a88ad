#pragma once

#include "error_report_dialog.h"

#include <QLabel>
#include <QUrl>

class MButton;
class MCheckBox;
class QNetworkReply;
class QPlainTextEdit;
class QTextEdit;

namespace error_report_impl {

class ErrorReportEditWidget;

// The dialog's heading.
class HeaderWidget : public QLabel
{
public:
    explicit HeaderWidget(QWidget* parent = nullptr);
};

// The operator's comments under a heading.
class UserFeedbackWidget : public QWidget
{
public:
    explicit UserFeedbackWidget(QWidget* parent = nullptr);

    QString text() const;
    QTextEdit* textEdit() const { return m_textEdit; }

private:
    QTextEdit* m_textEdit;
};

// What became of the post, with the way to the support chat.
class ErrorReportDialogSendResultWidget : public QWidget
{
public:
    ErrorReportDialogSendResultWidget(QNetworkReply* reply, const QUrl& supportChatUrl,
                                      QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    MButton* okButton() const { return m_okButton; }

private:
    QLabel* m_label;
    MButton* m_okButton;
};

class ErrorReportDialogImpl : public ErrorReportDialog
{
public:
    ErrorReportDialogImpl(const QUrl& postUrl, const QUrl& supportChatUrl, const QString& userInfo,
                          QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The "windows-console-log" field: the report view's text, and while the
    // box is checked the log-file appendix shown under it.
    QString windowsConsoleLog() const;
    void onSubmitButtonClicked();
    void onSendFinished();

    UserFeedbackWidget* userFeedbackWidget() const { return m_userFeedbackWidget; }
    ErrorReportEditWidget* editWidget() const { return m_editWidget; }
    MCheckBox* logFilesCheckBox() const { return m_logFilesCheckBox; }
    QPlainTextEdit* logFilesPane() const { return m_logFilesPane; }
    // What the pane shows, as it will be sent.
    const QString& logFilesAppendixText() const { return m_logFilesAppendix; }
    MButton* submitButton() const { return m_submitButton; }

private:
    void refreshLogFilesPane();

    QUrl m_postUrl;
    QUrl m_supportChatUrl;
    QString m_userInfo;
    HeaderWidget* m_headerWidget;
    UserFeedbackWidget* m_userFeedbackWidget;
    ErrorReportEditWidget* m_editWidget;
    MCheckBox* m_logFilesCheckBox;
    QPlainTextEdit* m_logFilesPane;
    MButton* m_submitButton;
    QString m_logFilesAppendix;
};

// The "Log Files" section for a report of reportLength characters: the log
// files changed within the last day, newest first, while the whole stays
// within 10,485,760 characters; empty when there are no log files.
QString logFilesAppendix(qsizetype reportLength);

} // namespace error_report_impl
