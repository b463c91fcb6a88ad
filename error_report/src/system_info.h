#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What an error report tells about the machine and the process, read from
// /proc. Each query returns its error form when it cannot read.
class SystemInfo
{
public:
    struct CpuInfo
    {
        CpuInfo() = default;
        CpuInfo(const QString& cpuName, bool isProcessTranslated);

        bool m_isError = true;
        QString m_cpuName;
        bool m_isProcessTranslated = false;
    };

    struct MemoryInfo
    {
        MemoryInfo() = default;
        MemoryInfo(uint64_t totalPhysicalMemory, uint64_t availablePhysicalMemory,
                   uint64_t processWorkingSetSize);

        bool m_isError = true;
        uint64_t m_totalPhysicalMemory = 0;
        uint64_t m_availablePhysicalMemory = 0;
        uint64_t m_processWorkingSetSize = 0;
    };

    struct OsInfo
    {
        OsInfo() = default;
        OsInfo(const QString& osName, const QStringList& processNames);

        bool m_isError = true;
        QString m_osName;
        QStringList m_processNames;
    };

    // The first "model name" of /proc/cpuinfo.
    static CpuInfo cpuInfo();
    // MemTotal and MemAvailable of /proc/meminfo, VmRSS of /proc/self/status.
    static MemoryInfo memoryInfo();
    // The system's name and the command name of every process, in pid order.
    static OsInfo osInfo();
};
