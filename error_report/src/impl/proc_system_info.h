#pragma once

#include "system_info.h"

class QByteArray;

namespace error_report_impl {

// The parsing behind SystemInfo, on the texts and the folder it reads, so
// that fixtures can stand in for /proc.
SystemInfo::CpuInfo cpuInfoFromText(const QByteArray& cpuInfo);
SystemInfo::MemoryInfo memoryInfoFromText(const QByteArray& memInfo, const QByteArray& status);
// Every numeric folder's "comm", in numeric order; false when the folder
// cannot be listed.
bool processNamesInFolder(const QString& procPath, QStringList* names);

} // namespace error_report_impl
