/*
 * Keeps the link to the server running over a stream request, timed polls or both, while commands
 * leave in requests of their own. Callbacks mostly just set a state on the state machine, and
 * onHttpChannelStateTransited() then brings the stream, pollers and timers into line with it. A
 * failed stream leads to polling, a command answer can ask for a new stream, and silence while
 * polling ends in Fail. Commands received over either path leave through the one jsCommands
 * signal.
 */
#include "impl/http_channel.h"

#include "chat_web_config.h"
#include "impl/command_servlet_response.h"
#include "impl/http_channel_state_machine.h"
#include "impl/http_command_sender.h"
#include "impl/http_poller.h"
#include "impl/js_stream.h"
#include "impl/network_impl.h"
#include "impl/network_unit_string_encoder.h"

#include "time/clock_timer.h"

#include <QDebug>
#include <QTimer>

namespace network_core_impl {

HttpChannel::HttpChannel(NetworkImpl* network)
    : QObject(network)
    , m_network(network)
    , m_stateMachine(new HttpChannelStateMachine(this))
    , m_pollTimer(new QTimer(this))
    , m_failureTimer(new ClockTimer(this))
{
    m_pollTimer->setInterval(pollIntervalMillis);
    connect(m_pollTimer, &QTimer::timeout, this, &HttpChannel::poll);
    m_failureTimer->setInterval(failureTimeoutMillis);
    connect(m_failureTimer, &QTimer::timeout, this, &HttpChannel::onFailureTimerTimeout);
    // Made before the driver connects its own reaction, so the channel reacts first.
    connect(m_stateMachine, &HttpChannelStateMachine::stateTransited, this,
            &HttpChannel::onHttpChannelStateTransited);
}

HttpChannel::~HttpChannel()
{
    // The stream's last signals must not reach a channel that is going.
    if (m_jsStream)
        m_jsStream->disconnect(this);
}

void HttpChannel::start()
{
    // Going through Idle first drops the stream and pollers of an earlier run before the new
    // stream is opened.
    if (m_stateMachine->state() != HttpChannelState::Idle)
        m_stateMachine->setState(HttpChannelState::Idle);
    m_stateMachine->setState(HttpChannelState::StreamStart);
}

// Requests from send() are not cancelled, so their answers may still arrive in Idle.
void HttpChannel::stop()
{
    if (m_stateMachine->state() != HttpChannelState::Idle)
        m_stateMachine->setState(HttpChannelState::Idle);
}

// Returns null for an empty list, so a caller must check the result before using it.
HttpCommandSender* HttpChannel::send(const QList<QString>& networkUnitStrings,
                                     bool holdsLoginCommand)
{
    if (networkUnitStrings.isEmpty()) {
        qCritical() << "Nothing to send.";
        return nullptr;
    }
    QString commands;
    for (const QString& networkUnitString : networkUnitStrings) {
        // The newline stands between units and not after the last, so two units give exactly one.
        if (!commands.isEmpty())
            commands += QLatin1Char('\n');
        NetworkUnitStringEncoder::appendEncoded(networkUnitString, commands);
    }
    auto* sender = new HttpCommandSender(commands, m_network, this, holdsLoginCommand);
    // Connected before the request goes out, so that even an immediate end is noticed.
    connect(sender, &NetworkReplyHandler::finished, this,
            &HttpChannel::onHttpCommandSenderFinished);
    sender->sendHttpRequestAndDeleteLater();
    return sender;
}

void HttpChannel::send(const QString& networkUnitString)
{
    // The explicit list type selects the other overload; the bare string would call this method
    // again.
    send(QList<QString>{networkUnitString});
}

void HttpChannel::setReadingPaused(bool paused)
{
    if (m_readingPaused == paused)
        return;
    // Stored as well as passed on, because startJsStream() hands it to later streams and poll()
    // checks it.
    m_readingPaused = paused;
    if (m_jsStream)
        m_jsStream->setReadingPaused(paused);
    for (const QPointer<HttpPoller>& poller : std::as_const(m_pollers)) {
        if (poller)
            poller->setReadingPaused(paused);
    }
}

bool HttpChannel::hasUnreadInput() const
{
    // A pause counts as unread input by itself, even if no bytes are known to be waiting.
    if (m_readingPaused || (m_jsStream && m_jsStream->hasUnreadBytes()))
        return true;
    for (const QPointer<HttpPoller>& poller : m_pollers) {
        if (poller && poller->hasUnreadBytes())
            return true;
    }
    return false;
}

// Runs at each tick of the poll timer without waiting for the previous poll, so several pollers
// can be alive at once.
void HttpChannel::poll()
{
    const HttpChannelState state = m_stateMachine->state();
    if (!state.isPolling()) {
        qCritical().noquote() << "Wrong state:" << state.name();
        return;
    }
    // The console is behind, not the server: no new answers until it catches up.
    if (m_readingPaused) {
        // Each paused tick pushes the timeout back, so time spent paused is not taken for silence
        // from the server.
        m_failureTimer->start();
        return;
    }
    auto* poller = new HttpPoller(m_network, this);
    // No failure signal is connected here: polls that bring nothing simply let the failure timer
    // run on.
    connect(poller, &HttpPoller::jsCommands, this, &HttpChannel::onJsCommands);
    // A QPointer turns null when its poller is destroyed; sweeping those out keeps the list from
    // growing with every tick.
    m_pollers.removeAll(nullptr);
    m_pollers.append(poller);
    poller->sendHttpRequestAndDeleteLater();
}

// Serves the senders made in send() as well as those reported by the stream, so either kind of
// answer can trigger a reconnect.
void HttpChannel::onHttpCommandSenderFinished(const QByteArray& data,
                                              QNetworkReply::NetworkError error)
{
    // The frames of a failed request stay in the pool and go again later.
    if (error != QNetworkReply::NoError)
        return;
    const CommandServletResponse response(data);
    qDebug().noquote() << "commandServletResponse=" + response.toString();
    // Only a running channel opens a new stream: a late answer to a command sent
    // before the driver stopped the channel must not start it again.
    if (response.isJsStreamReconnectRequired() && m_stateMachine->state() != HttpChannelState::Idle)
        m_stateMachine->setState(HttpChannelState::StreamStart);
}

void HttpChannel::onJsStreamPingFromServer()
{
    // From StreamStart or StreamAndPoll a ping leads to Stream, which stops both timers. Further
    // pings in Stream cause no transition.
    if (m_stateMachine->state() != HttpChannelState::Stream)
        m_stateMachine->setState(HttpChannelState::Stream);
}

void HttpChannel::onJsCommands(const QStringList& jsCommands)
{
    // The parameter hides the signal of the same name, hence this->. The state is read only after
    // the emit, since a receiver may have stopped the channel, and the failure timer must not be
    // started then.
    emit this->jsCommands(jsCommands);
    if (m_stateMachine->state().isPolling())
        m_failureTimer->start();
}

void HttpChannel::onJsStreamFailed(JsStream* sender)
{
    // An old stream that fails late says nothing about the live channel.
    if (sender != m_jsStream) {
        qCritical() << "m_jsStream != sender";
        sender->deleteLater();
        return;
    }
    // Dropped before the state check, so the failed stream is gone even if the state turns out to
    // be wrong.
    deleteJsStream();
    const HttpChannelState state = m_stateMachine->state();
    if (!state.isStreaming()) {
        qCritical().noquote() << "Wrong state:" << state.name();
        return;
    }
    m_stateMachine->setState(HttpChannelState::Poll);
}

void HttpChannel::onHttpChannelStateTransited()
{
    const HttpChannelState state = m_stateMachine->state();
    if (state == HttpChannelState::Idle || state == HttpChannelState::Fail)
        abandonPollers();
    if (state != HttpChannelState::Idle && state != HttpChannelState::Fail &&
        m_network->selectedChatWebConfig().isNull()) {
        qCritical().noquote()
            << "BUG: ChatWebConfig is not ready yet while m_httpChannelState is " + state.name();
        // The local state still holds the value read at the top; without the return, timers or a
        // stream would be started for a state already left.
        m_stateMachine->setState(HttpChannelState::Fail);
        return;
    }
    // Starting a running timer begins its interval anew, so a move from StreamAndPoll to Poll
    // gives the server the full timeout again.
    if (state.isPolling()) {
        m_pollTimer->start();
        m_failureTimer->start();
    } else {
        m_pollTimer->stop();
        m_failureTimer->stop();
    }
    // StreamStart replaces even a live stream, Stream and StreamAndPoll keep the one they have or
    // open a missing one, and Idle, Poll and Fail drop it.
    if (state == HttpChannelState::StreamStart)
        startJsStream();
    else if (state.isStreaming() && !m_jsStream)
        startJsStream();
    else if (!state.isStreaming())
        deleteJsStream();
}

void HttpChannel::onFailureTimerTimeout()
{
    m_stateMachine->setState(HttpChannelState::Fail);
}

void HttpChannel::startJsStream()
{
    deleteJsStream();
    m_jsStream = new JsStream(m_network, this);
    // A stream opened during a pause must begin paused, as setReadingPaused() acts only on a
    // change.
    m_jsStream->setReadingPaused(m_readingPaused);
    connect(m_jsStream, &JsStream::jsCommands, this, &HttpChannel::onJsCommands);
    connect(m_jsStream, &JsStream::pingFromServer, this, &HttpChannel::onJsStreamPingFromServer);
    connect(m_jsStream, &JsStream::failed, this, &HttpChannel::onJsStreamFailed);
    connect(m_jsStream, &JsStream::httpCommandSenderFinished, this,
            &HttpChannel::onHttpCommandSenderFinished);
    // Sent last, when the pause setting and all connections are in place.
    m_jsStream->sendRequest();
}

void HttpChannel::deleteJsStream()
{
    if (!m_jsStream)
        return;
    // Its signals could still be queued in this turn of the loop; a stream that
    // is going has nothing more to say.
    m_jsStream->disconnect(this);
    // onJsStreamFailed() comes here from the stream's own signal, where a direct delete would
    // destroy an object still on the call stack.
    m_jsStream->deleteLater();
    m_jsStream = nullptr;
}

// Used for Idle and Fail only: polls under way when the channel changes between streaming and
// polling may still deliver.
void HttpChannel::abandonPollers()
{
    // A poller may be on the call stack, handing on its answer.
    for (const QPointer<HttpPoller>& poller : std::as_const(m_pollers)) {
        if (!poller)
            continue;
        poller->disconnect(this);
        poller->deleteLater();
    }
    m_pollers.clear();
}

} // namespace network_core_impl

#include "moc_http_channel.cpp"
