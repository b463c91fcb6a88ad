#pragma once

#include "fake_chat_server_connection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class ChatWebConfig;
class QTcpServer;

namespace chat_service_sim {

// A data frame the console sent, as the fake decoded it from a command request.
struct ReceivedFrame
{
    qint64 dataFrameId = 0;
    // The transaction id, the second field of the network string.
    qint64 transactionId = 0;
    QString networkString;
    // The command name: the network string up to its first space.
    QString command;
    bool viaPost = false;
    bool isSecure = false;
    QString connectionId;
    // The console sent this frame before: acknowledged again, not handled again.
    bool isRepeat = false;
};

// A file the console uploaded, as the server stored it.
struct ReceivedUpload
{
    // The two path segments after "/file-transfer/upload/": the console's and the room's.
    QString consolePath;
    QString roomPath;
    QString fileTransferId;
    QString connectionId;
    QString nickName;
    QString fileName;
    qint64 size = 0;
    // Where the server serves the stored file.
    QUrl downloadUrl;
};

// A chat server on 127.0.0.1 that speaks the console's wire format: the script
// stream, polls and command requests of one account, over HTTP and, when given
// a certificate, HTTPS. It decodes what the console sends with the project's
// own format, acknowledges each data frame, answers pings' acknowledgements,
// and lets a test (or the demo) say which script commands and frames go out.
// Everything a server sends goes to the open streams, or waits for the next
// poll when no stream is open.
class FakeChatServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeChatServer(const QString& accountName, QObject* parent = nullptr);
    ~FakeChatServer() override;

    // Listens on free ports: plain HTTP always, HTTPS when `tls` holds a local
    // certificate and key. False (with a warning) when a port cannot be opened.
    // Ports given (those of an earlier run) are taken when free.
    bool listen(const QSslConfiguration& tls = QSslConfiguration(), quint16 httpPort = 0,
                quint16 httpsPort = 0);
    quint16 httpPort() const;
    quint16 httpsPort() const;
    // This server as the dispatchers would describe it: the http pair on the
    // plain port, the https pair on the TLS port (or plain again without TLS).
    ChatWebConfig chatWebConfig(const QString& chatWebId = QStringLiteral("fake-chat-web"),
                                int metric = 1, int lbf = 1) const;

    // --- What goes out.
    // Writes "top.ping(id)" into each open stream.
    void sendPing(qint64 pingId);
    // A ping with the next id into each open stream, as a server does every
    // 30 s (the timer runs once listening; tests call it): the console gives
    // up a stream that brings no ping for 75 s.
    void pingStreams();
    static constexpr int pingIntervalMillis = 30000;
    // One "<script>code</script>" block.
    void sendScript(const QString& code);
    // The server frame ids continue after `id`: servers of one service keep
    // them apart, as the console drops a frame whose id it has seen.
    void setLastFrameId(qint64 id) { m_lastServerFrameId = id; }
    // A data frame with the next server frame id; returns the id.
    qint64 sendFrame(const QString& networkString, bool isSynchronized = false);
    // A server event as a data frame: the name, the next transaction id and
    // the argument string. Returns the frame id.
    qint64 sendEvent(const QString& name, const QString& argsString = QString());
    // A frame with an id of the test's choice, e.g. to send one twice.
    void sendFrameWithId(qint64 dataFrameId, const QString& networkString,
                         bool isSynchronized = false);
    // Sends every frame the console has not acknowledged within 10 s of its
    // last send once more, as a server does (the timer runs once listening;
    // tests step the clock and call it). A frame is given up after its fifth send.
    void resendUnacknowledgedFrames();
    static constexpr int resendIntervalMillis = 10000;
    static constexpr int maxFrameSends = 5;
    // Text as it is, e.g. a block cut short.
    void sendRaw(const QString& text);
    void closeStreams();
    void abortStreams();
    // The next data frame breaks off halfway through its block and the open
    // streams are cut there, as a dropped connection does; the frame then
    // waits for the next poll or stream. streamsBroken() tells when.
    void setBreakingNextFrame(bool on) { m_breakNextFrame = on; }

