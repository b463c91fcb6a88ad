/*
 * Sends one text of commands to the chat server as a single HTTP request, built from the network's
 * command template and connection query. The text's length and the login flag choose between GET
 * and POST, and the base class then takes over the reply.
 */
#include "impl/http_command_sender.h"

#include "impl/network_impl.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QUrl>

namespace network_core_impl {

HttpCommandSender::HttpCommandSender(const QString& commands, NetworkImpl* network, QObject* parent,
                                     bool holdsLoginCommand)
    : NetworkReplyHandler(parent)
    , m_commands(commands)
    , m_network(network)
    , m_holdsLoginCommand(holdsLoginCommand)
{}

void HttpCommandSender::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = m_network->requestTemplates().commandRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        // On this path no reply is started and finished is not emitted from here.
        deleteLater();
        return;
    }
    UrlQueryBuilder query = m_network->connectionQuery(true);
    query.add(QStringLiteral("commands"), m_commands);
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    QNetworkReply* reply = nullptr;
    // The length is counted before URL encoding: 2047 units still go in the URL, 2048 go in the
    // body.
    if (m_commands.size() < postFromLength && !m_holdsLoginCommand) {
        QUrl url = request.url();
        query.applyTo(url);
        request.setUrl(url);
        reply = m_network->networkAccessManager()->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_network->networkAccessManager()->post(request, query.toEncoded());
    }
    startAndDeleteLater(reply, timeoutMillis);
}

} // namespace network_core_impl
