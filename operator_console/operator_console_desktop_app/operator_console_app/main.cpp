#include "impl/application.h"

#include "crash_report_dialog.h"
#include "execution_monitor.h"
#include "fonts/typography.h"
#include "misc/heap_tuning.h"
#include "single_instance_app_guard/named_mutex.h"

int main(int argc, char** argv)
{
    HeapTuning::keepLargeBlocksOnTheHeap();
    Typography::startLoadingSystemFonts();
    // Held for the whole run: an installer looks for it to see the console runs.
    NamedMutex installerMutex(QStringLiteral("VuReDuzurovNamedMutexForInnoSetup"));
    ExecutionMonitor::setCrashCallback(&CrashReportDialog::showCrashReport);
    operator_console_app_impl::Application application(argc, argv);
    int result = 0;
    ExecutionMonitor::execute([&result] { result = QApplication::exec(); });
    return result;
}
