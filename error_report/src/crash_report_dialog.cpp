#include "crash_report_dialog.h"

#include "impl/crash_report_dialog_impl.h"
#include "impl/error_report_text.h"

#include "application_config.h"
#include "core_crash_reporter.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

std::atomic<long long> s_handOverTimeoutMs{error_report_impl::DefaultHandOverTimeout.count()};

// A crash handed from its thread to the GUI thread.
struct HandOver
{
    QMutex mutex;
    // The crashed thread stopped waiting: the process is about to end.
    bool abandoned = false;
    QSemaphore reported;
    QSemaphore closed;
};

bool isAbandoned(HandOver& handOver)
{
    QMutexLocker locker(&handOver.mutex);
    return handOver.abandoned;
}

// Widgets need a QApplication, and the report reads the configuration.
bool canShowDialog()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           ApplicationConfig::hasInstance();
}

// On the GUI thread. The crash report is written before anything is shown,
// so that it exists even if showing fails.
void reportAndShow(const QString& crashText, HandOver* handOver)
{
    const QString text = crashText + QLatin1String("\n\n") + error_report_impl::errorReportText();
    CoreCrashReporter::onCrashReport(text);
    if (handOver) {
        handOver->reported.release();
        if (isAbandoned(*handOver))
            return;
    }
    auto* dialog = new error_report_impl::CrashReportDialogImpl(text, nullptr);
    dialog->exec(); // deletes the dialog: it is marked delete-on-close
}

void handOverToGuiThread(const QString& crashText)
{
    auto handOver = std::make_shared<HandOver>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [crashText, handOver] {
            if (isAbandoned(*handOver))
                return;
            if (canShowDialog()) {
                reportAndShow(crashText, handOver.get());
            } else {
                CoreCrashReporter::onCrashReport(crashText);
                handOver->reported.release();
            }
            handOver->closed.release();
        },
        Qt::QueuedConnection);

    // A GUI thread that does not take the crash in time may be blocked or
    // gone; the crash must still reach a crash report.
    if (!handOver->reported.tryAcquire(1, int(s_handOverTimeoutMs.load()))) {
        {
            QMutexLocker locker(&handOver->mutex);
            handOver->abandoned = true;
        }
        if (!handOver->reported.tryAcquire(1, 0))
            CoreCrashReporter::onCrashReport(crashText);
        return;
    }
    // The GUI thread has written the report and shows it: wait for the user.
    handOver->closed.acquire();
}

} // namespace

CrashReportDialog::CrashReportDialog(QWidget* parent)
    : QDialog(parent)
{}

void CrashReportDialog::showCrashReport(const QString& crashText)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        CoreCrashReporter::onCrashReport(crashText);
        return;
    }
    if (application->thread() != QThread::currentThread()) {
        handOverToGuiThread(crashText);
        return;
    }
    if (!canShowDialog()) {
        CoreCrashReporter::onCrashReport(crashText);
        return;
    }
    reportAndShow(crashText, nullptr);
}

namespace error_report_impl {

void setHandOverTimeout(std::chrono::milliseconds timeout)
{
    s_handOverTimeoutMs = timeout.count();
}

} // namespace error_report_impl
