/*
 * Emits timeout() when a reply has shown no activity for the given time. One single-shot timer
 * starts in the constructor, and the connected reply signals restart it through
 * onNetworkReplyActivity. The reply itself is not aborted here; that is left to whoever receives
 * the signal.
 */
#include "impl/network_reply_timeout.h"

#include "time/clock_timer.h"

#include <QNetworkReply>

namespace qtaux_network_impl {

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, qint64 timeout, QObject* parent)
    : QObject(parent)
    , m_timer(new ClockTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::onTimerTimeout);
    // The interval set here is the one that the later start() calls without an argument reuse.
    m_timer->start(int(timeout));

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
    // Suspending and resuming both begin a full interval: with 30000 ms set and 20000 elapsed,
    // resuming allows another 30000.
    onNetworkReplyActivity();
}

void NetworkReplyTimeout::onNetworkReplyActivity()
{
    m_timer->start();
}

void NetworkReplyTimeout::onTimerTimeout()
{
    // An expiry while suspended only rearms the timer, which would otherwise stay stopped after
    // its single shot.
    if (m_suspended) {
        m_timer->start();
        return;
    }
    emit timeout();
}

} // namespace qtaux_network_impl

#include "moc_network_reply_timeout.cpp"
