/*
 * Runs the polling cycle: each tick creates one self-deleting getter per dispatcher host, and
 * their answers all go into one depot. When the depot publishes, onDispatchResponseUpdated()
 * restarts the poll timer with the time to live of the held response, which closes the loop. The
 * timer repeats, so a cycle without a usable answer is followed by another after the same
 * interval.
 */
#include "impl/dispatch_poller.h"

#include "built_in_hosts.h"
#include "impl/clocked_timer.h"
#include "impl/dispatch_info_getter.h"
#include "impl/dispatch_response.h"
#include "impl/dispatch_response_depot.h"
#include "impl/plain_host.h"
#include "network_profile_needs.h"
#include "test_case/test_case_config.h"

#include <QDebug>
#include <QUrl>

#include <iterator>

namespace network_profile_impl {

DispatchPoller::DispatchPoller(NetworkProfileNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_dispatchResponseDepot(new DispatchResponseDepot(this))
    , m_pollTimer(new ClockedTimer(this))
{
    connect(m_dispatchResponseDepot, &DispatchResponseDepot::dispatchResponseUpdated, this,
            &DispatchPoller::onDispatchResponseUpdated);
    connect(m_pollTimer, &QTimer::timeout, this, &DispatchPoller::startDispatchInfoGetters);
}

void DispatchPoller::start()
{
    startDispatchInfoGetters();
    // The first cycle does not wait for this timer. It ticks every 10 s until a publication
    // restarts it with a longer interval.
    m_pollTimer->startClocked(initialPollIntervalMillis);
}

int DispatchPoller::pollRemainingSeconds() const
{
    return m_pollTimer->remainingSeconds();
}

QStringList DispatchPoller::dispatcherHosts()
{
    const TestCaseConfigSection& section =
        TestCaseConfig::instance()->section(QStringLiteral("dispatchers"));
    // A section that exists replaces the built-in hosts entirely: if it is empty or its keys are
    // all refused, the list is empty and nothing is asked.
    if (!section.isNull) {
        QStringList hosts;
        for (auto it = section.values.cbegin(); it != section.values.cend(); ++it) {
            if (isPlainHost(it.key()))
                hosts.append(it.key());
            else
                qCritical() << "Refused dispatcher host:" << it.key();
        }
        return hosts;
    }
    static const QStringList builtIn(std::cbegin(BuiltInHosts::dispatcherHosts),
                                     std::cend(BuiltInHosts::dispatcherHosts));
    return builtIn;
}

void DispatchPoller::startDispatchInfoGetters()
{
    // Only this cycle is skipped; the timer keeps running, so polling begins at the first tick
    // that finds an account name.
    if (m_needs->accountName().isEmpty()) {
        qCritical() << "m_accountName.isEmpty()";
        return;
    }
    qDebug() << "Starting DispatchInfoGetter(s)";
    const QStringList hosts = dispatcherHosts();
    for (const QString& host : hosts) {
        const DispatchResponse* held = m_dispatchResponseDepot->dispatchResponse();
        auto* getter =
            new DispatchInfoGetter(host, held ? held->m_serialVersionId : -1, 1, m_needs);
        // Connected before start(), so that no result can be missed. Getters of an earlier cycle
        // may still be waiting here, as their 15 s timeout is longer than the initial 10 s
        // interval.
        connect(getter, &DispatchInfoGetter::finished, this,
                &DispatchPoller::onDispatchInfoGetterFinished);
        getter->start();
    }
}

void DispatchPoller::onDispatchInfoGetterFinished(const QByteArray& data,
                                                  QNetworkReply::NetworkError error)
{
    // One failed dispatcher does not matter to the cycle: the others may still answer, and the
    // next tick asks again.
    if (error != QNetworkReply::NoError)
        return;
    if (data.isEmpty()) {
        qCritical() << "sender->dispatchResponseXml().isEmpty()";
        return;
    }
    const QString xml = QString::fromUtf8(data);
    qDebug().noquote() << "Received Dispatch Response:\r\n[pre]" + xml + "[/pre]";
    m_dispatchResponseDepot->onDispatchResponseXml(xml, m_needs->accountName());
}

void DispatchPoller::onDispatchResponseUpdated()
{
    const DispatchResponse* held = m_dispatchResponseDepot->dispatchResponse();
    if (!held) {
        qCritical() << "dispatchResponse == nullptr";
        return;
    }
    int ttlSec = held->m_timeToLiveSec;
    // 60 is kept, while 59 becomes 180, not 60.
    if (ttlSec < minTimeToLiveSec) {
        qCritical().noquote() << "Invalid ttlSec:"
                              << QString::number(ttlSec) + ". Default value will be used.";
        ttlSec = defaultTimeToLiveSec;
    }
    m_pollTimer->startClocked(ttlSec * 1000);
}

} // namespace network_profile_impl

#include "moc_dispatch_poller.cpp"
