/*
 * Builds the plain-text report by appending to one string, section by section, from the
 * application facts down to the recent log. The version without arguments reads the system facts
 * and hands them to the other overload, which gathers the rest from the application, the active
 * profiles and the logger. A profile's XML passes through withoutOperatorPassword() before it is
 * added. System facts that could not be read appear as their defaults, 0 or empty text.
 */
#include "impl/error_report_text.h"

#include "application_config.h"
#include "application_logger.h"
#include "misc/distribution_channel.h"
#include "profile.h"
#include "xml_util/xml_content.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace error_report_impl {

namespace {

constexpr int MaxLogLength = 1048576;

void appendActiveProfiles(QString& text)
{
    // The title and the end mark are written in either case, so the section is present, though
    // empty, without a configuration.
    appendSectionTitle(text, QStringLiteral("Active Profiles"));
    // Before the configuration exists there is nothing to list.
    if (ApplicationConfig::hasInstance()) {
        for (const Profile* profile : ApplicationConfig::instance()->activeProfiles()) {
            appendField(text, QStringLiteral("----------Profile Name"), profile->profileName());
            XmlContent xml;
            profile->writeXml(xml);
            // The password text is taken out before the XML reaches the report. The empty label
            // puts the XML on a line of its own, without a "label: " before it.
            appendField(text, QString(), withoutOperatorPassword(xml.text()));
        }
    }
    appendSectionEnd(text);
}

} // namespace

// Reading the facts is kept apart from formatting them, so that callers can pass fixed ones to the
// other overload.
QString errorReportText()
{
    const SystemInfo::OsInfo osInfo = SystemInfo::osInfo();
    const SystemInfo::CpuInfo cpuInfo = SystemInfo::cpuInfo();
    const SystemInfo::MemoryInfo memoryInfo = SystemInfo::memoryInfo();
    return errorReportText(osInfo, cpuInfo, memoryInfo);
}

QString errorReportText(const SystemInfo::OsInfo& osInfo, const SystemInfo::CpuInfo& cpuInfo,
                        const SystemInfo::MemoryInfo& memoryInfo)
{
    QString text;
    appendSectionTitle(text, QStringLiteral("Application Info"));
    appendField(text, QStringLiteral("Application Name"), QCoreApplication::applicationName());
    appendField(text, QStringLiteral("Application Version"),
                QCoreApplication::applicationVersion());
    appendField(text, QStringLiteral("Distribution Channel"), DistributionChannel::channelName());
    appendSectionEnd(text);

    appendSectionTitle(text, QStringLiteral("Process Info"));
    appendField(text, QStringLiteral("Process Use RAM (MB)"),
                mebibytes(memoryInfo.m_processWorkingSetSize));
    appendField(text, QStringLiteral("Process Binary Translated"),
                cpuInfo.m_isProcessTranslated ? QStringLiteral("true") : QStringLiteral("false"));
    appendSectionEnd(text);

    appendSectionTitle(text, QStringLiteral("Hardware Info"));
    appendField(text, QStringLiteral("CPU Name"), cpuInfo.m_cpuName);
    appendField(text, QStringLiteral("System Total RAM (MB)"),
                mebibytes(memoryInfo.m_totalPhysicalMemory));
    appendField(text, QStringLiteral("System Free RAM (MB)"),
                mebibytes(memoryInfo.m_availablePhysicalMemory));
    appendSectionEnd(text);

    appendSectionTitle(text, QStringLiteral("OS Info"));
    appendField(text, QStringLiteral("OS Name"), osInfo.m_osName);
    // The names are joined with CR LF, while the rest of the layout added here uses LF.
    appendField(text, QStringLiteral("OS Processes"),
                osInfo.m_processNames.join(QLatin1String("\r\n")));
    appendSectionEnd(text);

    appendActiveProfiles(text);

    appendSectionTitle(text, QStringLiteral("Logs"));
    appendField(text, QString(), ApplicationLogger::instance()->recentLogText(MaxLogLength));
    appendSectionEnd(text);
    return text;
}

void appendSectionTitle(QString& text, const QString& title)
{
    text += QLatin1String("-------------------- ") + title + QLatin1Char('\n');
}

void appendField(QString& text, const QString& label, const QString& value)
{
    // The break comes before the field, not after it. As a title already ends in LF, a blank line
    // follows it: "-------------------- OS Info\n\nOS Name: X".
    text += QLatin1Char('\n');
    if (!label.isEmpty())
        text += label + QLatin1String(": ");
    text += value;
}

void appendSectionEnd(QString& text)
{
    // The first LF ends the last field's line, the second leaves a blank line before the next
    // title.
    text += QLatin1String("\n\n");
}

// For example, 268435456 bytes give "256" and 1048575 bytes give "0".
QString mebibytes(uint64_t bytes)
{
    // Taken as a signed count, as the report always did; no machine comes near.
    return QString::number(qint64(bytes) / 1024 / 1024);
}

QString withoutOperatorPassword(const QString& xml)
{
    // Escaped element text holds no "<", so the match cannot leave the element.
    static const QRegularExpression element(
        QStringLiteral("<m_szOperatorPassword>[^<]*</m_szOperatorPassword>"));
    // replace() works in place, so it runs on a copy. The tags stay and the text between them
    // goes, which still shows that the profile has such an element.
    QString result = xml;
    result.replace(element, QStringLiteral("<m_szOperatorPassword></m_szOperatorPassword>"));
    return result;
}

} // namespace error_report_impl
