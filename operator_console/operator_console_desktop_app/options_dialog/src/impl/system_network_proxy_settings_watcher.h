#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkProxyQuery;
class QTimer;

namespace options_dialog_impl {

// Which proxies the operating system gives for plain and for secure web
// requests, asked at construction and again every 5 s while started, so the
// proxy page can say what "system settings" means right now.
class SystemNetworkProxySettingsWatcher : public QObject
{
    Q_OBJECT

public:
    // Answers one question as the system would; the default is Qt's system
    // proxy factory.
    using SystemProxyQuery = std::function<QList<QNetworkProxy>(const QNetworkProxyQuery&)>;

    static constexpr int kPollIntervalMs = 5000;

    explicit SystemNetworkProxySettingsWatcher(QObject* parent, SystemProxyQuery query = {});
    ~SystemNetworkProxySettingsWatcher() override;

    void start();
    void stop();
    bool isPolling() const;

    // "No Proxy", "host:port - same for HTTP and HTTPS" or "HTTP: ..., HTTPS: ...".
    QString text() const;
    static QString proxyText(const QNetworkProxy& proxy);

signals:
    void changed();

private slots:
    void service();

private:
    struct SystemProxies
    {
        QNetworkProxy http;
        QNetworkProxy https;
    };

    SystemProxies querySystemProxies() const;
    QNetworkProxy querySystemProxy(const QString& url) const;

    SystemProxyQuery m_query;
    SystemProxies m_proxies;
    QTimer* m_timer;
};

} // namespace options_dialog_impl
