#include "impl/network_reply_timeout.h"

#include "time/clock.h"

#include <QNetworkReply>
#include <QTimer>

namespace qtaux_network_impl {

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, qint64 timeout, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_interval(timeout)
    , m_lastActivity(Clock::monotonicMillis())
{
    m_timer->setInterval(int(timeout));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::onTimerTimeout);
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

void NetworkReplyTimeout::setSuspended(bool suspended)
{
    m_suspended = suspended;
    onNetworkReplyActivity();
}

void NetworkReplyTimeout::onNetworkReplyActivity()
{
    m_lastActivity = Clock::monotonicMillis();
    m_timer->start(int(m_interval));
}

// A timer may fire early (a coarse timer by up to 5 %), and in tests the
// process clock is the test's, which a busy machine does not move.
void NetworkReplyTimeout::onTimerTimeout()
{
    if (m_suspended) {
        onNetworkReplyActivity();
        return;
    }
    const qint64 left = m_interval - (Clock::monotonicMillis() - m_lastActivity);
    if (left > 0) {
        m_timer->start(int(left));
        return;
    }
    emit timeout();
}

} // namespace qtaux_network_impl

#include "moc_network_reply_timeout.cpp"
