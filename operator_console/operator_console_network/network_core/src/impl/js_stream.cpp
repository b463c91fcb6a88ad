#include "impl/js_stream.h"

#include "impl/http_channel_util.h"
#include "impl/http_command_sender.h"
#include "impl/network_impl.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "network_log_util.h"
#include "prime/log_text.h"
#include "time/clock_timer.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace network_core_impl {

JsStream::JsStream(NetworkImpl* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_pingTimer(new ClockTimer(this))
    , m_readTimer(new QTimer(this))
{
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(0);
    connect(m_readTimer, &QTimer::timeout, this, &JsStream::onNetworkReplyReadyRead);
    m_pingTimer->setSingleShot(true);
    m_pingTimer->setInterval(firstPingTimeoutMillis);
    connect(m_pingTimer, &QTimer::timeout, this, &JsStream::onPingTimeout);
    m_pingTimer->start();
    qInfo() << "JsStream created.";
}

JsStream::~JsStream()
{
    qInfo() << "JsStream destroyed.";
    if (m_networkReply) {
        // Deleting an open reply aborts it; its last signals must not reach us.
        m_networkReply->disconnect(this);
        delete m_networkReply;
    }
}

void JsStream::sendRequest()
{
    if (m_networkReply) {
        qCritical() << "You can call JsStream::sendRequest() only once per JsStream instance";
        return;
    }
    QNetworkRequest request = m_network->requestTemplates().jsStreamRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        return;
    }
    QUrl url = request.url();
    m_network->connectionQuery(false).applyTo(url);
    request.setUrl(url);
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    m_networkReply = m_network->networkAccessManager()->get(request);
    m_networkReply->setReadBufferSize(replyBufferBytes);
    connect(m_networkReply, &QNetworkReply::readyRead, this, &JsStream::onNetworkReplyReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this, &JsStream::onNetworkReplyFinished);
}

void JsStream::setReadingPaused(bool paused)
{
    if (m_readingPaused == paused)
        return;
    m_readingPaused = paused;
    // What arrived meanwhile brings no new readyRead; read it from the loop,
    // outside the caller's handling.
    if (!paused)
        m_readTimer->start();
}

void JsStream::onNetworkReplyReadyRead()
{
    // One bounded read per turn of the loop: the receiver can pause the stream
    // between reads, and a flood of bytes cannot hold the loop for long.
    if (canRead())
        readOnce();
    if (canRead())
        m_readTimer->start();
    else
        failOnceReadToTheBreak();
}

bool JsStream::hasUnreadBytes() const
{
    return m_networkReply && m_networkReply->bytesAvailable() > 0;
}

bool JsStream::canRead() const
{
    return !m_readingPaused && hasUnreadBytes();
}

void JsStream::readOnce()
{
    const QString text = m_decoder.decode(m_networkReply->read(maxReadBytes));
    m_scriptBlockReader.append(text);
    QList<QString> commands;
    m_scriptBlockReader.takeJavaScriptCommands(commands);
    if (!commands.isEmpty())
        onJsCommands(commands);
}

void JsStream::onNetworkReplyFinished()
{
    if (!m_networkReply)
        return;
    // A stream the server closed normally fails when its next ping is due.
    if (m_networkReply->error() == QNetworkReply::NoError)
        return;
    // What came before the break is still the server's word: it goes on first,
    // read as ever (bounded, and not while paused), and the stream fails after.
    m_broken = true;
    if (canRead())
        m_readTimer->start();
    else
        failOnceReadToTheBreak();
}

void JsStream::failOnceReadToTheBreak()
{
    if (!m_broken || !m_networkReply || m_networkReply->bytesAvailable() > 0)
        return;
    m_broken = false;
    qCritical().noquote() << NetworkLogUtil::toString(m_networkReply);
    emit failed(this);
}

void JsStream::onPingTimeout()
{
    if (!m_networkReply)
        return;
    // The console is behind, not the server: its pings wait among the bytes
    // not read yet, and the time runs again once they are.
    if (m_readingPaused || (hasUnreadBytes() && !m_networkReply->isFinished())) {
        m_pingTimer->start();
        return;
    }
    if (!m_networkReply->isFinished()) {
        m_networkReply->abort();
        return;
    }
    // A reply that ended with an error has failed already. One the server closed
    // normally brings no more pings either: without this the channel would wait
    // for its stream's state to run out, minutes without the server's events.
    if (m_networkReply->error() == QNetworkReply::NoError) {
        qCritical().noquote() << "The stream ended without its next ping:"
                              << NetworkLogUtil::describe(m_networkReply);
        emit failed(this);
    }
}

void JsStream::onJsCommands(const QList<QString>& jsCommands)
{
    QM_DEBUG_LINE(HttpChannelUtil::receivedCommandsLine(jsCommands));
    QStringList kept;
    for (const QString& jsCommand : jsCommands) {
        if (!jsCommand.startsWith(QLatin1String("top.ping("))) {
            kept.append(jsCommand);
            continue;
        }
        qint64 pingId = 0;
        if (!HttpChannelUtil::extractPingId(jsCommand, &pingId)) {
            qCritical().noquote() << "Error happen while ChannelUtil::ExtractPingId(" + jsCommand +
                                         ", &ackId)";
            continue;
        }
        acknowledgePing(pingId);
        m_pingTimer->setInterval(pingTimeoutMillis);
        m_pingTimer->start();
        emit pingFromServer();
    }
    if (!kept.isEmpty())
        emit this->jsCommands(kept);
}

void JsStream::acknowledgePing(qint64 pingId)
{
    m_acknowledgements.removeAll(nullptr);
    if (m_acknowledgements.size() >= maxAcknowledgementsInFlight) {
        if (!m_acknowledgementSkipLogged) {
            qWarning().noquote() << "Ping not acknowledged: " +
                                        QString::number(maxAcknowledgementsInFlight) +
                                        " acknowledgements still unanswered.";
            m_acknowledgementSkipLogged = true;
        }
        return;
    }
    auto* sender = new HttpCommandSender(
        QStringLiteral("ack(") + QString::number(pingId) + QLatin1Char(')'), m_network, this);
    connect(sender, &NetworkReplyHandler::finished, this, &JsStream::httpCommandSenderFinished);
    m_acknowledgements.append(sender);
    sender->sendHttpRequestAndDeleteLater();
}

} // namespace network_core_impl

#include "moc_js_stream.cpp"
