#include "impl/http_poller.h"

#include "impl/http_channel_util.h"
#include "impl/js_stream.h"
#include "impl/network_impl.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "prime/log_text.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <limits>

namespace network_core_impl {

HttpPoller::HttpPoller(NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_network(network)
    , m_readTimer(new QTimer(this))
{
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(0);
    connect(m_readTimer, &QTimer::timeout, this, &HttpPoller::onReadyRead);
    // Each script block has its bound as it is read; the reply as a whole has none.
    setMaximumBodySize(std::numeric_limits<qint64>::max());
}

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
    m_networkReply = m_network->networkAccessManager()->get(request);
    m_networkReply->setReadBufferSize(JsStream::replyBufferBytes);
    // Read before the handler looks at the body's size, so it never sees more than a piece.
    connect(m_networkReply, &QNetworkReply::readyRead, this, &HttpPoller::onReadyRead);
    startAndDeleteLater(m_networkReply, timeoutMillis);
    connect(this, &NetworkReplyHandler::finished, this, &HttpPoller::onFinished);
    setTimeoutSuspended(m_readingPaused);
}

void HttpPoller::setReadingPaused(bool paused)
{
    if (m_readingPaused == paused)
        return;
    m_readingPaused = paused;
    setTimeoutSuspended(paused);
    if (!paused)
        m_readTimer->start();
}

bool HttpPoller::hasUnreadBytes() const
{
    return m_networkReply && m_networkReply->bytesAvailable() > 0;
}

bool HttpPoller::canRead() const
{
    return !m_readingPaused && hasUnreadBytes() && !m_networkReply->isFinished();
}

void HttpPoller::onReadyRead()
{
    // One bounded read per turn of the loop, as the stream reads: the
    // receiver can pause between reads.
    if (!canRead())
        return;
    read(m_networkReply->read(JsStream::maxReadBytes));
    if (canRead())
        m_readTimer->start();
}

void HttpPoller::read(const QByteArray& bytes)
{
    m_scriptBlockReader.append(m_decoder.decode(bytes));
    QList<QString> commands;
    m_scriptBlockReader.takeJavaScriptCommands(commands);
    if (!commands.isEmpty())
        handOn(commands);
}

void HttpPoller::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    m_readTimer->stop();
    if (error != QNetworkReply::NoError)
        return;
    // The rest of the body; a block the reply ends inside of is dropped.
    read(data);
    // A poll that brought no command still says the server is there.
    if (!m_handedOn)
        emit jsCommands({});
}

void HttpPoller::handOn(const QList<QString>& jsCommands)
{
    QM_DEBUG_LINE(HttpChannelUtil::receivedCommandsLine(jsCommands));
    QStringList kept;
    if (!m_complete) {
        for (qsizetype i = 0; i < jsCommands.size(); ++i) {
            if (!jsCommands[i].startsWith(QLatin1String("top.pollComplete("))) {
                kept.append(jsCommands[i]);
                continue;
            }
            m_complete = true;
            if (i + 1 < jsCommands.size()) {
                qCritical().noquote() << "The jsCommand encountered after \"top.pollComplete(\":"
                                      << jsCommands[i + 1] + ".";
            }
            break;
        }
    } else if (!jsCommands.isEmpty()) {
        qCritical().noquote() << "The jsCommand encountered after \"top.pollComplete(\":"
                              << jsCommands.first() + ".";
    }
    if (kept.isEmpty())
        return;
    m_handedOn = true;
    emit this->jsCommands(kept);
}

} // namespace network_core_impl

#include "moc_http_poller.cpp"
