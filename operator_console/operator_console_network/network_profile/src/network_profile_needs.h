#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class ServerUnavailableErrorInfo;

// What a network profile asks of its owner, and what it tells it. The owner
// creates it and keeps it alive as long as the profile. The notifications are
// synchronous and may come from inside any call into the profile.
class NetworkProfileNeeds : public QObject
{
    Q_OBJECT

public:
    explicit NetworkProfileNeeds(QObject* parent = nullptr);

    // Sends every dispatcher request and every chat-server probe.
    virtual QNetworkAccessManager* networkAccessManager() = 0;
    // Asked anew for every poll cycle, reply and probe.
    virtual QString accountName() const = 0;
    // Sent as "connection-id" with every dispatcher request and probe.
    virtual QString connectionId() const = 0;
    // The selection changed (possibly to none): read NetworkProfile::selectedChatWebConfig().
    virtual void onSelectedChatWebChanged() = 0;
    // The dispatchers refused the account; polling and selection have already stopped.
    virtual void onServerUnavailableError(const ServerUnavailableErrorInfo& info) = 0;
};
