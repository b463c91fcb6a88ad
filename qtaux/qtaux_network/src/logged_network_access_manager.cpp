/*
 * Logs what happens to the requests of one access manager and keeps a short list of recent
 * failures. The constructor connects the manager's own signals to slots that print the objects
 * concerned through NetworkLogUtil; failed replies and SSL errors are also appended to
 * networkLogRecords, which is trimmed at the end of those slots. Requests pass through
 * createRequest, which announces each reply's creation and ties its destruction to a signal. The
 * request id counter is shared by all managers of the process and has no lock, so ids must be
 * assigned on one thread.
 */
#include "logged_network_access_manager.h"

#include "impl/network_log_masking.h"
#include "network_log_util.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QDebug>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>

namespace {

// Counts records, not failures: one failed reply takes two, or three when a proxy is in effect.
constexpr qsizetype MaxNetworkLogRecords = 256;

// GUI thread only, like every request; wraps from 65535 to 0.
quint16 nextNetworkRequestId = 1;

} // namespace

LoggedNetworkAccessManager::LoggedNetworkAccessManager(QObject* parent)
    : CaReadyNetworkAccessManager(parent)
{
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &LoggedNetworkAccessManager::onAuthenticationRequired);
    connect(this, &QNetworkAccessManager::encrypted, this,
            &LoggedNetworkAccessManager::onEncrypted);
    connect(this, &QNetworkAccessManager::finished, this, &LoggedNetworkAccessManager::onFinished);
    connect(this, &QNetworkAccessManager::preSharedKeyAuthenticationRequired, this,
            &LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &LoggedNetworkAccessManager::onProxyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::sslErrors, this,
            &LoggedNetworkAccessManager::onSslErrors);
    // May find no back end yet; createRequest then tries again.
    followReachability();
}

// The console loads the network information back end after its first frame,
// when the managers of the windows opened at start exist already: each
// request tries again until one finds it.
void LoggedNetworkAccessManager::followReachability()
{
    // A second connection would log every change of reachability twice.
    if (m_followsReachability)
        return;
    if (QNetworkInformation* information = QNetworkInformation::instance()) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &LoggedNetworkAccessManager::onNetworkReachabilityChanged);
        m_followsReachability = true;
    }
}

LoggedNetworkAccessManager::~LoggedNetworkAccessManager()
{
    // The base destructor deletes the remaining replies; by then this is no
    // longer a LoggedNetworkAccessManager, so nothing may reach its signals or slots.
    for (QNetworkReply* reply : networkReplies())
        disconnect(reply, &QObject::destroyed, this,
                   &LoggedNetworkAccessManager::networkReplyDestroyed);
    disconnect(this, nullptr, this, nullptr);
    if (QNetworkInformation* information = QNetworkInformation::instance())
        disconnect(information, nullptr, this, nullptr);
}

// Finds replies among the direct children, so one moved to another parent drops out. While
// networkReplyDestroyed is being emitted the dying reply is no longer a QNetworkReply to
// qobject_cast, so a receiver that calls this method does not get it.
QList<QNetworkReply*> LoggedNetworkAccessManager::networkReplies() const
{
    QList<QNetworkReply*> replies;
    for (QObject* child : children()) {
        if (auto* reply = qobject_cast<QNetworkReply*>(child))
            replies.append(reply);
    }
    return replies;
}

bool LoggedNetworkAccessManager::hasNetworkRequestId(const QNetworkRequest& request)
{
    // Tests for a missing attribute rather than for zero, because 0 is a valid id after the
    // counter wraps.
    return !request.attribute(QNetworkRequest::User).isNull();
}

// Gives 0 for a request without an id too; hasNetworkRequestId tells the two cases apart.
int LoggedNetworkAccessManager::networkRequestIdOf(const QNetworkRequest& request)
{
    return request.attribute(QNetworkRequest::User).toInt();
}

void LoggedNetworkAccessManager::assignNetworkRequestId(QNetworkRequest& request)
{
    // The post-increment hands out the current value: the first request gets 1, the next 2. The
    // quint16 goes from 65535 to 0 by itself, and the cast stores the id as an int, as
    // networkRequestIdOf reads it.
    request.setAttribute(QNetworkRequest::User, int(nextNetworkRequestId++));
}

