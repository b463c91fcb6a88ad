#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The threads of this process that run under the name (Qt names its threads:
// "Thread (pooled)", "QDBusConnection", a QThread's object name).
inline int runningThreadsNamed(const QString& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromLatin1(comm.readAll()).trimmed() == name)
            ++count;
    }
    return count;
}
