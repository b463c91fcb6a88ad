#pragma once

#include "system_info.h"

#include <QString>

namespace error_report_impl {

// The plain-text report on the running program: application, process,
// hardware and system facts, the active profiles' settings without their
// passwords, and the recent log. GUI thread only.
QString errorReportText();
// The same from given system facts.
QString errorReportText(const SystemInfo::OsInfo& osInfo, const SystemInfo::CpuInfo& cpuInfo,
                        const SystemInfo::MemoryInfo& memoryInfo);

// "-------------------- " + title + "\n".
void appendSectionTitle(QString& text, const QString& title);
// "\n", then "label: " unless the label is empty, then the value.
void appendField(QString& text, const QString& label, const QString& value);
// "\n\n".
void appendSectionEnd(QString& text);

// Whole MiB of a byte count, rounded down.
QString mebibytes(uint64_t bytes);
// The settings XML with the text of every "m_szOperatorPassword" element removed.
QString withoutOperatorPassword(const QString& xml);

} // namespace error_report_impl
