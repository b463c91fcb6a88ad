/*
 * Tests the crash dialog for its look and text, the crash file written when no dialog can be
 * shown, and a whole crash in a child process. The tests share the logger's crash reports, so
 * those that count them remove the old ones first. For the whole crash the program starts itself
 * again, and the parent checks the child's output, the text file it leaves and its crash report.
 * The early-crash test needs a process in which no ApplicationConfig exists.
 */
#include "crash_report_dialog.h"
#include "generous_wait.h"
#include "impl/crash_report_dialog_impl.h"
#include "impl/error_report_edit_widget.h"
#include "impl/error_report_text.h"

#include "application_config.h"
#include "application_logger.h"
#include "child_test_run.h"
#include "execution_monitor.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

using error_report_impl::CrashReportDialogImpl;

namespace {

// The head and the tail enclose the call stack, which differs from run to run, so the checks
// compare these two parts alone.
const QString CrashTextHead = QStringLiteral(
    "Unable to continue because of a hardware or system error:\n\n\"std::exception: worker "
    "failed\"\n\nThread: Report Worker\n\nCall stack:\n");
const QString CrashTextTail =
    QStringLiteral("\n\nSorry, but this error is unrecoverable, application will be closed.");
// A relative path: the child writes the file and the parent reads it, so both have to run in the
// same folder.
const QString DialogTextFile = QStringLiteral("crash_dialog_text.txt");

QStringList crashReports()
{
    QStringList reports;
    for (const QFileInfo& info : ApplicationLogger::instance()->crashReportFilePaths()) {
        QFile file(info.filePath());
        // Read without the Text flag, so that CR LF reaches the checks unchanged. A report that
        // cannot be opened is left out and shows up as a wrong count.
        if (file.open(QIODevice::ReadOnly))
            reports.append(QString::fromUtf8(file.readAll()));
    }
    return reports;
}

void removeCrashReports()
{
    for (const QFileInfo& info : ApplicationLogger::instance()->crashReportFilePaths())
        QFile::remove(info.filePath());
}

QList<CrashReportDialogImpl*> crashDialogs()
{
    QList<CrashReportDialogImpl*> dialogs;
    // Hidden windows are listed too, so a caller that needs a dialog on screen has to ask
    // isVisible() itself.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<CrashReportDialogImpl*>(widget))
            dialogs.append(dialog);
    }
    return dialogs;
}

// A crash as the pictures show it, with a report of fixed facts.
QString pictureText()
{
    const SystemInfo::OsInfo os(
        QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
        {QStringLiteral("systemd"), QStringLiteral("Xorg"), QStringLiteral("quillmere-console")});
    const SystemInfo::CpuInfo cpu(QStringLiteral("Example CPU @ 3.00GHz"), false);
    // The report shows these as 16384, 8192 and 256 MB. The application's name, the profiles and
    // the log still come from the running process.
    const SystemInfo::MemoryInfo memory(17179869184ULL, 8589934592ULL, 268435456ULL);
    return CrashTextHead +
           QStringLiteral("quillmere-console - RoomTabPane::onMessage, line: 212\n"
                          "quillmere-console - Application::run, line: 88") +
           CrashTextTail + QStringLiteral("\n\n") +
           error_report_impl::errorReportText(os, cpu, memory);
}

QImage dialogImage(MPalette* palette, double ratio)
{
    // The host owns the watcher and the dialog, and both go with it on return, after the picture
    // has been taken.
    QWidget host;
    new MPaletteWatcher(palette, &host);
    auto* dialog = new CrashReportDialogImpl(pictureText(), &host);
    // At a ratio of 2 the picture has 1100 x 1280 pixels while the dialog's own size stays 550 x
    // 640. A null image tells the caller that a size was wrong.
    const QImage image = dialog->grab().toImage();
    // At 96 DPI whatever the ratio: 550 x 640 pixels of the program.
    if (dialog->size() != QSize(550, 640) || image.size() != dialog->size() * ratio)
        return QImage();
    QImage plain = image;
    // With a ratio of 1 the image measures itself in its own pixels, whatever ratio it was drawn
    // at.
    plain.setDevicePixelRatio(1.0);
    return plain;
}

