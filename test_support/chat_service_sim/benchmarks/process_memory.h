#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// A memory figure of a process from /proc/<pid>/status, in MB: "VmRSS:" for
// the resident memory now, "VmHWM:" for its peak so far. Without a pid, this
// process's. 0 when unread (the process is gone).
inline double processStatusMegabytes(const QByteArray& field, qint64 pid = 0)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid)
                         : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}
