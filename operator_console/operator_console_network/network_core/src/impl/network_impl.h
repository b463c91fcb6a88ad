#pragma once

#include "impl/data_frame_id_ring.h"
#include "impl/data_frame_pool.h"
#include "impl/ok_unit_queue.h"
#include "network.h"
#include "undelivered_command_handler.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ChatServerNetworkEvent;
class ChatWebConfig;
class NetworkNeeds;
class NetworkProfile;
class QTimer;
class UrlQueryBuilder;

namespace network_core_impl {

class DataFrame;
class HttpChannel;
class HttpCommandSender;
class NetworkDiagnosticsImpl;
class NetworkStateMachine;
class NetworkUnit;
class RequestTemplates;

// The connection of one profile: owns every part of it and decides, on each
// change of the network state, of the channel state and of the server's
// commands, what happens next. Commands go out in data frames that the server
// acknowledges; the server's frames come in through the channel's script
// commands and leave as network events.
class NetworkImpl : public Network
{
    Q_OBJECT

public:
    static constexpr int serviceIntervalMillis = 200;
    // How long one turn of the service step may handle the server's commands
    // before it yields to the event loop, so a large read cannot freeze painting.
    static constexpr int serviceTurnBudgetMillis = 3;
    // Above this many queued server commands the channel stops reading, until
    // the queue is down to half of it; nothing is dropped. One read can bring
    // up to JsStream::maxReadBytes more.
    static constexpr qsizetype maxQueuedJsCommands = 10000;
    // A server command at least this long (a visitor's message of megabytes)
    // is read, decoded and handled in turns of its own: in one turn the three
    // froze the window for a tenth of a second.
    static constexpr qsizetype largeJsCommandChars = 256 * 1024;
    // The operator's commands kept across a reset are given up when they wait
    // longer than this, or when more than this many wait (the oldest first).
    static constexpr qint64 keptCommandMaxAgeMillis = 10 * 60 * 1000;
    static constexpr int maxKeptCommands = 1000;

    // An empty instance id draws a random one.
    NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent);
    ~NetworkImpl() override;

    LoggedNetworkAccessManager* networkAccessManager() override;
    NetworkState networkState() const override;
    HttpChannelState httpChannelState() const override;
    NetworkDiagnostics* networkDiagnostics() override;
    const QString& connectionId() const override;
    void sendCommandToServer(const QString& command, const Args& args) override;
    QNetworkRequest createFileTransferRequest() override;
    int httpChannelStateTimeoutRemainingMillis() const override;
    void setUndeliveredCommandHandler(UndeliveredCommandHandler* handler) override;

    // The requests of the selected chat server, built anew on every call so that
    // each request follows the current selection and secure flag.
    RequestTemplates requestTemplates() const;
    // The network profile's choice; null while no chat server is selected.
    virtual ChatWebConfig selectedChatWebConfig() const;
    // The items every chat-server request begins with: "connection-id" and,
    // unless for the stream, "time" in UTC milliseconds.
    UrlQueryBuilder connectionQuery(bool withTime) const;

    NetworkNeeds* needs() const { return m_needs; }
    NetworkProfile* networkProfile() const { return m_networkProfile; }
    HttpChannel* httpChannel() const { return m_httpChannel; }
    NetworkStateMachine* networkStateMachine() const { return m_networkStateMachine; }
    void setNetworkState(NetworkState::Value state);

    // Only while logged in: one command without arguments in one request at
    // once, outside the pool, never repeated.
    void sendCommandNow(const QString& command);

