/*
 * Builds error reports from fixed system facts and compares their text, then checks the smaller
 * functions behind them: the section writers, the password remover, the size formatter and the
 * parsers of processor, memory and process data. The parsers get literal texts or a temporary
 * folder laid out like /proc, so their results do not depend on the machine; one last test reads
 * the real system. The tests share one configuration created at the start, and profiles made
 * active by one test are switched off before the next. The application name, version and log are
 * process-wide state that also ends up in the report.
 */
#include "error_report_test_sections.h"

#include "impl/error_report_text.h"
#include "impl/proc_system_info.h"

#include "application_config.h"
#include "application_logger.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace error_report_impl;

namespace {

// Holds characters that XML and HTML escape, so a leak could show up raw or escaped; the letters
// and digits in front read the same in both forms.
const QString Password = QStringLiteral("Sekr3t+<&>pw");

// Fixed system facts, so that the report's layout can be compared whole.
struct ReportFacts
{
    SystemInfo::OsInfo os{
        QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
        {QStringLiteral("systemd"), QStringLiteral("bash"), QStringLiteral("quillmere")}};
    // The two trailing blanks must reach the report unchanged, so they appear again in the
    // expected layout.
    SystemInfo::CpuInfo cpu{QStringLiteral("Example CPU @ 3.00GHz  "), false};
    // Total, available and process memory in bytes. Divided by 1048576 they give 16384, 3072 and,
    // one byte short of a full unit, 0.
    SystemInfo::MemoryInfo memory{17179869184ULL, 3221225472ULL, 1048575ULL};
};

// Only the system facts are passed in; the application data, active profiles and log text come
// from the state of the running process.
QString reportOf(const ReportFacts& facts)
{
    return errorReportText(facts.os, facts.cpu, facts.memory);
}

// The report from its start to the "Logs" title.
QString headOf(const QString& report)
{
    // If the title is absent, indexOf gives -1 and left(-1) returns the whole report, so a
    // comparison with the expected head fails and shows the full text.
    return report.left(report.indexOf(QLatin1String("-------------------- Logs\n")));
}

// A failed QVERIFY normally leaves only this helper: the test is marked as failed, but the calling
// test function runs on. The file is flushed and closed when the QFile goes out of scope, so the
// content can be read as soon as the helper returns.
void writeFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing folders, so a path such as 100/comm needs its parent made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Qt Test runs the private slots in the order of declaration: initTestCase once, init before each
// test function and each data row. A slot ending in _data supplies the rows for the slot of the
// same name.
class ErrorReportTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The application name and version set here are repeated literally in the layout expected
        // by layoutWithoutProfiles, so change them together.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("error_report_text"));
        QCoreApplication::setApplicationVersion(QStringLiteral("7.2.3"));
        // The returned logger is not used here; logsSectionEndsTheReport later looks for its own
        // line in that logger's recent text.
        ApplicationLogger::instance();
        m_config = std::make_unique<ApplicationConfig>();
        // activeProfilesWithTheirSettings saves this kind of section to its profiles and then
        // looks for its elements in the report.
        m_config->registerProfileConfigSections(ConfigSections({new ReportLoginTestConfig}));
    }

    // The profiles stay in the shared configuration and only lose their active state. One left
    // active would add its name and XML to the report and break the layout compared without
    // profiles.
    void init()
    {
        for (Profile* profile : m_config->profiles())
            profile->setActive(false);
    }

    // An empty label drops the colon and the blank as well, which gives the bare line used for the
    // profile XML.
    void primitives()
    {
        QString text;
        appendSectionTitle(text, QStringLiteral("Title"));
        appendField(text, QStringLiteral("Label"), QStringLiteral("value"));
        appendField(text, QString(), QStringLiteral("bare"));
        appendSectionEnd(text);
        QCOMPARE(text, QStringLiteral("-------------------- Title\n\nLabel: value\nbare\n\n"));
    }

    // Compares everything before the log byte for byte, blank lines included. The process names
    // are joined with \r\n although the fields themselves end in \n, and the profile section keeps
    // its title and end even when no profile is active.
    void layoutWithoutProfiles()
    {
        const QString head = headOf(reportOf(ReportFacts()));
        const QString expected = QStringLiteral("-------------------- Application Info\n\n"
                                                "Application Name: error_report_text\n"
                                                "Application Version: 7.2.3\n"
                                                "Distribution Channel: Web\n\n"
                                                "-------------------- Process Info\n\n"
                                                "Process Use RAM (MB): 0\n"
                                                "Process Binary Translated: false\n\n"
                                                "-------------------- Hardware Info\n\n"
                                                "CPU Name: Example CPU @ 3.00GHz  \n"
                                                "System Total RAM (MB): 16384\n"
                                                "System Free RAM (MB): 3072\n\n"
                                                "-------------------- OS Info\n\n"
                                                "OS Name: Debian GNU/Linux 12 (bookworm)\n"
                                                "OS Processes: systemd\r\nbash\r\nquillmere\n\n"
                                                "-------------------- Active Profiles\n\n\n");
        QCOMPARE(head, expected);
    }

    void emptyProcessListLeavesTheLabelAlone()
    {
        ReportFacts facts;
        facts.os = SystemInfo::OsInfo();
        const QString report = reportOf(facts);
        // The leading line break ties the first label to the start of a line, and the two at the
        // end show that nothing follows the second label.
        QVERIFY(report.contains(QLatin1String("\nOS Name: \nOS Processes: \n\n")));
    }

    void logsSectionEndsTheReport()
    {
        qInfo("a line for the report's log");
        const QString report = reportOf(ReportFacts());
        const QString logsTitle = QStringLiteral("-------------------- Logs\n\n");
        const qsizetype logs = report.indexOf(logsTitle);
        // A position above 0 shows both that the title was found and that other sections come
        // before it.
        QVERIFY(logs > 0);
        QVERIFY(report.endsWith(QLatin1String("\n\n")));
        // The two characters cut off are the line breaks checked just above; what remains is the
        // log text alone.
        const QString logText = report.mid(logs + logsTitle.size()).chopped(2);
        QVERIFY(logText.contains(QLatin1String("a line for the report's log")));
        // The log may have grown since the report was built. Comparing only the first 200
        // characters keeps lines added at the end from mattering.
        QVERIFY(
            ApplicationLogger::instance()->recentLogText(1048576).startsWith(logText.left(200)));
    }

    // Two active profiles show that the name and XML pair repeats per profile, in the order First,
    // Second. The second name contains markup, which must stay unescaped in the name field.
    void activeProfilesWithTheirSettings()
    {
        Profile* first = m_config->getOrCreateProfile(QStringLiteral("First"));
        Profile* second = m_config->getOrCreateProfile(QStringLiteral("Second <b>"));
        for (Profile* profile : {first, second}) {
            ReportLoginTestConfig login;
            login.m_szOperatorLogin = QStringLiteral("alex");
            login.m_szOperatorPassword = Password;
            login.saveTo(profile);
            profile->setActive(true);
        }

        const QString report = reportOf(ReportFacts());
        const QString title = QStringLiteral("-------------------- Active Profiles\n");
        const qsizetype start = report.indexOf(title) + title.size();
        const qsizetype end = report.indexOf(QLatin1String("-------------------- Logs\n"));
        const QString section = report.mid(start, end - start);

        // Name field, XML field, name field, XML field, one section end.
        QCOMPARE(section.count(QLatin1String("----------Profile Name")), 2);
        QCOMPARE(section.count(QLatin1String("<profile>")), 2);
        QVERIFY(
            section.startsWith(QLatin1String("\n----------Profile Name: First\n<profile>\r\n")));
        QVERIFY(section.contains(
            QLatin1String("</profile>\r\n\n----------Profile Name: Second <b>\n<profile>\r\n")));
        // The XML text brings its own \r\n; the field and the section end add one \n each.
        QVERIFY(section.endsWith(QLatin1String("</profile>\r\n\n\n")));
        QCOMPARE(section.count(QLatin1String("<m_szOperatorPassword></m_szOperatorPassword>")), 2);
        QVERIFY(section.contains(QLatin1String("<m_szOperatorLogin>alex</m_szOperatorLogin>")));

        // Searches the whole report, log included, for the raw password, its escaped form and the
        // part that no escaping changes. The row of asterisks must be missing too, because the
        // element is emptied and not masked.
        QVERIFY(!report.contains(Password));
        QVERIFY(!report.contains(Password.toHtmlEscaped()));
        QVERIFY(!report.contains(QLatin1String("Sekr3t")));
        QVERIFY(!report.contains(QLatin1String("******")));
    }

    void passwordElementIsEmptied_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected");
        QTest::newRow("masked") << "\t<m_szOperatorPassword>******</m_szOperatorPassword>\r\n"
                                << "\t<m_szOperatorPassword></m_szOperatorPassword>\r\n";
        QTest::newRow("escaped text")
            << "<m_szOperatorPassword>a&lt;b&amp;</m_szOperatorPassword><x>1</x>"
            << "<m_szOperatorPassword></m_szOperatorPassword><x>1</x>";
        // A match running from the first opening tag to the last closing tag would merge both
        // elements into one; each has to be emptied on its own.
        QTest::newRow("two profiles")
            << "<m_szOperatorPassword>a</m_szOperatorPassword><m_szOperatorPassword>b</"
               "m_szOperatorPassword>"
            << "<m_szOperatorPassword></m_szOperatorPassword><m_szOperatorPassword></"
               "m_szOperatorPassword>";
        QTest::newRow("other keys stay") << "<m_szOperatorLogin>a</m_szOperatorLogin>"
                                         << "<m_szOperatorLogin>a</m_szOperatorLogin>";
    }
    void passwordElementIsEmptied()
    {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        QCOMPARE(withoutOperatorPassword(xml), expected);
    }

    // Sizes are rounded down, so 1048575 bytes give 0 and 1048576 give 1. The last row gives
    // 1048576 without digit separators. The quint64 casts match the column type, which Qt Test
    // checks when a row is filled.
    void mebibytes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0";
        QTest::newRow("one byte short of 1 MiB") << quint64(1048575) << "0";
        QTest::newRow("1 MiB") << quint64(1048576) << "1";
        QTest::newRow("3 GiB") << quint64(3221225472ULL) << "3072";
        QTest::newRow("no grouping") << quint64(1099511627776ULL) << "1048576";
    }
    void mebibytes()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        // The qualification is needed: inside this class the plain name finds the test slot and
        // not the function under test.
        QCOMPARE(error_report_impl::mebibytes(bytes), text);
    }

    // The first model name wins over that of later processors. A missing line is an error, whereas
    // a line with nothing after the colon is a valid empty name.
    void cpuNameFromCpuInfo_data()
    {
        QTest::addColumn<QByteArray>("cpuInfo");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("name");
        QTest::newRow("first processor, trailing blanks kept")
            << QByteArray("processor\t: 0\nvendor_id\t: Example\nmodel name\t: Example CPU  \n"
                          "\nprocessor\t: 1\nmodel name\t: Other CPU\n")
            << false << "Example CPU  ";
        QTest::newRow("no model name")
            << QByteArray("processor\t: 0\nHardware\t: board\n") << true << "";
        QTest::newRow("empty name") << QByteArray("model name\t:\n") << false << "";
    }
    void cpuNameFromCpuInfo()
    {
        QFETCH(QByteArray, cpuInfo);
        QFETCH(bool, isError);
        QFETCH(QString, name);
        const SystemInfo::CpuInfo info = cpuInfoFromText(cpuInfo);
        QCOMPARE(info.m_isError, isError);
        QCOMPARE(info.m_cpuName, name);
        QCOMPARE(info.m_isProcessTranslated, false);
    }

    // Values in kB are multiplied by 1024: 3145728 becomes 3221225472 and 1023 becomes 1047552.
    // When one needed value is missing or not a number, all three results are 0, even those that
    // could be read.
    void memoryFromProc_data()
    {
        QTest::addColumn<QByteArray>("memInfo");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<quint64>("resident");
        const QByteArray memInfo("MemTotal:       16384000 kB\nMemFree:         1000 kB\n"
                                 "MemAvailable:    3145728 kB\n");
        const QByteArray status("Name:\tquillmere\nVmPeak:\t  900 kB\nVmRSS:\t    1023 kB\n");
        QTest::newRow("kibibytes become bytes")
            << memInfo << status << false << quint64(16384000ULL * 1024) << quint64(3221225472ULL)
            << quint64(1047552);
        QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 1 kB\n") << status << true
                                         << quint64(0) << quint64(0) << quint64(0);
        QTest::newRow("no VmRSS") << memInfo << QByteArray("Name:\tx\n") << true << quint64(0)
                                  << quint64(0) << quint64(0);
        QTest::newRow("garbage") << QByteArray("MemTotal: lots kB\nMemAvailable: 1 kB\n") << status
                                 << true << quint64(0) << quint64(0) << quint64(0);
    }
    void memoryFromProc()
    {
        QFETCH(QByteArray, memInfo);
        QFETCH(QByteArray, status);
        QFETCH(bool, isError);
        QFETCH(quint64, total);
        QFETCH(quint64, available);
        QFETCH(quint64, resident);
        const SystemInfo::MemoryInfo info = memoryInfoFromText(memInfo, status);
        QCOMPARE(info.m_isError, isError);
        QCOMPARE(quint64(info.m_totalPhysicalMemory), total);
        QCOMPARE(quint64(info.m_availablePhysicalMemory), available);
        QCOMPARE(quint64(info.m_processWorkingSetSize), resident);
    }

    // Order is by number: 9, 20, 21, 100. Sorted as text, 100 would come first. The folder without
    // a comm file is skipped without making the call fail, while a missing root folder does.
    void processNamesInPidOrder()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath("100/comm"), "hundred\n");
        writeFile(proc.filePath("9/comm"), "nine\n");
        writeFile(proc.filePath("20/comm"), "twenty\n");
        writeFile(proc.filePath("21/comm"), "twenty\n"); // duplicates stay
        writeFile(proc.filePath("self/comm"), "self\n"); // not a process folder
        QDir().mkpath(proc.filePath("30"));              // ended meanwhile: no comm
        writeFile(proc.filePath("cpuinfo"), "x");
        QStringList names;
        QVERIFY(processNamesInFolder(proc.path(), &names));
        QCOMPARE(names, (QStringList{"nine", "twenty", "twenty", "hundred"}));
        QVERIFY(!processNamesInFolder(proc.filePath("missing"), &names));
    }

    // Real values differ between machines, so only relations that hold on a running system are
    // checked.
    void systemInfoOfThisMachine()
    {
        const SystemInfo::MemoryInfo memory = SystemInfo::memoryInfo();
        QVERIFY(!memory.m_isError);
        QVERIFY(memory.m_processWorkingSetSize > 0);
        QVERIFY(memory.m_totalPhysicalMemory >= memory.m_availablePhysicalMemory);
        const SystemInfo::OsInfo os = SystemInfo::osInfo();
        QVERIFY(!os.m_isError);
        QVERIFY(os.m_processNames.size() >= 1);
    }

private:
    // Created in initTestCase, after the application name is set and before init first uses it.
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_GUILESS_MAIN(ErrorReportTextTest)
#include "tst_error_report_text.moc"
