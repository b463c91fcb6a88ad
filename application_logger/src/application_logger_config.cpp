/*
 * Turns the logger's settings into hex text and back. toHexEncoded lays the fields out as a fixed
 * header followed by the UTF-8 filter, and fromHexEncoded checks the length and version before it
 * reads the settings. A decoded record goes through the constructor, which clamps the numbers, so
 * stored text cannot bring in a file size or count that is out of range. The logs folder is not
 * part of the text, and a decoded record has it empty.
 */
#include "application_logger_config.h"

#include "prime/hex_digit.h"

#include <QByteArray>
#include <QDebug>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr char FormatVersion = 1;
// Version, two output flags and severity take 4 bytes, the size limit 8, the file count 4, the
// filter flag 1 and the filter length 4: 21 in all.
constexpr int HeaderSize = 21;

} // namespace

// A file count of 0 becomes 1 and one of 5000 becomes 1024. A record built here starts as not
// null.
ApplicationLoggerConfig::ApplicationLoggerConfig(bool writeToSystemConsole, bool writeToLogFile,
                                                 LogSeverity severity, qint64 maxLogFileSize,
                                                 int maxLogFilesCount, bool isFilterEnabled,
                                                 const QString& filter, const QString& logsDirPath)
    : m_isNull(false)
    , m_writeToSystemConsole(writeToSystemConsole)
    , m_writeToLogFile(writeToLogFile)
    , m_severity(severity)
    , m_maxLogFileSize(std::clamp(maxLogFileSize, MinLogFileSize, MaxLogFileSize))
    , m_maxLogFilesCount(std::clamp(maxLogFilesCount, MinLogFilesCount, MaxLogFilesCount))
    , m_isFilterEnabled(isFilterEnabled)
    , m_filter(filter)
    , m_logsDirPath(logsDirPath)
{}

ApplicationLoggerConfig ApplicationLoggerConfig::defaultConfig()
{
    return ApplicationLoggerConfig(true, true, LogSeverity::Debug, MinLogFileSize, 10, false,
                                   QString(), QString());
}

bool ApplicationLoggerConfig::operator==(const ApplicationLoggerConfig& other) const
{
    return m_writeToSystemConsole == other.m_writeToSystemConsole &&
           m_writeToLogFile == other.m_writeToLogFile && m_severity == other.m_severity &&
           m_maxLogFileSize == other.m_maxLogFileSize &&
           m_maxLogFilesCount == other.m_maxLogFilesCount &&
           m_isFilterEnabled == other.m_isFilterEnabled && m_filter == other.m_filter &&
           m_logsDirPath == other.m_logsDirPath;
}

QString ApplicationLoggerConfig::toHexEncoded() const
{
    const QByteArray filter = m_filter.toUtf8();
    QByteArray bytes(HeaderSize, '\0');
    char* data = bytes.data();
    data[0] = FormatVersion;
    data[1] = m_writeToSystemConsole ? 1 : 0;
    data[2] = m_writeToLogFile ? 1 : 0;
    data[3] = char(qint8(m_severity.intValue()));
    qToLittleEndian<qint64>(m_maxLogFileSize, data + 4);
    qToLittleEndian<qint32>(m_maxLogFilesCount, data + 12);
    data[16] = m_isFilterEnabled ? 1 : 0;
    // The length counts UTF-8 bytes, not characters, as the reader compares it with the size of
    // the byte array.
    qToLittleEndian<qint32>(qint32(filter.size()), data + 17);
    bytes += filter;
    return QString::fromLatin1(bytes.toHex());
}

ApplicationLoggerConfig ApplicationLoggerConfig::fromHexEncoded(const QString& hexEncoded)
{
    const QByteArray hex = hexEncoded.toUtf8();
    if (hex.size() % 2 != 0) {
        qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
        return {};
    }
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
            return {};
        }
        // Digits 10 and 15 give 10 * 16 + 15 = 175.
        bytes += char(high * 16 + low);
    }
    // An empty text skips the loop and ends here as a null record, without an error message.
    if (bytes.size() < HeaderSize || bytes[0] != FormatVersion)
        return {};
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    // With at least 21 bytes present, a negative length cannot match below: -1 gives 20.
    const qint32 filterSize = qFromLittleEndian<qint32>(data + 17);
    // 64-bit, so that a length near the int limit cannot wrap around.
    if (qint64(filterSize) + HeaderSize != qint64(bytes.size()))
        return {};
    return ApplicationLoggerConfig(
        data[1] != 0, data[2] != 0, LogSeverity::fromInt(qint8(data[3])),
        qFromLittleEndian<qint64>(data + 4), qFromLittleEndian<qint32>(data + 12), data[16] != 0,
        QString::fromUtf8(bytes.constData() + HeaderSize, filterSize), QString());
}
