#include "impl/live_update_info.h"

#include "prime/string_to_string_serial_map.h"

#include <QDebug>
#include <QRegularExpression>

namespace live_update_impl {

bool LiveUpdateInfo::parse(const StringToStringSerialMap& params)
{
    QString versionText;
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
                          isPlainFilename(filename) &&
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
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return plain.match(filename).hasMatch();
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
    return m_version == other.m_version && m_filename == other.m_filename &&
           m_downloadLink == other.m_downloadLink && m_size == other.m_size &&
           m_checksum == other.m_checksum && m_isCritical == other.m_isCritical &&
           m_isNotify == other.m_isNotify;
}

} // namespace live_update_impl