    // --- How it behaves.
    // A ping right after a stream opens (on by default).
    void setPingOnStreamOpen(bool on) { m_pingOnStreamOpen = on; }
    // Writes of at most this many bytes into a stream; 0 writes each text whole.
    void setStreamWriteSize(int bytes) { m_streamWriteSize = bytes; }
    // Command, poll or stream requests are read and never answered.
    void setCommandsSilent(bool on) { m_commandsSilent = on; }
    void setPollsSilent(bool on) { m_pollsSilent = on; }
    // Poll replies end with "top.pollComplete()" (on by default).
    void setPollEndMarker(bool on) { m_pollEndMarker = on; }
    void setStreamsSilent(bool on) { m_streamsSilent = on; }
    // As a server that is down: every open connection is cut, and each new one
    // is cut as soon as it is accepted, before a request is read.
    void setRefusingConnections(bool on);
    // Each received data frame is acknowledged (on by default).
    void setAutoAcknowledge(bool on) { m_autoAcknowledge = on; }
    // The next command request is answered with a GIF two pixels wide: "open a new stream".
    void requestStreamReconnect() { m_streamReconnectRequested = true; }
    // What a stream of a connection without a session says after its first
    // ping: "top.sessionRequired(false)", "(true)", or nothing (the default).
    enum class SessionRequest
    {
        None,
        Plain,
        Secure,
    };
    void setSessionRequest(SessionRequest request) { m_sessionRequest = request; }
    // A poll of a connection without a session says so too, once per
    // connection: a service started again reaches a console that polls.
    void setSessionRequestOnPolls(bool on) { m_sessionRequestOnPolls = on; }
    // Answers the login command with "StartOperatorConsoleStateLoadingEvent"
    // and gives its connection a session (on by default).
    void setAnswerLogin(bool on) { m_answerLogin = on; }
    // The argument string of that answer (none by default).
    void setLoginEventArgs(const QString& argsString) { m_loginEventArgs = argsString; }
    // Once set, a login is answered only when it names this server's account
    // and this operator login (case aside) with exactly this password; any
    // other gets "OperatorLoginError" and no session. Unset: any login passes.
    void setOperatorCredentials(const QString& operatorLogin, const QString& password)
    {
        m_operatorLogin = operatorLogin;
        m_operatorPassword = password;
    }
    // --- Files the console uploads and the server serves.
    // Uploads and offered files are kept under `folder` (made private);
    // without a folder the server knows no upload path. False when the
    // folder cannot be made.
    bool setFileFolder(const QString& folder);
    // An upload's body: the largest file the console sends and room for the form.
    static constexpr qint64 maxUploadBodyBytes = 100 * 1024 * 1024 + 64 * 1024;
    // Takes each stored upload: true when its room takes the file (the
    // handler sends the file message), false answers "404 Not Found".
    void setUploadHandler(std::function<bool(const ReceivedUpload&)> handler)
    {
        m_uploadHandler = std::move(handler);
    }
    // Serves `bytes` as a download (a visitor's file, say) and gives its address.
    QUrl offerFile(const QString& fileName, const QByteArray& bytes);
    // What goes wrong with the next upload that starts: it is answered
    // "500 Internal Server Error" once received, it stalls halfway (reading
    // stops until endStalledUploads() or the stall time-out), or its
    // connection is cut halfway. Faults queued apart hit uploads apart.
    enum class UploadFault
    {
        Fail,
        Stall,
        Cut,
    };
    void queueUploadFault(UploadFault fault) { m_uploadFaults.append(fault); }
    // Uploads, those running too, are read at most this fast (0: as fast as they come).
    void setUploadBytesPerSecond(qint64 bytesPerSecond);
    // Answers every stalled upload "408 Request Timeout", as the service does
    // when an upload brings nothing for a while.
    void endStalledUploads();
    // Ends the uploads that brought nothing for uploadStallTimeoutMillis (the
    // timer runs once listening; tests step the clock and call it).
    void expireStalledUploads();
    static constexpr int uploadStallTimeoutMillis = 60000;
    int stalledUploadCount() const;

    // Called for every data frame of the console, after it was recorded.
    void setFrameHandler(std::function<void(const ReceivedFrame&)> handler)
    {
        m_frameHandler = std::move(handler);
    }

    // --- What came in: the newest `maxKeptRecords` of each kind.
    static constexpr qsizetype maxKeptRecords = 10000;
    QList<FakeChatServerRequest> requests() const { return m_requests; }
    QList<FakeChatServerRequest> requestsTo(const QByteArray& kind) const;
    QList<qint64> pingAcknowledgements() const { return m_pingAcknowledgements; }
    QList<ReceivedFrame> receivedFrames() const { return m_receivedFrames; }
    QList<qint64> receivedAcknowledgements() const { return m_receivedAcknowledgements; }
    // Unit strings that did not decode.
    QList<QString> malformedUnits() const { return m_malformedUnits; }
    int openStreamCount() const;
    // Connections that logged in, by connection id.
    QList<QString> sessions() const { return m_sessions; }

    // The path of a request kind ("jsstream", "poll", "command", "check").
    QByteArray pathOf(const QByteArray& kind) const;

