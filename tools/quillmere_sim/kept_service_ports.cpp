/*
 * Keeps each account's proxy port and chat server port pairs in one INI file, with a group per
 * account. The text read back is checked again, so an unusable number becomes 0 and the count of
 * chat servers stays from 0 to 16. A write replaces the whole file, and both directions share the
 * same keys and nesting.
 */
#include "kept_service_ports.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace KeptServicePorts {

namespace {

QString filePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("service/ports.ini"));
}

// Gives 0 for a missing value, text that is no number, or one above 65535: 70000 gives 0, where a
// bare cast would wrap it to 4464.
quint16 port(const QVariant& value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok && number <= 65535 ? quint16(number) : 0;
}

} // namespace

QHash<QString, chat_service_sim::SimulatedServicePorts> read(const QString& folder)
{
    QHash<QString, chat_service_sim::SimulatedServicePorts> result;
    if (!QFile::exists(filePath(folder)))
        return result;
    QSettings file(filePath(folder), QSettings::IniFormat);
    for (const QString& account : file.childGroups()) {
        file.beginGroup(account);
        chat_service_sim::SimulatedServicePorts ports;
        ports.proxy = port(file.value(QStringLiteral("proxy")));
        // A few servers at most: what the command line allows.
        const int count = qBound(0, file.beginReadArray(QStringLiteral("chat-servers")), 16);
        for (int i = 0; i < count; ++i) {
            file.setArrayIndex(i);
            ports.chatServers.append({port(file.value(QStringLiteral("http"))),
                                      port(file.value(QStringLiteral("https")))});
        }
        file.endArray();
        file.endGroup();
        result.insert(account, ports);
    }
    return result;
}

bool write(const QString& folder,
           const QHash<QString, chat_service_sim::SimulatedServicePorts>& ports)
{
    // QSettings merges into a file it finds, so accounts absent from the new map would otherwise
    // stay.
    QFile::remove(filePath(folder));
    {
        QSettings file(filePath(folder), QSettings::IniFormat);
        for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
            file.beginGroup(it.key());
            file.setValue(QStringLiteral("proxy"), it->proxy);
            file.beginWriteArray(QStringLiteral("chat-servers"), int(it->chatServers.size()));
            for (int i = 0; i < it->chatServers.size(); ++i) {
                file.setArrayIndex(i);
                file.setValue(QStringLiteral("http"), it->chatServers[i].first);
                file.setValue(QStringLiteral("https"), it->chatServers[i].second);
            }
            file.endArray();
            file.endGroup();
        }
        // Written out here, since a failure inside the destructor would come too late for the
        // status check.
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
    }
    return QFile::setPermissions(filePath(folder), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace KeptServicePorts
