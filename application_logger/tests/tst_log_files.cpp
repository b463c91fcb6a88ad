/*
 * Exercises the log file writer on a real file system: how files are named and rotated, which old
 * ones are deleted, what permissions folders and files get, and where the output goes when a
 * folder can't be used. The writer is a set of free functions that keep the open log file between
 * calls, so a test that wants a new file has to call closeLogFile() first. File names come from
 * the manual clock, while modification times come from the system or are set by the test.
 */
#include "application_logger_config.h"
#include "environment_override.h"
#include "impl/log_files.h"
#include "manual_clock.h"
#include "misc/file_util.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace application_logger_impl;

namespace {

// The marker keeps a file that can't be opened apart from an empty one in a failed comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The flush has to come before the time is set: data still in the buffer would be written on
// closing and stamp the file with the present time. A failed QVERIFY here leaves just this helper,
// and the calling test goes on.
void createFile(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old\r\n");
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

constexpr QFileDevice::Permissions OwnerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

class LogFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    QString m_logsDir;
    ManualClock m_clock;

    ApplicationLoggerConfig config(int maxFiles = 10, const QString& dir = QString()) const
    {
        return ApplicationLoggerConfig(false, true, LogSeverity::Debug, 1024 * 1024, maxFiles,
                                       false, QString(), dir.isNull() ? m_logsDir : dir);
    }
    QStringList logNames() const
    {
        QStringList names;
        for (const QFileInfo& info : sortedFileInfos(m_logsDir))
            names << info.fileName();
        return names;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Quillmere Test");
        QCoreApplication::setApplicationName("log-files-test");
        QVERIFY(m_temp.isValid());
    }

    void init()
    {
        // Runs before each test. The fixed clock makes the file names predictable, the test's own
        // name gives it a separate folder, and closing drops a file left open by the test before.
        m_clock.setUtc(QDateTime(QDate(2025, 4, 4), QTime(12, 34, 56), Qt::UTC));
        m_logsDir = m_temp.path() + "/" + QTest::currentTestFunction() + "/nested/logs";
        closeLogFile();
    }

    void firstLineStartsANewPrivateFile()
    {
        QVERIFY(FileUtil::makePrivateDir(m_logsDir));
        // Takes the name the writer would choose first, which forces the suffix -1 and shows that
        // an existing file is neither appended to nor overwritten.
        createFile(m_logsDir + "/2025-04-04-12-34-56.log",
                   m_clock.currentDateTimeUtc().addSecs(-60));

        writeToLogFile(config(), "first\r\n");
        writeToLogFile(config(), "second\r\n");

        QCOMPARE(readAll(m_logsDir + "/2025-04-04-12-34-56.log"), QByteArray("old\r\n"));
        QCOMPARE(readAll(m_logsDir + "/2025-04-04-12-34-56-1.log"),
                 QByteArray("first\r\nsecond\r\n"));
        // The mask 0x7077 keeps the owner, group and other bits. It drops Qt's 0x0700 bits, which
        // describe the current user and would otherwise repeat the owner's rights and spoil the
        // comparison.
        QCOMPARE(QFile::permissions(m_logsDir + "/2025-04-04-12-34-56-1.log") & 0x7077,
                 OwnerOnlyFile);
        const QString nested = m_temp.path() + "/firstLineStartsANewPrivateFile";
        for (const QString& dir : QStringList{nested, nested + "/nested", m_logsDir})
            QCOMPARE(QFile::permissions(dir) & 0x7077, OwnerOnlyDir);
    }

    void sizeLimitStartsTheNextFile()
    {
        // This is 1048566 bytes, 10 below the limit. The next line adds 19 and brings the file to
        // 1048585: a line that crosses the limit stays whole in the old file, and the one after it
        // starts a new file.
        const QByteArray big(1024 * 1024 - 10, 'x');
        writeToLogFile(config(), big);
        writeToLogFile(config(), "crosses the limit\r\n");
        m_clock.advance(1000);
        writeToLogFile(config(), "next\r\n");
        // Same second as the file before: a suffix, not a lost line.
        closeLogFile();
        writeToLogFile(config(), "same second\r\n");

        QCOMPARE(logNames(), QStringList({"2025-04-04-12-34-56.log", "2025-04-04-12-34-57.log",
                                          "2025-04-04-12-34-57-1.log"}));
        QCOMPARE(readAll(m_logsDir + "/2025-04-04-12-34-56.log"), big + "crosses the limit\r\n");
        QCOMPARE(readAll(m_logsDir + "/2025-04-04-12-34-57.log"), QByteArray("next\r\n"));
        QCOMPARE(readAll(m_logsDir + "/2025-04-04-12-34-57-1.log"), QByteArray("same second\r\n"));
    }

    void countLimitDeletesTheOldestWhenAFileStarts()
    {
        QVERIFY(FileUtil::makePrivateDir(m_logsDir));
        // File times are real times, whatever the logger's clock says.
        const QDateTime realNow = QDateTime::currentDateTimeUtc();
        // Names sort the other way round from the times: the times decide.
        for (int i = 0; i < 5; ++i)
            createFile(m_logsDir + QString("/old-%1.log").arg(4 - i), realNow.addDays(-10 + i));
        createFile(m_logsDir + "/notes.txt", realNow.addDays(-30));
        QVERIFY(QDir(m_logsDir).mkdir("folder.log"));
        // A neighbour stamped in the future must not take the new file's place.
        createFile(m_logsDir + "/future.log", realNow.addDays(30));

        // Before this call there are six log files, and the new one makes seven. With a limit of 4
        // the three oldest go: old-4, old-3 and old-2, stamped 10, 9 and 8 days back. The text
        // file and the folder named like a log are neither counted nor deleted.
        writeToLogFile(config(4), "line\r\n");
        QCOMPARE(logNames(),
                 QStringList({"old-1.log", "old-0.log", "2025-04-04-12-34-56.log", "future.log"}));
        QVERIFY(QFile::exists(m_logsDir + "/notes.txt"));
        QVERIFY(QFileInfo(m_logsDir + "/folder.log").isDir());

        // The limit is applied only when a file starts.
        createFile(m_logsDir + "/extra.log", realNow);
        writeToLogFile(config(1), "more\r\n");
        QCOMPARE(logNames().size(), 5);
        closeLogFile();
        // The earlier file still holds the plain name when the new name is chosen, hence the
        // suffix -1. With a limit of 1 even the file stamped in the future has to go, because the
        // file just started is the one kept.
        writeToLogFile(config(1), "alone\r\n");
        QCOMPARE(logNames(), QStringList({"2025-04-04-12-34-56-1.log"}));
    }

    void existingFoldersAreMadePrivate()
    {
        QVERIFY(QDir().mkpath(m_logsDir));
        QVERIFY(QFile::setPermissions(
            m_logsDir, OwnerOnlyDir | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString crashDir = defaultCrashReportsDirPath();
        QVERIFY(QDir().mkpath(crashDir));
        QVERIFY(QFile::setPermissions(crashDir, OwnerOnlyDir | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));

        QVERIFY(writeToLogFile(config(), "line\r\n"));
        QCOMPARE(resolveCrashReportsDirPath(), crashDir);

        QCOMPARE(QFile::permissions(m_logsDir) & 0x7077, OwnerOnlyDir);
        QCOMPARE(QFile::permissions(crashDir) & 0x7077, OwnerOnlyDir);
    }

    void unusableFoldersNeverMeanTheWorkingFolder()
    {
        // A file where a folder should be: no folder can be made below it.
        const QString blocker = m_temp.path() + "/blocker";
        createFile(blocker, m_clock.currentDateTimeUtc());
        // Puts the user's data folder below the blocker too, so that the temporary folder is the
        // remaining choice.
        const EnvironmentOverride dataHome("XDG_DATA_HOME", QFile::encodeName(blocker + "/data"));
        const QString tmp = m_temp.path() + "/tmp";
        QVERIFY(QDir().mkdir(tmp));
        const EnvironmentOverride tmpDir("TMPDIR", QFile::encodeName(tmp));
        const QStringList before = QDir::current().entryList({"*.log"}, QDir::Files);

        const ApplicationLoggerConfig unusable = config(10, blocker + "/logs");
        // The user id in the name keeps the folders of different users apart in a shared temporary
        // folder.
        const QString fallback = tmp + "/log-files-test-logs-" + QString::number(getuid());
        QCOMPARE(resolveLogsDirPath(unusable), fallback);
        QCOMPARE(QFile::permissions(fallback) & 0x7077, OwnerOnlyDir);
        writeToLogFile(unusable, "to the private folder\r\n");
        QCOMPARE(QDir(fallback).entryList(QDir::Files), QStringList("2025-04-04-12-34-56.log"));
        QCOMPARE(resolveCrashReportsDirPath(),
                 tmp + "/log-files-test-crash_reports-" + QString::number(getuid()));

        // A stranger's link in the temporary folder is not followed.
        closeLogFile();
        QVERIFY(QDir(fallback).removeRecursively());
        // The link leads to an existing folder that this user may write to, so the refusal can
        // come from nothing but its being a link. The real folder had to be removed first to free
        // the name.
        QVERIFY(QFile::link(m_temp.path(), fallback));
        QCOMPARE(resolveLogsDirPath(unusable), QString());
        QVERIFY(!writeToLogFile(unusable, "nowhere\r\n"));
        QCOMPARE(openLogFilePath(), QString());
        QCOMPARE(QDir::current().entryList({"*.log"}, QDir::Files), before);
    }
};

QTEST_GUILESS_MAIN(LogFilesTest)
#include "tst_log_files.moc"
