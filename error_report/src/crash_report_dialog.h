#pragma once

#include <QDialog>

// Shows a crash to the user: the crash text with the technical report, to
// read, save or copy before the program ends. Nothing is sent from here.
class CrashReportDialog : public QDialog
{
public:
    explicit CrashReportDialog(QWidget* parent = nullptr);

    // The crash callback of the execution monitor, for any monitored thread.
    // Adds the report, writes it as a crash report and shows it in a modal
    // dialog on the GUI thread; returns when the dialog has closed. Without
    // an application object or configuration, or when the GUI thread does
    // not take the crash in time, only the crash text is written.
    static void showCrashReport(const QString& crashText);
};
