#pragma once

#include "impl/script_block_reader.h"
#include "impl/utf8_stream_decoder.h"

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

class HttpCommandSender;
class NetworkImpl;

// One long-lived streaming GET of the chat server's stream URL. Cuts the
// growing reply into script commands, answers each ping at once with "ack(N)",
// and fails when no ping comes in time: 10 s for the first, 75 s for each next,
// also when the server has ended the reply normally before.
// Never reused: every reconnection is a new stream.
class JsStream : public QObject
{
    Q_OBJECT

public:
    static constexpr int firstPingTimeoutMillis = 10000;
    static constexpr int pingTimeoutMillis = 75000;
    // Pings beyond this many unanswered acknowledgements still count as signs of
    // life but are not acknowledged: a flood of pings costs no request each.
    static constexpr int maxAcknowledgementsInFlight = 4;

    // The ping time runs from here, not from the request.
    JsStream(NetworkImpl* network, QObject* parent);
    ~JsStream() override;

    // Bytes taken from the reply per read (one read per turn of the loop: about
    // a hundred frames, well under a millisecond), and the reply's own buffer:
    // while reading is paused the reply stops taking bytes from the server.
    static constexpr qint64 maxReadBytes = 16 * 1024;
    static constexpr qint64 replyBufferBytes = 256 * 1024;

    // Once per instance; without a selected chat server no request is made.
    void sendRequest();
    // While paused, nothing more is read; the bytes wait in the reply and the
    // server's connection.
    void setReadingPaused(bool paused);
    // Bytes of the reply that have arrived and are not read yet.
    bool hasUnreadBytes() const;

signals:
    // Pings removed; only when at least one command remains.
    void jsCommands(const QStringList& jsCommands);
    // The answers to the ping acknowledgements, relayed unchanged.
    void httpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void pingFromServer();
    // After every command that arrived before the break has gone out.
    void failed(JsStream* sender);

private slots:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();
    void onPingTimeout();

private:
    bool canRead() const;
    void readOnce();
    // Once a broken reply has nothing left to read.
    void failOnceReadToTheBreak();
    void onJsCommands(const QList<QString>& jsCommands);
    void acknowledgePing(qint64 pingId);

    NetworkImpl* m_network;
    QPointer<QNetworkReply> m_networkReply;
    ClockTimer* m_pingTimer;
    // The next read, in a later turn of the loop.
    QTimer* m_readTimer;
    QList<QPointer<HttpCommandSender>> m_acknowledgements;
    bool m_acknowledgementSkipLogged = false;
    bool m_readingPaused = false;
    // The reply ended with an error; the stream fails once it is read out.
    bool m_broken = false;
    // One decoder for the whole reply: a character may be split between reads.
    Utf8StreamDecoder m_decoder;
    ScriptBlockReader m_scriptBlockReader;
};

} // namespace network_core_impl
