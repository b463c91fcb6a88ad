#include "misc/data_size_formatter.h"

#include <QDebug>

QString DataSizeFormatter::format(qint64 dataSize)
{
    if (dataSize < 0) {
        qCritical() << "Invalid dataSize:" << dataSize;
        dataSize = 0;
    }
    static const char* const unitNames[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr int groupCount = 7;

    // Groups of 10 bits, the last one holding bits 60 and up.
    int groups[groupCount] = {};
    int highest = -1;
    for (int i = 0; i < groupCount; ++i) {
        groups[i] = i < groupCount - 1 ? int((dataSize >> (10 * i)) & 1023) : int(dataSize >> 60);
        if (groups[i] != 0)
            highest = i;
    }
    int unit = highest;
    // Four digits would not fit the short form: 1000 to 1023 of a unit show as 0.97 to 0.99 of
    // the next.
    if (unit == -1 || groups[unit] > 999)
        ++unit;

    const QString integerPart = QString::number(groups[unit]);
    QString text = integerPart;
    if (unit > 0 && integerPart.size() < 3) {
        // Truncated, never rounded, so 1023 bytes never read as 1.00 KB.
        const int hundredths = groups[unit - 1] * 100 / 1024;
        const QString fraction = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
        text += QLatin1Char('.') + fraction.left(integerPart.size() == 1 ? 2 : 1);
    }
    return text + QLatin1Char(' ') + QLatin1String(unitNames[unit]);
}
