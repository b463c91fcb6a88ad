#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <utility>

namespace chat_service_sim {

// One scripted answer of a fake dispatcher.
struct FakeDispatcherReply
{
    int status = 200;
    QByteArray body;
    // Waits this long after the request before answering.
    int delayMs = 0;
    // Never answers; the connection stays open.
    bool silent = false;

    // A dispatcher document (see FakeDispatcherDocuments), answered after `delayMs`.
    static FakeDispatcherReply document(const QByteArray& xml, int delayMs = 0);
    static FakeDispatcherReply httpError(int status);
    static FakeDispatcherReply silence();
};

// One request as a fake dispatcher received it.
struct FakeDispatcherRequest
{
    // The request target as sent: an absolute URL when it came through the proxy.
    QByteArray target;
    // The URL's host, or the Host header's when the target names none.
    QString host;
    QByteArray hostHeader;
    // The path segment between "/refer/" and "/operator/cweb.xml", decoded.
    QString accountName;
    QUrlQuery query;
    QList<std::pair<QByteArray, QByteArray>> headers;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
};

// One dispatcher host of the simulated service: answers
// "/refer/<account>/operator/cweb.xml" with its scripted replies, in the order
// they were added, the last one repeating; 404 for other paths or with no script.
// A DispatcherProxy carries the requests to it.
class FakeDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit FakeDispatcher(const QString& host, QObject* parent = nullptr);

    const QString& host() const { return m_host; }
    void addReply(const FakeDispatcherReply& reply);
    // The reply for the next request (the last one repeats).
    FakeDispatcherReply takeReply();
    // A reply for one account alone, every time it asks (names compare
    // case-insensitively): one dispatcher then serves several accounts.
    void setAccountReply(const QString& accountName, const FakeDispatcherReply& reply);
    // The account's own reply, else the next of the script.
    FakeDispatcherReply takeReply(const QString& accountName);

    QList<FakeDispatcherRequest> requests() const { return m_requests; }
    void record(const FakeDispatcherRequest& request);

    // True for "/refer/<one segment>/operator/cweb.xml" (still percent-encoded),
    // with the decoded segment.
    static bool parseDispatcherPath(const QByteArray& encodedPath, QString* accountName);

signals:
    void requestReceived(const chat_service_sim::FakeDispatcherRequest& request);

private:
    QString m_host;
    QList<FakeDispatcherReply> m_replies;
    QHash<QString, FakeDispatcherReply> m_accountReplies;
    QList<FakeDispatcherRequest> m_requests;
};

} // namespace chat_service_sim

Q_DECLARE_METATYPE(chat_service_sim::FakeDispatcherRequest)
