#pragma once

#include "ca_ready_network_access_manager.h"
#include "network_log_record.h"

#include <QList>
#include <QNetworkInformation>

class QAuthenticator;
class QNetworkProxy;
class QSslError;
class QSslPreSharedKeyAuthenticator;

// The HTTP client object of the program: a QNetworkAccessManager that numbers
// requests, writes every signal of its replies to the log, remembers the last
// failures and counts the replies alive. It carries requests unchanged, once
// the root certificates are loaded.
class LoggedNetworkAccessManager : public CaReadyNetworkAccessManager
{
    Q_OBJECT

public:
    explicit LoggedNetworkAccessManager(QObject* parent = nullptr);
    ~LoggedNetworkAccessManager() override;

    // The replies created and not yet destroyed, in the order of the children.
    QList<QNetworkReply*> networkReplies() const;

    // Request ids live in the attribute QNetworkRequest::User, from one 16-bit
    // counter for the whole process (1, 2, ... 65535, 0, 1, ...).
    static bool hasNetworkRequestId(const QNetworkRequest& request);
    static int networkRequestIdOf(const QNetworkRequest& request);
    static void assignNetworkRequestId(QNetworkRequest& request);

    // The last failures, oldest first; never more than 256 once a slot has run.
    QList<NetworkLogRecord> networkLogRecords;

signals:
    void networkReplyCreated();
    void networkReplyDestroyed();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private slots:
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void onEncrypted(QNetworkReply* reply);
    void onFinished(QNetworkReply* reply);
    void onPreSharedKeyAuthenticationRequired(QNetworkReply* reply,
                                              QSslPreSharedKeyAuthenticator* authenticator);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void onNetworkReachabilityChanged(QNetworkInformation::Reachability reachability);
    void followReachability();
    void appendRecord(const QString& text);
    void trimRecords();

    bool m_followsReachability = false;
};
