#pragma once

#include "impl/data_frame_id_ring.h"
#include "impl/data_frame_pool.h"
#include "impl/ok_unit_queue.h"
#include "network.h"

#include <QList>
#include <QString>
#include <QStringList>

class ChatServerNetworkEvent;
class ChatWebConfig;
class NetworkNeeds;
class NetworkProfile;
class QTimer;
class UrlQueryBuilder;

namespace network_core_impl {

class HttpChannel;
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

    void onJsCommand(const QString& jsCommand);
    void handleNetworkUnit(const NetworkUnit* unit);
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
    DataFramePool m_dataFramePool;
    OkUnitQueue m_okUnitQueue;
    DataFrameIdRing m_dataFrameIdRing;
    QTimer* m_serviceTimer;
    // Zero-time single shot that resumes a service step cut short by its budget.
    QTimer* m_continuationTimer;
    // A listener may send a command from inside an event: the outer step sends it.
    bool m_inService = false;
    // Set by the server's commands that reopen the channel; the service step
    // reopens it once after the batch, so a flood of them costs one stream.
    bool m_channelRestartPending = false;
};

} // namespace network_core_impl