    qsizetype queuedJsCommandCount() const { return m_jsCommands.size(); }
    // Commands kept across a reset that wait for the next login.
    int keptCommandCount() const { return int(m_keptDataFrames.size()); }
    // Frames sent or to be sent that the server has not acknowledged yet.
    int unacknowledgedFrameCount() const { return m_dataFramePool.size(); }
    // A turn of handling waits for the loop, or a frame request for its reply.
    bool isBusy() const;

public slots:
    void connectToChatServer() override;
    void reconnectToChatServer() override;
    void disconnectFromChatServer() override;
    void logout() override;
    void forceLogout() override;

private slots:
    void onNetworkStateTransited();
    void onHttpChannelStateTransited();
    void onNetworkInterfacesChanged();
    void onJsCommands(const QStringList& jsCommands);
    void service();

private:
    // Handles queued script commands in order until the queue is empty or the
    // turn's time is spent; true when the queue was emptied.
    bool handleJsCommandsWithinBudget();
    // Pauses or resumes the channel's reading by the queue's length.
    void updateReadingPaused();
    // Acknowledgements take effect when they are read, ahead of the queued
    // events: a console that falls behind must not re-send what was delivered.
    bool applyAcknowledgement(const QString& jsCommand);
    void sendDueUnits();
    void onFrameRequestFinished(HttpCommandSender* sender, QNetworkReply::NetworkError error);
    // The request under way belongs to a channel that is gone.
    void abandonFrameRequest();
    // The pool's frames wait for the next login instead of being dropped.
    void keepUndeliveredDataFrames();
    void keepDataFrame(std::unique_ptr<DataFrame> dataFrame);
    // After the next login's state: the kept frames go again, in order, those
    // the handler still wants, unless they waited too long.
    void releaseKeptDataFrames();
    void reportUndelivered(const QList<UndeliveredCommand>& givenUp,
                           const QList<UndeliveredCommand>& roomGone);
    // Frame ids are numbered by each chat server: a frame of another one says
    // nothing about the ids seen so far.
    void claimDataFrameIdRing();

    void onJsCommand(const QString& jsCommand);
    // The unit a frame command carries; null, logged, when it has none.
    std::unique_ptr<NetworkUnit> decodeFrameCommand(const QString& jsCommand);
    void handleNetworkUnit(NetworkUnit* unit);
    // A script block too large to read: only its head is known. The frame is
    // acknowledged once, and its listeners hear of it once.
    void onOversizedBlock(const QString& head);
    // Adds the acknowledgement of a received frame; false when the frame was
    // received before (it is acknowledged again, not handled again).
    bool acknowledgeReceivedFrame(qint64 dataFrameId, bool isSynchronized);
    void onBeforeHandleEvent(const ChatServerNetworkEvent* event);
    void onSessionRequired(const QString& jsCommand);
    void stopAndReset();
    void discardChatWebAndReconnect();

    NetworkNeeds* m_needs;
    LoggedNetworkAccessManager* m_networkAccessManager;
    NetworkStateMachine* m_networkStateMachine;
    NetworkProfile* m_networkProfile;
    HttpChannel* m_httpChannel;
    NetworkDiagnosticsImpl* m_networkDiagnostics;
    QString m_connectionId;
    QStringList m_jsCommands;
    // The chat server each queued command came from, and that of the one handled.
    QStringList m_jsCommandChatWebIds;
    QString m_handledChatWebId;
    // A large frame's unit, decoded in one turn and handled in the next, with
    // the chat server it came from.
    std::unique_ptr<NetworkUnit> m_decodedUnit;
    QString m_decodedUnitChatWebId;
    DataFramePool m_dataFramePool;
    OkUnitQueue m_okUnitQueue;
    DataFrameIdRing m_dataFrameIdRing;
    // The chat server whose frame ids the ring holds.
    QString m_dataFrameIdRingChatWebId;
    std::vector<std::unique_ptr<DataFrame>> m_keptDataFrames;
    // Given up while kept; reported after the next login, when their rooms are back.
    QList<UndeliveredCommand> m_givenUpCommands;
    // Kept frames given after the new login began: they are this session's own.
    QSet<qint64> m_keptOfThisSessionIds;
    UndeliveredCommandHandler* m_undeliveredCommandHandler = nullptr;
    // The command request that carries frames: the next one waits for it, so
    // frames cannot overtake each other on the way.
    QPointer<HttpCommandSender> m_frameRequest;
    QList<qint64> m_frameRequestIds;
    // Counts the network state's transitions, to tell when a nested one took over.
    quint64 m_networkStateTransitions = 0;
    QTimer* m_serviceTimer;
    // Zero-time single shot that resumes a service step cut short by its budget.
    QTimer* m_continuationTimer;
    // A listener may send a command from inside an event: the outer step sends it.
    bool m_inService = false;
    // Set by the server's commands that reopen the channel; the service step
    // reopens it once after the batch, so a flood of them costs one stream.
    bool m_channelRestartPending = false;
    bool m_sslSupportChecked = false;
};

} // namespace network_core_impl
