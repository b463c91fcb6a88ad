#include "core_crash_reporter.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

namespace {

// The logger recognises crash reports by this exact category name.
Q_LOGGING_CATEGORY(crashCategory, "crash", QtDebugMsg)

} // namespace

void CoreCrashReporter::onCrashReport(const QString& report)
{
    // Unquoted and without added blanks, so the report arrives byte for byte.
    qCCritical(crashCategory).noquote().nospace() << report;
}
