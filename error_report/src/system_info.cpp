/*
 * Reads processor, memory and process facts from files under /proc and hands their contents to
 * parsers that take them as arguments. A successful result comes from a full constructor, which
 * clears m_isError; the default constructor leaves it set, with zero and empty values. Memory is
 * all or nothing: one missing value gives the error form. Failures of the memory and process
 * queries are logged, while a failed processor query stays silent.
 */
#include "system_info.h"

#include "impl/proc_system_info.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <optional>

namespace {

// Files under /proc report a size of 0: read until the end.
std::optional<QByteArray> readProcFile(const QString& path)
{
    QFile file(path);
    // No value means the file could not be opened, which differs from an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The value of a "Name:   1234 kB" line, in bytes.
std::optional<uint64_t> kibibyteField(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The whole name before the colon must match, so a longer name that merely contains the
        // wanted one is passed over.
        if (colon < 0 || line.left(colon).trimmed() != name)
            continue;
        // From "MemTotal:   1234 kB" this leaves "1234 kB", then "1234" without the unit, and the
        // result is 1263616 bytes.
        QByteArray value = line.mid(colon + 1).trimmed();
        if (value.endsWith("kB"))
            value = value.chopped(2).trimmed();
        bool ok = false;
        const qulonglong kibibytes = value.toULongLong(&ok);
        // The largest count accepted is 18014398509481983; one more would overflow 64 bits when
        // multiplied by 1024. A bad number ends the search at once, without trying later lines.
        if (!ok || kibibytes > UINT64_MAX / 1024)
            return std::nullopt;
        return uint64_t(kibibytes) * 1024;
    }
    return std::nullopt;
}

void logCritical(const char* text)
{
    // In the category "default", without a source location.
    QMessageLogger().critical("%s", text);
}

} // namespace

SystemInfo::CpuInfo::CpuInfo(const QString& cpuName, bool isProcessTranslated)
    : m_isError(false)
    , m_cpuName(cpuName)
    , m_isProcessTranslated(isProcessTranslated)
{}

SystemInfo::MemoryInfo::MemoryInfo(uint64_t totalPhysicalMemory, uint64_t availablePhysicalMemory,
                                   uint64_t processWorkingSetSize)
    : m_isError(false)
    , m_totalPhysicalMemory(totalPhysicalMemory)
    , m_availablePhysicalMemory(availablePhysicalMemory)
    , m_processWorkingSetSize(processWorkingSetSize)
{}

SystemInfo::OsInfo::OsInfo(const QString& osName, const QStringList& processNames)
    : m_isError(false)
    , m_osName(osName)
    , m_processNames(processNames)
{}

SystemInfo::CpuInfo SystemInfo::cpuInfo()
{
    const std::optional<QByteArray> text = readProcFile(QStringLiteral("/proc/cpuinfo"));
    // A missing processor name is silent, as some processors do not give one.
    return text ? error_report_impl::cpuInfoFromText(*text) : CpuInfo();
}

SystemInfo::MemoryInfo SystemInfo::memoryInfo()
{
    const std::optional<QByteArray> memInfo = readProcFile(QStringLiteral("/proc/meminfo"));
    const std::optional<QByteArray> status = readProcFile(QStringLiteral("/proc/self/status"));
    const MemoryInfo info =
        memInfo && status ? error_report_impl::memoryInfoFromText(*memInfo, *status) : MemoryInfo();
    // This one test covers both an unreadable file and a field missing from a readable one.
    if (info.m_isError)
        logCritical("Error on reading /proc/meminfo or /proc/self/status");
    return info;
}

SystemInfo::OsInfo SystemInfo::osInfo()
{
    const QString name = QSysInfo::prettyProductName();
    QStringList names;
    // When the listing fails, the system name read above is dropped as well: the error form
    // carries no partial facts.
    if (!error_report_impl::processNamesInFolder(QStringLiteral("/proc"), &names)) {
        logCritical("Error on listing the processes in /proc");
        return OsInfo();
    }
    return OsInfo(name, names);
}

namespace error_report_impl {

SystemInfo::CpuInfo cpuInfoFromText(const QByteArray& cpuInfo)
{
    for (const QByteArray& line : cpuInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The kernel pads the name with a tab before the colon, so it is trimmed before the
        // comparison.
        if (colon < 0 || line.left(colon).trimmed() != "model name")
            continue;
        // The value as the kernel gives it: only the one blank after the
        // colon goes, trailing blanks stay.
        QByteArray value = line.mid(colon + 1);
        if (value.startsWith(' '))
            value.remove(0, 1);
        // The process is always reported as not translated here; nothing in the text is consulted
        // for it.
        return SystemInfo::CpuInfo(QString::fromUtf8(value), false);
    }
    return SystemInfo::CpuInfo();
}

SystemInfo::MemoryInfo memoryInfoFromText(const QByteArray& memInfo, const QByteArray& status)
{
    const std::optional<uint64_t> total = kibibyteField(memInfo, "MemTotal");
    const std::optional<uint64_t> available = kibibyteField(memInfo, "MemAvailable");
    const std::optional<uint64_t> resident = kibibyteField(status, "VmRSS");
    if (!total || !available || !resident)
        return SystemInfo::MemoryInfo();
    return SystemInfo::MemoryInfo(*total, *available, *resident);
}

bool processNamesInFolder(const QString& procPath, QStringList* names)
{
    QDir dir(procPath);
    if (!dir.exists() || !dir.isReadable())
        return false;
    QList<qulonglong> pids;
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qulonglong pid = entry.toULongLong(&ok);
        // toULongLong() accepts a leading plus sign, so a folder named "+12" would otherwise count
        // as process 12.
        if (ok && !entry.startsWith(QLatin1Char('+')))
            pids.append(pid);
    }
    // The folder listing is sorted as text, with "10" before "9"; sorting the numbers puts 9
    // first.
    std::sort(pids.begin(), pids.end());
    // The list is cleared only once the folder has been listed, so a false return leaves the
    // caller's list as it was.
    names->clear();
    for (qulonglong pid : pids) {
        // A process may end between the listing and the read: it is left out.
        const std::optional<QByteArray> comm =
            readProcFile(dir.filePath(QString::number(pid) + QLatin1String("/comm")));
        if (!comm)
            continue;
        QByteArray name = *comm;
        // The kernel ends the name with one LF. Only that one goes, since a command name may hold
        // blanks or line breaks of its own.
        if (name.endsWith('\n'))
            name.chop(1);
        names->append(QString::fromUtf8(name));
    }
    return true;
}

} // namespace error_report_impl
