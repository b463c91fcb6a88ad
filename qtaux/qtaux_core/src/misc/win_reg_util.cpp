/*
 * Answers registry calls as if every key were missing, without keeping any state; only
 * errorMessage does real work, turning a system error code into text.
 */
#include "misc/win_reg_util.h"

#include "prime/string_to_string_serial_map.h"

#include <QDebug>

#include <string.h>

bool WinRegUtil::deleteStringIfAny(HKEY, const QString&, const QString&)
{
    return true;
}

bool WinRegUtil::enumStringValues(HKEY, const QString& subKey, StringToStringSerialMap&)
{
    qDebug() << "::RegOpenKey(..) failed; No keys found by subKey=" << subKey << ".";
    // A missing key counts as an empty enumeration, not as a failure.
    return true;
}

unsigned WinRegUtil::readUInt32(HKEY, const QString& subKey, const QString& valueName,
                                unsigned defaultValue)
{
    qDebug() << "No REG_DWORD value found by subKey=" << subKey << ", valueName=" << valueName
             << ".";
    return defaultValue;
}

bool WinRegUtil::writeString(HKEY, const QString&, const QString&, const QString&)
{
    return false;
}

QString WinRegUtil::errorMessage(int errorCode)
{
    // Must live until the text is converted below, since the result may point into it.
    char buffer[256];
    // The GNU strerror_r returns the text, which need not be in the buffer.
    const char* text = strerror_r(errorCode, buffer, sizeof buffer);
    if (!text)
        return QStringLiteral("Cannot extract error message by error code: ") +
               QString::number(errorCode);
    // Code 2 gives "Error(2) - No such file or directory" in an English locale; a negative code
    // prints as its unsigned value, so -1 shows as 4294967295.
    return QStringLiteral("Error(") + QString::number(unsigned(errorCode)) +
           QStringLiteral(") - ") + QString::fromLocal8Bit(text);
}
