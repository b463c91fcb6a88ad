#include "impl/network_reply_timeout.h"

#include <QNetworkReply>
#include <QTimer>

namespace qtaux_network_impl {

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, qint64 timeout, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(int(timeout));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::timeout);
    m_timer->start();

    // Connecting and sending the request are not activity: only the peer's answer is.
    const auto activity = &NetworkReplyTimeout::onNetworkReplyActivity;
    connect(reply, &QNetworkReply::downloadProgress, this, activity);
    connect(reply, &QNetworkReply::encrypted, this, activity);
    connect(reply, &QNetworkReply::errorOccurred, this, activity);
    connect(reply, &QNetworkReply::metaDataChanged, this, activity);
    connect(reply, &QNetworkReply::preSharedKeyAuthenticationRequired, this, activity);
    connect(reply, &QNetworkReply::redirectAllowed, this, activity);
    connect(reply, &QNetworkReply::redirected, this, activity);
    connect(reply, &QNetworkReply::sslErrors, this, activity);
    connect(reply, &QNetworkReply::uploadProgress, this, activity);
    connect(reply, &QNetworkReply::finished, this, activity);
}

void NetworkReplyTimeout::onNetworkReplyActivity()
{
    if (m_timer)
        m_timer->start();
}

} // namespace qtaux_network_impl

#include "moc_network_reply_timeout.cpp"