// In the child: a worker throws under the execution monitor; the GUI thread
// looks at the dialog and closes it. The process ends when the callback returns.
void crashOnWorkerAndCloseDialog()
{
    // Without a configuration the crash would go straight to a file and no dialog would appear, as
    // crashBeforeConfigurationWritesCrashFile() shows.
    new ApplicationConfig(qApp);
    // Atomic because the timer sets it on the GUI thread, while the crash callback may read it on
    // the worker. Static storage lets both lambdas use it without a capture.
    static std::atomic<bool> closed = false;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        const QList<CrashReportDialogImpl*> dialogs = crashDialogs();
        // A dialog may exist before it is on screen, so the poll goes on until it is visible and
        // its size can be trusted.
        if (dialogs.isEmpty() || !dialogs.first()->isVisible())
            return;
        CrashReportDialogImpl* dialog = dialogs.first();
        poll->stop();
        // The text is written out and the file closed before the dialog closes, because the
        // process may end at any moment after that.
        QFile file(DialogTextFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(dialog->editWidget()->text().toUtf8());
        file.close();
        std::printf("dialog on the GUI thread: %s, modal: %s, size: %dx%d\n",
                    dialog->thread() == qApp->thread() ? "yes" : "no",
                    dialog->isModal() ? "yes" : "no", dialog->width(), dialog->height());
        // Output to a pipe is buffered, and the lines could be lost if the process ended without
        // flushing them.
        std::fflush(stdout);
        // Set before close(): closing lets showCrashReport() return, and the callback might
        // otherwise still read false and print "callback returned early".
        closed = true;
        dialog->close();
    });
    poll->start(20);
    ExecutionMonitor::setCrashCallback([](const QString& text) {
        CrashReportDialog::showCrashReport(text);
        std::puts(closed ? "callback returned after the dialog closed" : "callback returned early");
        std::fflush(stdout);
    });
    QThread* worker = QThread::create(
        [] { ExecutionMonitor::execute([] { throw std::runtime_error("worker failed"); }); });
    // The name is set before the thread starts, and CrashTextHead expects it in the line "Thread:
    // Report Worker".
    worker->setObjectName(QStringLiteral("Report Worker"));
    // From here on the GUI thread must keep taking events, or neither the poll timer nor the
    // dialog could run. The wait below does that.
    worker->start();
    // The callback ends the process.
    QTest::qWait(childRunWaitMs);
}

} // namespace

class CrashReportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        // The expected window title contains this name, so it is set before any dialog is made.
        QCoreApplication::setApplicationName(QStringLiteral("crash_report_dialog"));
        QApplication::setStyle(MStyle::create(QApplication::style()));
        ApplicationLogger::instance();
    }

    void dialogShowsTheTextWithoutHeading()
    {
        auto* dialog = new CrashReportDialogImpl(QStringLiteral("crash text\r\nreport"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Fatal Error - crash_report_dialog"));
        QCOMPARE(dialog->windowFlags(), Qt::Window | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint |
                                            Qt::WindowCloseButtonHint);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->sizeHint(), QSize(550, 640));
        QCOMPARE(dialog->minimumSizeHint(), QSize(550, 640));
        QCOMPARE(dialog->size(), QSize(550, 640));
        QCOMPARE(dialog->editWidget()->text(), QStringLiteral("crash text\nreport"));
        // Before show() no widget is visible, so isVisible() would prove nothing. isHidden() is
        // true only for a widget hidden explicitly or a window not yet shown.
        QVERIFY(dialog->editWidget()->findChild<QLabel*>()->isHidden());
        QPointer<CrashReportDialogImpl> guard(dialog);
        dialog->show();
        dialog->close();
        // Deletion on close is deferred to the event loop, so the test waits for the guarded
        // pointer to become null.
        QTRY_VERIFY(guard.isNull());
    }

    void crashBeforeConfigurationWritesCrashFile()
    {
        // The precondition of this test: a configuration left behind by an earlier one would send
        // the crash to the dialog instead.
        QVERIFY(!ApplicationConfig::hasInstance());
        removeCrashReports();
        const QString text = QStringLiteral("Unable to continue: early crash");
        CrashReportDialog::showCrashReport(text);
        const QStringList reports = crashReports();
        QCOMPARE(reports.size(), 1);
        // Only the end is compared, after the blank line that sets the crash text apart from
        // whatever stands before it.
        QVERIFY(reports.first().endsWith(QLatin1String("\r\n\r\n") + text));
        QVERIFY(crashDialogs().isEmpty());
    }

    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("crash_dialog.png"), [] {
                // The ratio is read inside the callback because the callback runs once for each of
                // the two ratios.
                return lightAndDarkSheet([](MPalette* palette) {
                    return dialogImage(palette, qApp->devicePixelRatio());
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void unansweredHandOverWritesTheCrashText()
    {
        // The configuration has to exist, or the crash would be written at once without trying to
        // reach the GUI thread.
        ApplicationConfig config;
        removeCrashReports();
        error_report_impl::setHandOverTimeout(std::chrono::milliseconds(100));
        const QString text = QStringLiteral("Unable to continue: GUI thread busy");
        // The GUI thread waits for the crashed thread and takes no events.
        std::thread crashed([&text] { CrashReportDialog::showCrashReport(text); });
        crashed.join();
        // Set back after the join, so the crashed thread cannot see the change, and before the
        // checks, since a failing QCOMPARE returns from the function at once.
        error_report_impl::setHandOverTimeout(error_report_impl::DefaultHandOverTimeout);
        QStringList reports = crashReports();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().endsWith(QLatin1String("\r\n\r\n") + text));
        // The late hand-over finds the crash given up: no dialog, no second report.
        QCoreApplication::processEvents();
        QVERIFY(crashDialogs().isEmpty());
        QCOMPARE(crashReports().size(), 1);
    }

    void crashOnWorkerShowsDialogOnGuiThread()
    {
        // The same function runs in both processes: the child takes this branch, and the parent
        // goes on below to start it and judge the result.
        if (isChildTestRun()) {
            crashOnWorkerAndCloseDialog();
            // Reached only when the wait ran out and the process was still alive.
            QFAIL("the crash should have ended the process");
        }
        // Clearing both before the start makes sure that what is read afterwards comes from this
        // child.
        removeCrashReports();
        QFile::remove(DialogTextFile);
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("crashOnWorkerShowsDialogOnGuiThread"), {});
        QVERIFY2(run.exitCode == 70, qPrintable(run.output));
        QVERIFY2(run.output.contains(
                     QLatin1String("dialog on the GUI thread: yes, modal: yes, size: 550x640\n")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("callback returned after the dialog closed\n")),
                 qPrintable(run.output));

        QFile file(DialogTextFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString dialogText = QString::fromUtf8(file.readAll());
        QVERIFY2(dialogText.startsWith(CrashTextHead), qPrintable(dialogText.left(500)));
        // The system report must follow the crash message after one blank line, which shows that
        // it was added to the text given to the dialog.
        QVERIFY(dialogText.contains(CrashTextTail +
                                    QLatin1String("\n\n-------------------- Application Info\n")));
        QVERIFY(dialogText.contains(QLatin1String("\n-------------------- Logs\n")));

        // The crash report holds what the dialog showed (which shows CR LF as LF).
        const QStringList reports = crashReports();
        QCOMPARE(reports.size(), 1);
        QString report = reports.first();
        // The file keeps CR LF where the dialog's text has LF, so the line ends are made equal
        // before the comparison.
        report.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QVERIFY(report.endsWith(QLatin1String("\n\n") + dialogText));
        // A failed check returns earlier, so the file then stays in place until the next run
        // removes it.
        QFile::remove(DialogTextFile);
    }
};

QTEST_MAIN(CrashReportDialogTest)
#include "tst_crash_report_dialog.moc"
