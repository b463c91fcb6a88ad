/*
 * Chooses the folders and names of the log and crash-report files and rotates the log files. A
 * folder is resolved by trying the wanted path first and a private temporary one last, and
 * openNewLogNamedFile then claims a free name in it. writeToLogFile keeps one shared QFile open
 * across calls: it closes the file once it has outgrown the limit, opens the next and removes the
 * oldest files beyond the allowed count. That shared file has no lock of its own, so writers must
 * hold the logger mutex.
 */
#include "impl/log_files.h"

#include "application_logger_config.h"
#include "misc/file_util.h"
#include "time/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace application_logger_impl {

namespace {

constexpr QFileDevice::Permissions PrivateDirPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions PrivateFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr int MaxNameSuffix = 1000;

QString appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A folder of ours in the shared temporary location: only accepted when it is
// a real folder (no link) owned by this user, then made private.
QString privateTempDirPath(const QString& purpose)
{
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("application");
    // Qt gives an empty path for a TMPDIR that is not there: that must not
    // become a folder at the file system's root.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return QString();
    // The user id keeps the users of a shared temporary folder apart.
    const QString path =
        temp + u'/' + application + u'-' + purpose + u'-' + QString::number(geteuid());
    // The result is ignored, since the folder may exist already; the checks below decide.
    QDir().mkdir(path, PrivateDirPermissions);
    struct stat info;
    // lstat does not follow a link, so a link to a folder fails S_ISDIR.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != geteuid())
        return QString();
    if ((info.st_mode & 0777) != 0700 && chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return QString();
    return path;
}

QString resolveDirPath(const QString& wanted, const QString& purpose)
{
    if (!wanted.isEmpty() && FileUtil::makePrivateDir(wanted))
        return QDir(wanted).absolutePath();
    return privateTempDirPath(purpose);
}

QFile& logFile()
{
    static QFile file;
    return file;
}

} // namespace

QString defaultLogsDirPath()
{
    return QDir::toNativeSeparators(appDataPath() + QLatin1String("/logs"));
}

QString defaultCrashReportsDirPath()
{
    return QDir::toNativeSeparators(appDataPath() + QLatin1String("/crash_reports"));
}

QString resolveLogsDirPath(const ApplicationLoggerConfig& config)
{
    const QString configured = QDir::toNativeSeparators(config.m_logsDirPath);
    // The configured folder comes first, then the default one, then the temporary one, so a
    // configured folder that cannot be had does not by itself turn the log files off.
    if (!configured.isEmpty() && FileUtil::makePrivateDir(configured))
        return QDir(configured).absolutePath();
    return resolveDirPath(defaultLogsDirPath(), QStringLiteral("logs"));
}

QString resolveCrashReportsDirPath()
{
    return resolveDirPath(defaultCrashReportsDirPath(), QStringLiteral("crash_reports"));
}

QList<QFileInfo> sortedFileInfos(const QString& dirPath)
{
    QList<QFileInfo> files =
        QDir(dirPath).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Unsorted);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        if (aTime != bTime)
            return aTime < bTime;
        // Same millisecond: "x.log" before "x-1.log", "x-9.log" before "x-10.log".
        const QString aName = a.fileName();
        const QString bName = b.fileName();
        return aName.size() != bName.size() ? aName.size() < bName.size() : aName < bName;
    });
    return files;
}

bool openNewLogNamedFile(QFile& file, const QString& dirPath, const QString& baseName)
{
    for (int suffix = 0; suffix < MaxNameSuffix; ++suffix) {
        const QString name = baseName + (suffix == 0 ? QString() : u'-' + QString::number(suffix)) +
                             QLatin1String(".log");
        file.setFileName(QDir::toNativeSeparators(dirPath + u'/' + name));
        // NewOnly makes the test for a free name and the creation one step, so two writers cannot
        // claim the same file. Unbuffered, each line is handed to the system as it is written.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                      PrivateFilePermissions))
            return true;
        // Only a taken name is worth another try.
        if (!QFileInfo::exists(file.fileName()))
            return false;
    }
    // The plain name and the suffixes 1 to 999 are all taken.
    return false;
}

QString logFileBaseName(const QDateTime& utc)
{
    return utc.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

QString crashReportBaseName(const QDateTime& utc)
{
    return QLatin1String("crash-") + utc.toString(QStringLiteral("dd-MM-yyyy-hh-mm-ss"));
}

QString crashReportFileName(const QDateTime& utc)
{
    return crashReportBaseName(utc) + QLatin1String(".log");
}

bool writeToLogFile(const ApplicationLoggerConfig& config, const QByteArray& line)
{
    QFile& file = logFile();
    // Checked before the write, so a file may pass the limit by its last line: at a limit of
    // 1048576 a file of exactly that size still takes one more.
    if (file.isOpen() && file.size() > config.m_maxLogFileSize)
        file.close();
    if (!file.isOpen()) {
        const QString dirPath = resolveLogsDirPath(config);
        if (dirPath.isEmpty())
            return false;
        // The folder exists, so this is not the failure that false reports; the line is not
        // written and the next call tries again.
        if (!openNewLogNamedFile(file, dirPath, logFileBaseName(Clock::currentDateTimeUtc())))
            return true;
        // The new file is never the one to go, whatever its neighbours' times say.
        QList<QFileInfo> others = sortedFileInfos(dirPath);
        others.removeIf([&](const QFileInfo& info) {
            return info.absoluteFilePath() == QFileInfo(file).absoluteFilePath();
        });
        // Makes room for the new file: with a limit of 10 and 10 others, one goes, and 9 plus the
        // new one remain.
        while (!others.isEmpty() && others.size() >= config.m_maxLogFilesCount)
            QFile::remove(others.takeFirst().absoluteFilePath());
    }
    // After a short write the file is given up, and the next line starts a new one.
    if (file.write(line) != line.size())
        file.close();
    return true;
}

void closeLogFile()
{
    logFile().close();
}

QString openLogFilePath()
{
    // QFile keeps its name after a close, so isOpen has to decide.
    return logFile().isOpen() ? logFile().fileName() : QString();
}

} // namespace application_logger_impl