    // The script block of a unit string, as the server writes it.
    static QString frameScript(const QString& networkUnitString);
    // The network strings of the data frames in a poll or stream reply, read
    // as the console reads them; acknowledgements are left out.
    static QStringList dataFramesIn(QString replyBody);
    // The form body of a command request that carries one new data frame, as
    // the console posts it.
    static QByteArray commandRequestBody(const QString& networkString);

signals:
    void requestReceived(const chat_service_sim::FakeChatServerRequest& request);
    void frameReceived(const chat_service_sim::ReceivedFrame& frame);
    void pingAcknowledged(qint64 pingId);
    void acknowledgementReceived(qint64 dataFrameId);
    // A login was answered with the account's state (not a refusal).
    void loginAccepted(const chat_service_sim::ReceivedFrame& frame);
    // A unit string of the console that does not read back as itself.
    void malformedUnitReceived(const QString& unitString);
    // Any other break of the protocol: an unknown path, a connection cut for a
    // malformed or oversized request.
    void protocolDeviation(const QString& description);
    // The streams were cut in the middle of this frame (breakNextFrame()).
    void streamsBroken(qint64 dataFrameId);
    // An upload was stored and taken by the handler.
    void uploadReceived(const chat_service_sim::ReceivedUpload& upload);
    // An upload stopped halfway on purpose, or was cut there.
    void uploadStalled();
    void uploadCut();

private:
    void onPendingConnections(QTcpServer* server, bool isSecure);
    void onRequest(FakeChatServerConnection* connection, const FakeChatServerRequest& request);
    void onCommandRequest(FakeChatServerConnection* connection,
                          const FakeChatServerRequest& request);
    void onPollRequest(FakeChatServerConnection* connection, const FakeChatServerRequest& request);
    void onStreamRequest(FakeChatServerConnection* connection,
                         const FakeChatServerRequest& request);
    void answerLogin(const ReceivedFrame& frame);
    bool isLoginAllowed(const ReceivedFrame& frame) const;
    void handleUnit(const QString& encodedUnit, const FakeChatServerRequest& request);
    void deliver(const QString& block);
    // The blocks waiting for the next poll or stream, joined; none wait after.
    QString takePendingBlocks();
    void writeToStream(FakeChatServerConnection* connection, const QByteArray& text);
    void onRequestHead(FakeChatServerConnection* connection, const FakeChatServerRequest& head);
    void onUploadProgress(FakeChatServerConnection* connection, qint64 received, qint64 total);
    void onUploadRequest(FakeChatServerConnection* connection,
                         const FakeChatServerRequest& request);
    void onDownloadRequest(FakeChatServerConnection* connection,
                           const FakeChatServerRequest& request);
    void forgetUpload(FakeChatServerConnection* connection);
    // Answers the uploads stalled at or before that time "408 Request Timeout".
    void endStalledUploadsSince(qint64 latestStallMillis);
    bool isUploadPath(const QByteArray& path) const;
    // Keeps `source`'s bytes [from, to) as a download named `fileName`; its
    // token, or an empty text when it cannot be stored.
    QString storeFile(const QString& fileName, const QString& source, qint64 from, qint64 to);
    QUrl downloadUrl(const QString& token) const;
    QString newIncomingPath() const;

    QString m_accountName;
    QTcpServer* m_httpServer = nullptr;
    QTcpServer* m_httpsServer = nullptr;
    QList<QPointer<FakeChatServerConnection>> m_streams;
    QList<QString> m_pendingBlocks;
    // The same blocks, for a quick look-up when frames are sent again.
    QSet<QString> m_pendingBlockSet;
    qint64 m_lastServerFrameId = 1000;
    qint64 m_lastPingId = 0;

    bool m_pingOnStreamOpen = true;
    int m_streamWriteSize = 0;
    bool m_commandsSilent = false;
    bool m_pollsSilent = false;
    bool m_pollEndMarker = true;
    bool m_streamsSilent = false;
    bool m_refusingConnections = false;
    bool m_autoAcknowledge = true;
    bool m_streamReconnectRequested = false;
    bool m_breakNextFrame = false;
    SessionRequest m_sessionRequest = SessionRequest::None;
    bool m_sessionRequestOnPolls = false;
    bool m_answerLogin = true;
    QString m_loginEventArgs;
    QString m_operatorLogin;
    QString m_operatorPassword;
    QList<QString> m_sessions;
    // Connections told on a poll that they have no session.
    QSet<QString> m_sessionRequestedPolls;
    qint64 m_lastEventTransactionId = 0;
    std::function<void(const ReceivedFrame&)> m_frameHandler;

    QList<FakeChatServerRequest> m_requests;
    QList<qint64> m_pingAcknowledgements;
    QList<ReceivedFrame> m_receivedFrames;
    QList<qint64> m_receivedAcknowledgements;
    QList<QString> m_malformedUnits;
    // The server's frames until the console acknowledges them, by id.
    struct UnacknowledgedFrame
    {
        QString script;
        int sends = 1;
        qint64 lastSentMillis = 0;
    };
    QMap<qint64, UnacknowledgedFrame> m_unacknowledgedFrames;
    QSet<qint64> m_receivedFrameIds;

    QString m_fileFolder;
    std::function<bool(const ReceivedUpload&)> m_uploadHandler;
    QList<UploadFault> m_uploadFaults;
    qint64 m_uploadBytesPerSecond = 0;
    // An upload whose body is coming.
    struct Upload
    {
        QString incomingPath;
        std::optional<UploadFault> fault;
        // When its reading stopped on purpose; -1 while it runs.
        qint64 stalledSinceMillis = -1;
    };
    QHash<FakeChatServerConnection*, Upload> m_uploads;
    // The requests whose uploads were cut, by path and query.
    QSet<QByteArray> m_cutTargets;
    // The files served for download, by their token.
    struct OfferedFile
    {
        QString path;
        QString fileName;
    };
    QHash<QString, OfferedFile> m_offeredFiles;
};

} // namespace chat_service_sim
