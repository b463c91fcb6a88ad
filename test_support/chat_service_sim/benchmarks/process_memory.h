#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// A memory figure of this process from /proc/self/status, in MB: "VmRSS:"
// for the resident memory now, "VmHWM:" for its peak so far. 0 when unread.
inline double processStatusMegabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}
