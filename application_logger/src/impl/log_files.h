#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

class ApplicationLoggerConfig;
class QDateTime;
class QFile;

namespace application_logger_impl {

// The folders the logger means to use, created or not.
QString defaultLogsDirPath();
QString defaultCrashReportsDirPath();

// The folder files go to, created if needed: the configured or default one,
// else a private folder under the temporary location; empty when neither can
// be had. Never the working folder: rotation there would delete other
// programs' .log files.
QString resolveLogsDirPath(const ApplicationLoggerConfig& config);
QString resolveCrashReportsDirPath();

// The *.log files of the folder, oldest modification first.
QList<QFileInfo> sortedFileInfos(const QString& dirPath);

// Creates a file baseName + ".log" that did not exist before, mode 0600,
// unbuffered; when that name is taken, baseName + "-1.log", "-2.log", ...
bool openNewLogNamedFile(QFile& file, const QString& dirPath, const QString& baseName);

QString logFileBaseName(const QDateTime& utc);
QString crashReportBaseName(const QDateTime& utc); // without ".log"
QString crashReportFileName(const QDateTime& utc);

// Called under the logger mutex with the line and its CR LF. False when no
// folder for log files can be had.
bool writeToLogFile(const ApplicationLoggerConfig& config, const QByteArray& line);
// The next line starts a new file.
void closeLogFile();
// The path of the open log file; empty when none is open.
QString openLogFilePath();

} // namespace application_logger_impl
