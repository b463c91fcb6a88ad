#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

// Turns one QNetworkReply into exactly one `finished(data, error)`: the body
// on success, an empty body and the reply's error on failure, an empty body
// and TimeoutError when the reply shows no activity for the whole time-out, or
// an empty body and UnknownContentError when the body (announced or received)
// passes the maximum size; that reply is aborted.
// Afterwards it deletes itself and the reply once control is back in the event
// loop, so receivers of `finished` may still read the reply. A reply deleted
// before its result (its access manager went) takes the handler with it,
// without a result. Used once.
namespace qtaux_network_impl {
class NetworkReplyTimeout;
}

class NetworkReplyHandler : public QObject
{
    Q_OBJECT

public:
    // A server cannot make the process hold more than this of one reply.
    static constexpr qint64 DefaultMaximumBodySize = 8 * 1024 * 1024;

    explicit NetworkReplyHandler(QObject* parent = nullptr);
    ~NetworkReplyHandler() override;

    // In bytes; set before startAndDeleteLater.
    void setMaximumBodySize(qint64 bytes) { m_maximumBodySize = bytes; }
    qint64 maximumBodySize() const { return m_maximumBodySize; }

    // `timeout` in milliseconds of inactivity. A null reply, or a second one
    // while the first lives, is refused (logged) and the handler stays the caller's.
    void startAndDeleteLater(QNetworkReply* networkReply, qint64 timeout);
    // A reader that stops reading on purpose suspends the time-out meanwhile;
    // it counts afresh from the end of the suspension.
    void setTimeoutSuspended(bool suspended);

signals:
    void finished(const QByteArray& data, QNetworkReply::NetworkError error);

private slots:
    void onNetworkReplyFinished();
    void onNetworkReplyTimeout();

private:
    // True the first time: the one result may be delivered now.
    bool takeResultTurn();
    // Ends the reply once its announced or buffered body passes the maximum.
    void checkBodySize();

    QPointer<QNetworkReply> m_networkReply;
    QPointer<qtaux_network_impl::NetworkReplyTimeout> m_timeout;
    bool m_resultDelivered = false;
    qint64 m_maximumBodySize = DefaultMaximumBodySize;
};
