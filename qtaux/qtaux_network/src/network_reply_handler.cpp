#include "network_reply_handler.h"

#include "impl/network_reply_timeout.h"
#include "network_log_util.h"

#include <QDebug>
#include <QTimer>

NetworkReplyHandler::NetworkReplyHandler(QObject* parent)
    : QObject(parent)
{}

NetworkReplyHandler::~NetworkReplyHandler()
{
    if (m_networkReply) {
        // Deleting an unfinished reply aborts it; its last signals must not reach
        // a handler (or a subclass) that is half destroyed.
        m_networkReply->disconnect(this);
        delete m_networkReply;
    }
}

void NetworkReplyHandler::startAndDeleteLater(QNetworkReply* networkReply, qint64 timeout)
{
    if (!networkReply) {
        qCritical() << "Invalid argument: networkReply == nullptr";
        return;
    }
    if (m_networkReply) {
        qCritical() << "NetworkReplyHandler::setNetworkReply already called";
        return;
    }
    m_networkReply = networkReply;
    m_resultDelivered = false;
    auto* replyTimeout = new qtaux_network_impl::NetworkReplyTimeout(networkReply, timeout, this);
    m_timeout = replyTimeout;
    connect(replyTimeout, &qtaux_network_impl::NetworkReplyTimeout::timeout, this,
            &NetworkReplyHandler::onNetworkReplyTimeout);
    connect(networkReply, &QNetworkReply::finished, this,
            &NetworkReplyHandler::onNetworkReplyFinished);
    connect(networkReply, &QNetworkReply::metaDataChanged, this,
            &NetworkReplyHandler::checkBodySize);
    connect(networkReply, &QNetworkReply::readyRead, this, &NetworkReplyHandler::checkBodySize);
    // The access manager deletes its replies when it goes; a handler without a
    // parent would then wait for a result that never comes.
    connect(networkReply, &QObject::destroyed, this, [this] {
        if (!m_resultDelivered)
            deleteLater();
    });
}

void NetworkReplyHandler::setTimeoutSuspended(bool suspended)
{
    if (m_timeout)
        m_timeout->setSuspended(suspended);
}

void NetworkReplyHandler::checkBodySize()
{
    if (m_resultDelivered || !m_networkReply)
        return;
    const QVariant announced = m_networkReply->header(QNetworkRequest::ContentLengthHeader);
    if (m_networkReply->bytesAvailable() <= m_maximumBodySize &&
        (!announced.isValid() || announced.toLongLong() <= m_maximumBodySize))
        return;
    takeResultTurn();
    qCritical() << "Reply body larger than" << m_maximumBodySize
                << "bytes, aborted:" << NetworkLogUtil::describe(m_networkReply);
    // Its own finish must not be a second result.
    m_networkReply->disconnect(this);
    m_networkReply->abort();
    emit finished(QByteArray(), QNetworkReply::UnknownContentError);
}

void NetworkReplyHandler::onNetworkReplyFinished()
{
    if (!takeResultTurn())
        return;
    if (!m_networkReply) {
        qCritical() << "m_networkReply == nullptr, must never enter here.";
        return;
    }
    const QNetworkReply::NetworkError error = m_networkReply->error();
    if (error != QNetworkReply::NoError) {
        qCritical() << NetworkLogUtil::toString(m_networkReply);
        emit finished(QByteArray(), error);
        return;
    }
    emit finished(m_networkReply->readAll(), QNetworkReply::NoError);
}

void NetworkReplyHandler::onNetworkReplyTimeout()
{
    if (!takeResultTurn())
        return;
    if (m_networkReply)
        qCritical() << "Timed out:" << NetworkLogUtil::describe(m_networkReply);
    emit finished(QByteArray(), QNetworkReply::TimeoutError);
}

bool NetworkReplyHandler::takeResultTurn()
{
    if (m_resultDelivered)
        return false;
    m_resultDelivered = true;
    // Deferred twice (a zero timer, then deleteLater), so that receivers of
    // `finished` and whatever else runs in this turn of the loop still find us.
    QTimer::singleShot(0, this, &QObject::deleteLater);
    return true;
}

#include "moc_network_reply_handler.cpp"