QNetworkReply* LoggedNetworkAccessManager::createRequest(Operation op,
                                                         const QNetworkRequest& request,
                                                         QIODevice* outgoingData)
{
    // The request is const here, so a missing id is only reported; callers assign it before they
    // send. The request still goes out.
    if (!hasNetworkRequestId(request))
        qWarning() << "No networkRequestId in" << NetworkLogUtil::describe(request);
    followReachability();
    QNetworkReply* reply = CaReadyNetworkAccessManager::createRequest(op, request, outgoingData);
    // A signal connected to a signal: the reply's end is passed on without a slot, which is why
    // the destructor has to cut this connection for each remaining reply.
    connect(reply, &QObject::destroyed, this, &LoggedNetworkAccessManager::networkReplyDestroyed);
    emit networkReplyCreated();
    return reply;
}

// Only logs. The authenticator is left as it came, so credentials have to come from another
// receiver of the signal.
void LoggedNetworkAccessManager::onAuthenticationRequired(QNetworkReply* reply,
                                                          QAuthenticator* authenticator)
{
    qDebug() << QString(QStringLiteral("reply=") + NetworkLogUtil::describe(reply));
    qDebug() << QString(QStringLiteral("authenticator=") + NetworkLogUtil::describe(authenticator));
}

void LoggedNetworkAccessManager::onEncrypted(QNetworkReply* reply)
{
    qDebug() << QString(QStringLiteral("reply=") + NetworkLogUtil::describe(reply));
}

void LoggedNetworkAccessManager::onFinished(QNetworkReply* reply)
{
    // Built before the null test below, since describe accepts a null reply and gives "nullptr".
    const QString replyText = QStringLiteral("reply=") + NetworkLogUtil::describe(reply);
    if (!reply || reply->error() == QNetworkReply::NoError) {
        qDebug() << replyText;
        return;
    }
    // The bare error text comes first, then the full description, so the list shows the readable
    // line above its details.
    appendRecord(qtaux_network_impl::maskedErrorString(reply));
    qCritical() << replyText;
    appendRecord(replyText);

    // DefaultProxy means that this manager has no proxy of its own, and the application's proxy
    // applies instead.
    const QNetworkProxy effectiveProxy =
        proxy().type() != QNetworkProxy::DefaultProxy ? proxy() : QNetworkProxy::applicationProxy();
    if (effectiveProxy.type() != QNetworkProxy::NoProxy) {
        const QString proxyText =
            QStringLiteral("proxy=") + NetworkLogUtil::describe(effectiveProxy);
        qCritical() << proxyText;
        appendRecord(proxyText);
    }
    trimRecords();
}

void LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired(
    QNetworkReply* reply, QSslPreSharedKeyAuthenticator* authenticator)
{
    qDebug() << QString(QStringLiteral("reply=") + NetworkLogUtil::describe(reply));
    qDebug() << QString(QStringLiteral("authenticator=") + NetworkLogUtil::describe(authenticator));
}

void LoggedNetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy& proxy,
                                                               QAuthenticator* authenticator)
{
    qDebug() << QString(QStringLiteral("proxy=") + NetworkLogUtil::describe(proxy));
    qDebug() << QString(QStringLiteral("authenticator=") + NetworkLogUtil::describe(authenticator));
}

void LoggedNetworkAccessManager::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Each error gets its own record, followed by one for the reply and one for the whole list:
    // two errors make four records. The slot never calls ignoreSslErrors, so it does not change
    // the outcome of the connection.
    for (const QSslError& error : errors)
        appendRecord(error.errorString());
    const QString replyText = QStringLiteral("reply=") + NetworkLogUtil::describe(reply);
    qCritical() << replyText;
    appendRecord(replyText);
    const QString errorsText = QStringLiteral("errors=") + NetworkLogUtil::describe(errors);
    qCritical() << errorsText;
    appendRecord(errorsText);
    trimRecords();
}

void LoggedNetworkAccessManager::onNetworkReachabilityChanged(
    QNetworkInformation::Reachability reachability)
{
    qDebug() << QString(QStringLiteral("reachability=") +
                        NetworkLogUtil::reachabilityName(reachability));
}

// Does not trim, so the list may pass its maximum while a slot is still adding; a slot that
// appends must finish with trimRecords.
void LoggedNetworkAccessManager::appendRecord(const QString& text)
{
    networkLogRecords.append({text, QDateTime::currentMSecsSinceEpoch()});
}

void LoggedNetworkAccessManager::trimRecords()
{
    // Drops from the front, where the oldest records are: with 259 records the first 3 go and 256
    // stay.
    if (networkLogRecords.size() > MaxNetworkLogRecords)
        networkLogRecords.remove(0, networkLogRecords.size() - MaxNetworkLogRecords);
}

#include "moc_logged_network_access_manager.cpp"
