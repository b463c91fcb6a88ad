#pragma once

#include "generous_wait.h"
#include "logged_network_access_manager.h"
#include "network_profile_needs.h"
#include "server_unavailable_error_info.h"

#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <QTest>

#include <functional>

// The owner's side of a network profile in tests: a logged access manager that
// reaches the fake dispatchers through their proxy, and a record of what the
// profile told its owner.
class FakeNetworkProfileNeeds : public NetworkProfileNeeds
{
public:
    explicit FakeNetworkProfileNeeds(QObject* parent = nullptr)
        : NetworkProfileNeeds(parent)
        , m_manager(new LoggedNetworkAccessManager(this))
    {
        // Without a proxy nothing may leave the machine: no proxy is no route.
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 9));
    }

    void setProxy(const QNetworkProxy& proxy) { m_manager->setProxy(proxy); }
    bool hasPendingReplies() const { return !m_manager->networkReplies().isEmpty(); }
    // Waits (briefly, for loopback replies) until every request has finished and gone.
    bool waitForReplies()
    {
        return QTest::qWaitFor([this] { return m_manager->networkReplies().isEmpty(); },
                               generousWaitMs);
    }

    QNetworkAccessManager* networkAccessManager() override { return m_manager; }
    QString accountName() const override { return m_accountName; }
    QString connectionId() const override { return m_connectionId; }
    void onSelectedChatWebChanged() override
    {
        ++selectionChanges;
        if (onSelectionChanged)
            onSelectionChanged();
    }
    void onServerUnavailableError(const ServerUnavailableErrorInfo& info) override
    {
        serverUnavailableErrors.append(info);
    }

    QString m_accountName = "acme";
    QString m_connectionId = "7.2.3_ABCDEFGH_QWERTYUI_LINUX_X64";
    int selectionChanges = 0;
    QList<ServerUnavailableErrorInfo> serverUnavailableErrors;
    // Runs inside each selection notification.
    std::function<void()> onSelectionChanged;

private:
    LoggedNetworkAccessManager* m_manager;
};
