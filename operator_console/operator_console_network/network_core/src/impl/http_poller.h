#pragma once

#include "impl/script_block_reader.h"
#include "impl/utf8_stream_decoder.h"
#include "network_reply_handler.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;

namespace network_core_impl {

class NetworkImpl;

// One poll request: fetches the server's pending script commands up to the
// end marker "top.pollComplete(", hands them on and deletes itself. The reply
// is read as it comes, a bounded piece per turn of the loop, like the stream:
// the bound holds for each script block, not for the whole reply, so a server
// that kept much for the console is read out whole and never held whole.
class HttpPoller : public NetworkReplyHandler
{
    Q_OBJECT

public:
    static constexpr qint64 timeoutMillis = 15000;

    HttpPoller(NetworkImpl* network, QObject* parent);

    // Without a selected chat server nothing is sent and the poller goes later.
    void sendHttpRequestAndDeleteLater();
    // While paused, nothing more is read and the quiet is no time-out; the
    // bytes wait in the reply and the server's connection.
    void setReadingPaused(bool paused);
    // Bytes of the reply that have arrived and are not read yet.
    bool hasUnreadBytes() const;

signals:
    // The commands of each piece as it is read; a successful poll that
    // brought none says so once, with an empty list: a sign of life.
    void jsCommands(const QStringList& jsCommands);

private slots:
    void onReadyRead();
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    bool canRead() const;
    void read(const QByteArray& bytes);
    void handOn(const QList<QString>& jsCommands);

    NetworkImpl* m_network;
    QPointer<QNetworkReply> m_networkReply;
    // The next read, in a later turn of the loop.
    QTimer* m_readTimer;
    bool m_readingPaused = false;
    // The end marker has come: whatever follows is not the poll's.
    bool m_complete = false;
    bool m_handedOn = false;
    Utf8StreamDecoder m_decoder;
    ScriptBlockReader m_scriptBlockReader;
};

} // namespace network_core_impl
