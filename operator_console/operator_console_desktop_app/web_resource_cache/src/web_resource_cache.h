#pragma once

#include <QByteArray>
#include <QObject>
#include <QObjectList>
#include <QUrl>

class QNetworkAccessManager;

// Downloads web resources once per URL and keeps their bytes in memory for
// the cache's life. Asking gives the bytes when they are there, else empty
// bytes and, once the download ends, webResourceLoaded naming every object
// that asked meanwhile. A failed download is remembered as empty bytes. Only
// http and https are fetched: anything else fails at once. GUI thread only.
class WebResourceCache : public QObject
{
    Q_OBJECT

public:
    // Bodies above this many bytes are abandoned and count as failed.
    static constexpr qint64 maxResourceBytes = 20 * 1024 * 1024;

    static WebResourceCache* create(QNetworkAccessManager* networkAccessManager, QObject* parent);

    virtual QByteArray webResource(const QUrl& resourceUrl, QObject* resourceNeedy) = 0;

signals:
    // Empty data after a failed download; the needy objects in the order they
    // first asked, without those destroyed meanwhile.
    void webResourceLoaded(QUrl resourceUrl, QByteArray resourceData, QObjectList resourceNeedies);

protected:
    explicit WebResourceCache(QObject* parent);
};
