#include "impl/http_poller.h"

#include "impl/http_channel_util.h"
#include "impl/network_impl.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QUrl>

namespace network_core_impl {

HttpPoller::HttpPoller(NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_network(network)
{}

void HttpPoller::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = m_network->requestTemplates().pollRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready";
        deleteLater();
        return;
    }
    QUrl url = request.url();
    m_network->connectionQuery(true).applyTo(url);
    request.setUrl(url);
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    startAndDeleteLater(m_network->networkAccessManager()->get(request), timeoutMillis);
    connect(this, &NetworkReplyHandler::finished, this, &HttpPoller::onFinished);
}

void HttpPoller::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError)
        return;
    QString text = QString::fromUtf8(data);
    QList<QString> commands;
    // A block the reply ends inside of is dropped with the rest of the text.
    HttpChannelUtil::takeJavaScriptCommands(text, commands);
    onJsCommands(commands);
}

void HttpPoller::onJsCommands(const QList<QString>& jsCommands)
{
    qDebug().noquote() << "Received: jsCommands=" + jsCommands.join(QStringLiteral(", "));
    QStringList kept;
    for (qsizetype i = 0; i < jsCommands.size(); ++i) {
        if (!jsCommands[i].startsWith(QLatin1String("top.pollComplete("))) {
            kept.append(jsCommands[i]);
            continue;
        }
        if (i + 1 < jsCommands.size()) {
            qCritical().noquote() << "The jsCommand encountered after \"top.pollComplete(\":"
                                  << jsCommands[i + 1] + ".";
        }
        break;
    }
    emit this->jsCommands(kept);
}

} // namespace network_core_impl

#include "moc_http_poller.cpp"
