/*
 * Polls the operating system's proxy choice for one http and one https address and turns the pair
 * into a line of text. The constructor takes a first reading, start() and stop() control only the
 * timer, and each tick compares a new reading with the stored one. Listeners hear changed() only
 * when either proxy differs, and then fetch text().
 */
#include "impl/system_network_proxy_settings_watcher.h"

#include "impl/options_dialog_texts.h"

#include "built_in_hosts.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace options_dialog_impl {

namespace {

// Nothing is sent to these: they only pick the proxy the system would use
// for the service's own web site, once per scheme.
QString systemProxyProbeUrl(const char* scheme)
{
    return QLatin1String(scheme) + QLatin1String("://") + BuiltInHosts::websiteHost +
           QLatin1Char('/');
}

} // namespace

// An empty query selects Qt's own lookup. m_query has to be set before the body runs, since the
// first reading already calls it.
SystemNetworkProxySettingsWatcher::SystemNetworkProxySettingsWatcher(QObject* parent,
                                                                     SystemProxyQuery query)
    : QObject(parent)
    , m_query(query ? std::move(query)
                    : SystemProxyQuery(&QNetworkProxyFactory::systemProxyForQuery))
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kPollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &SystemNetworkProxySettingsWatcher::service);
    // So text() means something before the first tick.
    m_proxies = querySystemProxies();
}

SystemNetworkProxySettingsWatcher::~SystemNetworkProxySettingsWatcher() = default;

void SystemNetworkProxySettingsWatcher::start()
{
    // The first tick comes a full interval after this call, so until then text() reports the
    // previous reading.
    m_timer->start();
}

void SystemNetworkProxySettingsWatcher::stop()
{
    m_timer->stop();
}

bool SystemNetworkProxySettingsWatcher::isPolling() const
{
    return m_timer->isActive();
}

QString SystemNetworkProxySettingsWatcher::text() const
{
    const QNetworkProxy& http = m_proxies.http;
    const QNetworkProxy& https = m_proxies.https;
    // Tested before equality, as two NoProxy entries are equal too and would otherwise read as
    // "same for" both.
    if (http.type() == QNetworkProxy::NoProxy && https.type() == QNetworkProxy::NoProxy)
        return OptionsDialogTexts::noProxy();
    // Equality covers more than host and port, for example type and user, so two proxies printed
    // alike can still be listed separately.
    if (http == https)
        return proxyText(http) + QLatin1String(" - ") + OptionsDialogTexts::sameForHttpAndHttps();
    return QLatin1String("HTTP: ") + proxyText(http) + QLatin1String(", HTTPS: ") +
           proxyText(https);
}

QString SystemNetworkProxySettingsWatcher::proxyText(const QNetworkProxy& proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return OptionsDialogTexts::noProxy();
    return proxy.hostName() + QLatin1Char(':') + QString::number(proxy.port());
}

void SystemNetworkProxySettingsWatcher::service()
{
    SystemProxies proxies = querySystemProxies();
    if (proxies.http == m_proxies.http && proxies.https == m_proxies.https)
        return;
    // Stored before the signal so that a slot calling text() gets the new proxies.
    m_proxies = std::move(proxies);
    emit changed();
}

SystemNetworkProxySettingsWatcher::SystemProxies
SystemNetworkProxySettingsWatcher::querySystemProxies() const
{
    return {querySystemProxy(systemProxyProbeUrl("http")),
            querySystemProxy(systemProxyProbeUrl("https"))};
}

QNetworkProxy SystemNetworkProxySettingsWatcher::querySystemProxy(const QString& url) const
{
    const QList<QNetworkProxy> answer =
        m_query(QNetworkProxyQuery(QUrl(url), QNetworkProxyQuery::UrlRequest));
    if (answer.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // Qt lists proxies in order of preference; the later ones are dropped.
    return answer.first();
}

} // namespace options_dialog_impl
