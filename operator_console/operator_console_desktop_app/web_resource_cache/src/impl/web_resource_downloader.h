#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace web_resource_cache {

// One GET of one URL and the objects waiting for it.
class WebResourceDownloader : public QObject
{
    Q_OBJECT

public:
    WebResourceDownloader(const QUrl& resourceUrl, QNetworkAccessManager* networkAccessManager,
                          QObject* parent);
    // A reply still running is dropped without effect.
    ~WebResourceDownloader() override;

    const QUrl& resourceUrl() const { return m_resourceUrl; }
    // Empty until a download succeeded.
    const QByteArray& resourceData() const { return m_resourceData; }
    QList<QObject*> resourceNeedies() const { return m_resourceNeedies; }

    void addResourceNeedy(QObject* resourceNeedy);
    void start();

    // Scheme, host and path: the query may carry a token.
    static QString logText(const QUrl& url);

signals:
    void finished();

private slots:
    void onNetworkReplyFinished();
    void onResourceNeedyDestroyed(QObject* resourceNeedy);

private:
    QUrl m_resourceUrl;
    QPointer<QNetworkAccessManager> m_networkAccessManager;
    QByteArray m_resourceData;
    QList<QObject*> m_resourceNeedies;
    QPointer<QNetworkReply> m_reply;
};

} // namespace web_resource_cache
