#pragma once

class QString;

// Hands a finished crash report to the application logger, which writes
// critical messages of the category "crash" into crash-report files.
class CoreCrashReporter
{
public:
    static void onCrashReport(const QString& report);
};
