#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class ClockTimer;
class QTimer;

namespace network_core_impl {

class HttpChannelStateMachine;
class HttpCommandSender;
class HttpPoller;
class JsStream;
class NetworkImpl;

// All traffic of one connection to the selected chat server: the script stream
// and the polls bring the server's script commands, command requests carry the
// console's units. The channel state machine decides which are in use; the
// channel reacts to each transition and moves the machine when the stream
// proves alive, fails or must be reopened, or when polls stop being answered.
class HttpChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMillis = 2000;
    static constexpr int failureTimeoutMillis = 10000;

    explicit HttpChannel(NetworkImpl* network);
    ~HttpChannel() override;

    // To Idle unless there, then to StreamStart: a fresh stream.
    void start();
    void stop();
    // One command request with these unit strings, in any channel state. A batch
    // that holds the login command goes as a form POST. Returns the request,
    // which goes by itself after its answer; null when nothing was sent.
    HttpCommandSender* send(const QList<QString>& networkUnitStrings,
                            bool holdsLoginCommand = false);
    void send(const QString& networkUnitString);

    // While paused the stream reads nothing and no new poll goes out; the
    // channel does not count the quiet as a failure.
    void setReadingPaused(bool paused);
    bool isReadingPaused() const { return m_readingPaused; }
    // The server's words have arrived and wait unread: reading is paused, or
    // the stream or a poll has bytes it has not read yet.
    bool hasUnreadInput() const;

    HttpChannelStateMachine* stateMachine() const { return m_stateMachine; }

signals:
    // From the stream or a poll, pings and the poll's end marker removed; a poll
    // without commands gives an empty list.
    void jsCommands(const QStringList& jsCommands);

private slots:
    void poll();
    void onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onJsStreamPingFromServer();
    void onJsCommands(const QStringList& jsCommands);
    void onJsStreamFailed(network_core_impl::JsStream* sender);
    void onHttpChannelStateTransited();
    void onFailureTimerTimeout();

private:
    void startJsStream();
    void deleteJsStream();
    // Polls still out when the channel stops or fails belong to a session that
    // is over; their answers must not reach the next one.
    void abandonPollers();

    NetworkImpl* m_network;
    HttpChannelStateMachine* m_stateMachine;
    QPointer<JsStream> m_jsStream;
    QList<QPointer<HttpPoller>> m_pollers;
    QTimer* m_pollTimer;
    ClockTimer* m_failureTimer;
    bool m_readingPaused = false;
};

} // namespace network_core_impl
