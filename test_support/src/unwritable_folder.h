#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// A folder made unwritable for as long as this lives, for root too (which
// permissions do not stop: the folder is made immutable instead).
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& path)
        : m_path(path)
    {
        if (geteuid() == 0)
            m_done = QProcess::execute(QStringLiteral("chattr"), {"+i", m_path}) == 0;
        else
            m_done = QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~UnwritableFolder()
    {
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {"-i", m_path});
        else
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool isDone() const { return m_done; }

private:
    QString m_path;
    bool m_done = false;
};
