#pragma once

#include <QDialog>

class QUrl;

// Asks the operator for comments and sends them with the technical report
// (and, when the operator leaves the box checked, the recent log files) to
// the service's error-report form. Everything sent is shown before it is
// sent; nothing leaves the machine before "Submit information".
class ErrorReportDialog : public QDialog
{
public:
    explicit ErrorReportDialog(QWidget* parent = nullptr);

    // A dialog that deletes itself when closed; run it with exec(). userInfo
    // goes ahead of the report. Only an https postUrl is ever posted to.
    static ErrorReportDialog* create(const QUrl& postUrl, const QUrl& supportChatUrl,
                                     const QString& userInfo, QWidget* parent);

    // "https://" + the test-case override "error_report/host", else the
    // built-in host, + "/cgi-bin/console-error-report.cgi".
    static QUrl defaultPostUrl();
};
