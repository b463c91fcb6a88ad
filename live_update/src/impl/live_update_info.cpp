/*
 * Turns the key/value pairs of an update answer into a record, compares two records and writes one
 * out for the log. parse() collects the values in locals and copies them to the members only after
 * the last key was accepted, so a half-read answer cannot mix with the former one. The file-name
 * rule is separate: parse() asks only for a name that is not empty, and isPlainFilename() has to
 * be called on its own.
 */
#include "impl/live_update_info.h"

#include "prime/string_to_string_serial_map.h"

#include <QDebug>

#include <algorithm>

namespace live_update_impl {

bool LiveUpdateInfo::parse(const StringToStringSerialMap& params)
{
    QString versionText;
    // Filled inside the condition below, once its text was found; text that gives a null version
    // refuses the answer just as a missing key does.
    Version version;
    QString filename;
    QString downloadLink;
    qint64 size = 0;
    qint64 checksum = 0;
    bool isCritical = false;
    bool isNotify = false;
    // In this order, stopping at the first key that is missing or not accepted.
    const bool accepted = params.getString(QStringLiteral("Version"), versionText) &&
                          !(version = Version::fromString(versionText.trimmed())).isNull() &&
                          params.getNonEmptyString(QStringLiteral("Filename"), filename) &&
                          params.getNonEmptyString(QStringLiteral("DownloadLink"), downloadLink) &&
                          params.getInt64(QStringLiteral("Size"), size) &&
                          params.getInt64(QStringLiteral("Checksum"), checksum) &&
                          params.getBool(QStringLiteral("IsCritical"), isCritical) &&
                          params.getBool(QStringLiteral("IsNotify"), isNotify);
    if (!accepted) {
        qCritical().noquote() << "Invalid UpdateInfo params:" << params.toString();
        return false;
    }
    m_version = version;
    m_filename = filename;
    m_downloadLink = downloadLink;
    m_size = size;
    m_checksum = checksum;
    m_isCritical = isCritical;
    m_isNotify = isNotify;
    return true;
}

bool LiveUpdateInfo::isPlainFilename(const QString& filename)
{
    // The longest name a Linux file system takes, in bytes.
    constexpr qsizetype MaxNameBytes = 255;
    // The leading-dot test also refuses "." and "..". Length is counted in UTF-8 bytes, not
    // characters: 128 Cyrillic letters make 256 bytes and are refused.
    if (filename.isEmpty() || filename.startsWith(QLatin1Char('.')) ||
        filename.toUtf8().size() > MaxNameBytes)
        return false;
    // Backslashes too: the service names files for other systems as well.
    // Format characters (such as a reversed writing direction) would make the
    // name shown differ from the file.
    return std::none_of(filename.cbegin(), filename.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
               c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

QString LiveUpdateInfo::toString() const
{
    const auto flag = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    return QStringLiteral("LiveUpdateInfo[m_version=") + m_version.toShortString() +
           QStringLiteral(", m_filename=") + m_filename + QStringLiteral(", m_downloadLink=") +
           m_downloadLink + QStringLiteral(", m_size=") + QString::number(m_size) +
           QStringLiteral(", m_checksum=") + QString::number(m_checksum) +
           QStringLiteral(", m_isCritical=") + flag(m_isCritical) +
           QStringLiteral(", m_isNotify=") + flag(m_isNotify) + QLatin1Char(']');
}

bool LiveUpdateInfo::operator==(const LiveUpdateInfo& other) const
{
    // The flags count too: an answer that differs only in m_isNotify is a different one, for which
    // LiveUpdateImpl closes the open offer and does not wait for the interval between offers.
    return m_version == other.m_version && m_filename == other.m_filename &&
           m_downloadLink == other.m_downloadLink && m_size == other.m_size &&
           m_checksum == other.m_checksum && m_isCritical == other.m_isCritical &&
           m_isNotify == other.m_isNotify;
}

} // namespace live_update_impl
