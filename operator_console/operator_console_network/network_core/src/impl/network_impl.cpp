#include "impl/network_impl.h"

#include "args.h"
#include "chat_web_config.h"
#include "impl/chat_server_network_event_factory.h"
#include "impl/connection_id_generator.h"
#include "impl/data_frame.h"
#include "impl/http_channel.h"
#include "impl/http_channel_state_machine.h"
#include "impl/http_channel_util.h"
#include "impl/http_command_sender.h"
#include "impl/network_diagnostics_impl.h"
#include "impl/network_interfaces_watcher.h"
#include "impl/network_profile_needs_impl.h"
#include "impl/network_state_machine.h"
#include "impl/network_unit.h"
#include "impl/network_unit_string_praser.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "network_needs.h"
#include "network_profile.h"
#include "prime/log_text.h"
#include "test_case/test_case_config.h"
#include "time/clock.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace network_core_impl {

namespace {

// A chat server that offers https gets the login only over it; fakes that speak
// plain HTTP alone are let through by this override.
const QString allowPlainLoginPath = QStringLiteral("chat_server/allowPlainLogin");

// Offline, or looking for a chat server anew: the next session starts afresh.
bool endsSession(NetworkState state)
{
    return state.isOffline() || state == NetworkState::GettingChatWebConfig;
}

bool offersSecureSession(const ChatWebConfig& chatWebConfig)
{
    return !chatWebConfig.isNull() && chatWebConfig.m_httpsCmdUrlConfig.m_isSslSecured &&
           chatWebConfig.m_httpsJsUrlConfig.m_isSslSecured;
}

} // namespace

NetworkImpl::NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent)
    : Network(parent)
    , m_needs(needs)
{
    m_needs->setParent(this);
    m_networkInstanceId = networkInstanceId.isEmpty()
                              ? ConnectionIdGenerator::generateNetworkInstanceId()
                              : networkInstanceId;
    m_isSslSecured = false;
    m_networkAccessManager = new LoggedNetworkAccessManager(this);
    m_networkStateMachine = new NetworkStateMachine(this);
    m_networkProfile = new NetworkProfile(new NetworkProfileNeedsImpl(this), this);
    m_httpChannel = new HttpChannel(this);
    m_networkDiagnostics = new NetworkDiagnosticsImpl(this);
    connect(m_networkStateMachine, &NetworkStateMachine::stateTransited, this,
            &NetworkImpl::onNetworkStateTransited);
    connect(m_httpChannel, &HttpChannel::jsCommands, this, &NetworkImpl::onJsCommands);
    connect(m_httpChannel->stateMachine(), &HttpChannelStateMachine::stateTransited, this,
            &NetworkImpl::onHttpChannelStateTransited);
    connect(new NetworkInterfacesWatcher(this), &NetworkInterfacesWatcher::networkInterfacesChanged,
            this, &NetworkImpl::onNetworkInterfacesChanged);
    m_serviceTimer = new QTimer(this);
    m_serviceTimer->setInterval(serviceIntervalMillis);
    connect(m_serviceTimer, &QTimer::timeout, this, &NetworkImpl::service);
    m_serviceTimer->start();
    m_continuationTimer = new QTimer(this);
    m_continuationTimer->setSingleShot(true);
    m_continuationTimer->setInterval(0);
    connect(m_continuationTimer, &QTimer::timeout, this, &NetworkImpl::service);
}

NetworkImpl::~NetworkImpl()
{
    // Its listeners read the parts below, which go first.
    delete m_networkDiagnostics;
    // Children go after this body: nothing they emit may reach the driver then.
    m_httpChannel->stateMachine()->disconnect(this);
    m_httpChannel->disconnect(this);
    m_networkStateMachine->disconnect(this);
    // The profile calls its needs, a child made before it, until it is gone.
    delete m_httpChannel;
    delete m_networkProfile;
}

LoggedNetworkAccessManager* NetworkImpl::networkAccessManager()
{
    return m_networkAccessManager;
}

NetworkState NetworkImpl::networkState() const
{
    return m_networkStateMachine->state();
}

HttpChannelState NetworkImpl::httpChannelState() const
{
    return m_httpChannel->stateMachine()->state();
}

NetworkDiagnostics* NetworkImpl::networkDiagnostics()
{
    return m_networkDiagnostics;
}

const QString& NetworkImpl::connectionId() const
{
    return m_connectionId;
}

QNetworkRequest NetworkImpl::createFileTransferRequest()
{
    return requestTemplates().fileTransferRequestTemplate();
}

int NetworkImpl::httpChannelStateTimeoutRemainingMillis() const
{
    return m_httpChannel->stateMachine()->stateTimeoutRemainingMillis();
}

RequestTemplates NetworkImpl::requestTemplates() const
{
    return RequestTemplates(selectedChatWebConfig(), m_needs->accountName(), m_isSslSecured);
}

ChatWebConfig NetworkImpl::selectedChatWebConfig() const
{
    return m_networkProfile->selectedChatWebConfig();
}

UrlQueryBuilder NetworkImpl::connectionQuery(bool withTime) const
{
    UrlQueryBuilder query;
    query.add(QStringLiteral("connection-id"), m_connectionId);
    if (withTime)
        query.add(QStringLiteral("time"), QString::number(Clock::currentMSecsSinceEpoch()));
    return query;
}

void NetworkImpl::setUndeliveredCommandHandler(UndeliveredCommandHandler* handler)
{
    m_undeliveredCommandHandler = handler;
}

void NetworkImpl::connectToChatServer()
{
    // Asked at the first connection, not at construction: the answer loads the
    // TLS back end, which the certificate loading is loading on its own thread
    // while the window is built, and the window waited for it.
    if (!m_sslSupportChecked) {
        m_sslSupportChecked = true;
        if (!QSslSocket::supportsSsl())
            qDebug() << "NETWORK_ERROR: This this platform does not support SSL";
    }
    if (networkState().isOffline())
        setNetworkState(NetworkState::GettingChatWebConfig);
}

void NetworkImpl::reconnectToChatServer()
{
    setNetworkState(NetworkState::TemporaryFailureOffline);
    setNetworkState(NetworkState::GettingChatWebConfig);
}

void NetworkImpl::disconnectFromChatServer()
{
    if (networkState() != NetworkState::SteadyOffline)
        setNetworkState(NetworkState::SteadyOffline);
}

void NetworkImpl::logout()
{
    sendCommandNow(QStringLiteral("OPLOGOUT"));
    disconnectFromChatServer();
}

void NetworkImpl::forceLogout()
{
    sendCommandNow(QStringLiteral("FORCE_OPLOGOUT"));
    disconnectFromChatServer();
}

void NetworkImpl::sendCommandToServer(const QString& command, const Args& args)
{
    if (networkState().isOffline()) {
        qWarning() << "m_networkStateMachine.state() == NetworkState::SteadyOffline";
        return;
    }
    DataFrame dataFrame(HttpChannelUtil::createCommandNetworkString(command, args));
    // Commands kept from before the reset go first: a newer one waits behind them.
    if (!m_keptDataFrames.empty() && !dataFrame.isLoginCommand()) {
        qDebug().noquote() << "Kept until the login's state has loaded:" << dataFrame.toString();
        // Given in the new session (a presence at login): no verdict drops it as old.
        if (networkState() == NetworkState::LoggedIn ||
            networkState() == NetworkState::Reconnecting)
            m_keptOfThisSessionIds.insert(dataFrame.dataFrameId());
        keepDataFrame(std::make_unique<DataFrame>(dataFrame));
        return;
    }
    m_dataFramePool.add(dataFrame);
    service();
}

void NetworkImpl::sendCommandNow(const QString& command)
{
    if (networkState() != NetworkState::LoggedIn)
        return;
    const DataFrame dataFrame(HttpChannelUtil::createCommandNetworkString(command, Args()));
    m_httpChannel->send(dataFrame.toNetworkUnitString());
}

void NetworkImpl::onJsCommands(const QStringList& jsCommands)
{
    for (const QString& jsCommand : jsCommands) {
        if (applyAcknowledgement(jsCommand))
            continue;
        m_jsCommands.append(jsCommand);
        // A move to another chat server may come before the queue is handled.
        m_jsCommandChatWebIds.append(selectedChatWebConfig().m_chatWebId);
    }
    updateReadingPaused();
    if (networkState() == NetworkState::Reconnecting) {
        // The new channel works and the login still holds; the commands wait for the next tick.
        setNetworkState(NetworkState::LoggedIn);
        return;
    }
    // Commands still queued have their turn coming from the loop: handling
    // these now would add a second turn's work to this turn of the loop. So
    // does a large one, which this turn has read already.
    if (m_continuationTimer->isActive())
        return;
    const bool large = std::any_of(jsCommands.cbegin(), jsCommands.cend(), [](const QString& c) {
        return c.size() >= largeJsCommandChars;
    });
    if (large) {
        m_continuationTimer->start();
        return;
    }
    service();
}

bool NetworkImpl::isBusy() const
{
    return m_continuationTimer->isActive() || m_frameRequest;
}

void NetworkImpl::service()
{
    if (networkState().isOffline() || m_inService)
        return;
    m_inService = true;
    const bool drained = handleJsCommandsWithinBudget();
    if (!drained)
        m_continuationTimer->start();
    updateReadingPaused();
    // However many commands of the batch asked for it, the channel opens anew
    // once, after the last of them.
    if (drained && m_channelRestartPending) {
        m_channelRestartPending = false;
        if (!networkState().isOffline())
            m_httpChannel->start();
    }
    // A command handled above may have ended the connection.
    if (!networkState().isOffline())
        sendDueUnits();
    m_inService = false;
}

void NetworkImpl::sendDueUnits()
{
    bool holdsLoginCommand = false;
    QList<QString> networkUnitStrings;
    QList<qint64> dataFrameIds;
    // Acknowledgements that have arrived are read before a frame is judged for
    // a re-send: a console behind the server would send again, and give up
    // at last, what the server acknowledged long ago.
    m_dataFramePool.setResendsHeld(m_httpChannel->hasUnreadInput() || !m_jsCommands.isEmpty() ||
                                   m_decodedUnit);
    if (!m_frameRequest && m_dataFramePool.hasDataFramesToSend())
        networkUnitStrings.append(
            m_dataFramePool.networkUnitStringsToSend(&holdsLoginCommand, &dataFrameIds));
    const QList<UndeliveredCommand> givenUp = m_dataFramePool.takeGivenUp();
    if (!givenUp.isEmpty())
        reportUndelivered(givenUp, {});
    // Acknowledgements have no order to keep: they go also while frames wait.
    if (m_okUnitQueue.isDue())
        networkUnitStrings.append(m_okUnitQueue.takeNetworkUnitStrings());
    if (networkUnitStrings.isEmpty())
        return;
    HttpCommandSender* sender = m_httpChannel->send(networkUnitStrings, holdsLoginCommand);
    if (!sender || dataFrameIds.isEmpty())
        return;
    m_frameRequest = sender;
    m_frameRequestIds = dataFrameIds;
    connect(sender, &NetworkReplyHandler::finished, this,
            [this, sender](const QByteArray&, QNetworkReply::NetworkError error) {
                onFrameRequestFinished(sender, error);
            });
}

void NetworkImpl::onFrameRequestFinished(HttpCommandSender* sender,
                                         QNetworkReply::NetworkError error)
{
    if (sender != m_frameRequest)
        return;
    if (error != QNetworkReply::NoError)
        m_dataFramePool.markSendFailed(m_frameRequestIds);
    m_frameRequest = nullptr;
    m_frameRequestIds.clear();
    // What waited behind this request goes now, not at the next tick.
    m_continuationTimer->start();
}

void NetworkImpl::abandonFrameRequest()
{
    if (m_frameRequest)
        m_frameRequest->disconnect(this);
    m_frameRequest = nullptr;
    m_frameRequestIds.clear();
}

bool NetworkImpl::applyAcknowledgement(const QString& jsCommand)
{
    // An acknowledgement is a short unit ("id OK checksum", its spaces sent as
    // "-"); anything else is left to the queue rather than read twice.
    constexpr qsizetype maxAcknowledgementCommandLength = 96;
    if (jsCommand.size() > maxAcknowledgementCommandLength ||
        !jsCommand.startsWith(QLatin1String("top.frame(")) ||
        !jsCommand.contains(QLatin1String("-OK-")) || networkState() == NetworkState::SteadyOffline)
        return false;
    QString networkUnitString;
    if (!HttpChannelUtil::extractNetworkUnitString(jsCommand, &networkUnitString))
        return false;
    const std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(networkUnitString));
    if (!unit || unit->type() != NetworkUnit::OkUnit)
        return false;
    QM_DEBUG_LINE("onJsCommand(" + jsCommand + ")");
    m_dataFramePool.deleteDataFrameByDataFrameId(unit->dataFrameId());
    return true;
}

bool NetworkImpl::handleJsCommandsWithinBudget()
{
    const qint64 start = Clock::monotonicMillis();
    if (m_decodedUnit) {
        m_handledChatWebId = std::exchange(m_decodedUnitChatWebId, QString());
        const std::unique_ptr<NetworkUnit> unit = std::move(m_decodedUnit);
        handleNetworkUnit(unit.get());
        return m_jsCommands.isEmpty();
    }
    // At least one command per turn, so the queue always moves.
    while (!m_jsCommands.isEmpty()) {
        m_handledChatWebId = m_jsCommandChatWebIds.takeFirst();
        const QString jsCommand = m_jsCommands.takeFirst();
        if (jsCommand.size() >= largeJsCommandChars &&
            jsCommand.startsWith(QLatin1String("top.frame(")) &&
            networkState() != NetworkState::SteadyOffline) {
            // Handled in the next turn; the turn that read it ends here.
            m_decodedUnit = decodeFrameCommand(jsCommand);
            m_decodedUnitChatWebId = m_handledChatWebId;
            return !m_decodedUnit && m_jsCommands.isEmpty();
        }
        onJsCommand(jsCommand);
        if (!m_jsCommands.isEmpty() && Clock::monotonicMillis() - start >= serviceTurnBudgetMillis)
            return false;
    }
    return true;
}

void NetworkImpl::updateReadingPaused()
{
    // A server that floods faster than the commands are handled would grow the
    // queue without end: its bytes wait in the connection instead.
    const qsizetype queued = m_jsCommands.size();
    if (queued > maxQueuedJsCommands)
        m_httpChannel->setReadingPaused(true);
    else if (queued <= maxQueuedJsCommands / 2)
        m_httpChannel->setReadingPaused(false);
}

void NetworkImpl::onJsCommand(const QString& jsCommand)
{
    QM_DEBUG_LINE("onJsCommand(" + LogText::cut(jsCommand) + ")");
    if (networkState() == NetworkState::SteadyOffline)
        return;
    QString oversizedHead;
    if (HttpChannelUtil::isOversizedCommand(jsCommand, &oversizedHead)) {
        onOversizedBlock(oversizedHead);
    } else if (jsCommand.startsWith(QLatin1String("top.sessionRequired("))) {
        onSessionRequired(jsCommand);
    } else if (jsCommand.startsWith(QLatin1String("top.connect("))) {
        m_channelRestartPending = true;
    } else if (jsCommand.startsWith(QLatin1String("top.frame(")) ||
               jsCommand.startsWith(QLatin1String("top.conf("))) {
        if (const std::unique_ptr<NetworkUnit> unit = decodeFrameCommand(jsCommand))
            handleNetworkUnit(unit.get());
    } else if (jsCommand.startsWith(QLatin1String("document.domain =")) ||
               jsCommand.startsWith(QLatin1String("top.ping("))) {
        qDebug().noquote() << "Ignored: jsCommand=\"" + jsCommand + "\"";
    } else {
        qCritical().noquote() << "Unexpected jsCommand:" << LogText::cut(jsCommand);
    }
}

std::unique_ptr<NetworkUnit> NetworkImpl::decodeFrameCommand(const QString& jsCommand)
{
    QString networkUnitString;
    if (!HttpChannelUtil::extractNetworkUnitString(jsCommand, &networkUnitString))
        qCritical().noquote() << "Cannot extract network unit string from"
                              << LogText::cut(jsCommand);
    // The unit's string is moved on: a large message's is megabytes, and
    // each copy of it stalls the turn (a short one shares its buffer with
    // the head, which a failure's log and the debug line use).
    const QString head = LogText::cut(networkUnitString);
    QM_DEBUG_LINE(QLatin1String("Decoded: ") + head);
    std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(std::move(networkUnitString)));
    if (!unit)
        qCritical().noquote() << "Error happen while NetworkUnitStringPraser::Prase(" + head +
                                     ", unit)";
    return unit;
}

void NetworkImpl::onSessionRequired(const QString& jsCommand)
{
    const bool secure = jsCommand.startsWith(QLatin1String("top.sessionRequired(true")) ||
                        (offersSecureSession(selectedChatWebConfig()) &&
                         TestCaseConfig::instance()->value(allowPlainLoginPath, QString()) !=
                             QLatin1String("true"));
    if (secure == m_isSslSecured) {
        setNetworkState(NetworkState::Authenticating);
        return;
    }
    // The server asks again over the other URL set of the same chat server.
    m_isSslSecured = secure;
    m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, m_networkInstanceId);
    m_channelRestartPending = true;
}

void NetworkImpl::handleNetworkUnit(NetworkUnit* unit)
{
    if (unit->type() == NetworkUnit::OkUnit) {
        m_dataFramePool.deleteDataFrameByDataFrameId(unit->dataFrameId());
        return;
    }
    if (unit->type() != NetworkUnit::DataFrameUnit) {
        qCritical() << "Unexpected NetworkUnit type";
        return;
    }
    auto* dataFrame = static_cast<DataFrame*>(unit);
    const QString head = LogText::cut(dataFrame->networkString());
    if (!acknowledgeReceivedFrame(dataFrame->dataFrameId(), dataFrame->isSynchronized())) {
        qWarning().noquote() << "Server re-sent:" << head;
        return;
    }
    QM_DEBUG_LINE(head);
    ChatServerNetworkEvent event(QString(), 0, QString());
    // Handled once: the frame's string becomes the event's arguments in place.
    if (!ChatServerNetworkEventFactory::createChatServerNetworkEvent(dataFrame->takeNetworkString(),
                                                                     &event)) {
        qCritical().noquote() << "Cannot create ChatServerNetworkEvent from: " + head;
        return;
    }
    onBeforeHandleEvent(&event);
    emit networkEvent(event);
    // The rooms are known again: the commands kept from before may go.
    if (event.name() == QLatin1String("EndOperatorConsoleStateLoadingEvent") &&
        networkState() == NetworkState::LoggedIn)
        releaseKeptDataFrames();
}

bool NetworkImpl::acknowledgeReceivedFrame(qint64 dataFrameId, bool isSynchronized)
{
    claimDataFrameIdRing();
    if (isSynchronized)
        m_okUnitQueue.makeDue();
    m_okUnitQueue.add(dataFrameId);
    if (m_dataFrameIdRing.contains(dataFrameId))
        return false;
    m_dataFrameIdRing.add(dataFrameId);
    return true;
}

void NetworkImpl::onOversizedBlock(const QString& head)
{
    qint64 dataFrameId = 0;
    bool isSynchronized = false;
    QString networkStringHead;
    if (!HttpChannelUtil::extractOversizedFrameHead(head, &dataFrameId, &isSynchronized,
                                                    &networkStringHead)) {
        qWarning().noquote() << "Script block too large dropped:" << LogText::cut(head);
        return;
    }
    if (!acknowledgeReceivedFrame(dataFrameId, isSynchronized)) {
        qWarning() << "Server re-sent a frame too large to read:" << dataFrameId;
        return;
    }
    ChatServerNetworkEvent event(QString(), 0, QString());
    if (!ChatServerNetworkEventFactory::createChatServerNetworkEvent(networkStringHead, &event)) {
        qWarning() << "Frame too large to read dropped:" << dataFrameId;
        return;
    }
    qWarning().noquote() << QStringLiteral("Frame %1 too large to read dropped: %2")
                                .arg(QString::number(dataFrameId), LogText::cut(event.name()));
    emit networkEvent(
        OversizedChatServerNetworkEvent(event.name(), event.transactionId(), event.argsString()));
}

void NetworkImpl::claimDataFrameIdRing()
{
    if (m_handledChatWebId == m_dataFrameIdRingChatWebId)
        return;
    m_dataFrameIdRing.clear();
    m_dataFrameIdRingChatWebId = m_handledChatWebId;
}

void NetworkImpl::onBeforeHandleEvent(const ChatServerNetworkEvent* event)
{
    if (event->name() == QLatin1String("OperatorLoginError")) {
        logout();
        QString message = QStringLiteral("Unknown Error");
        Args args;
        if (!args.loadFromArgsString(event->argsString()))
            qCritical().noquote() << "Invalid argsString=" + event->argsString();
        else if (!args.getString(0, &message))
            qCritical().noquote() << "Invalid args:" << args.toString();
        emit networkEvent(OperatorLoginErrorNetworkEvent(message));
        return;
    }
    if (networkState() == NetworkState::LoggedIn)
        return;
    if (event->name() == QLatin1String("StartOperatorConsoleStateLoadingEvent")) {
        setNetworkState(NetworkState::LoggedIn);
    } else if (event->name() == QLatin1String("ControllerError")) {
        setNetworkState(NetworkState::TemporaryFailureOffline);
        emit networkEvent(ControllerErrorNetworkEvent());
    } else {
        // The account's state may begin before the login's answer is read:
        // nothing the server sends is lost.
        qDebug().noquote() << "ChatServerNetworkEvent before login:" << event->name();
    }
}

void NetworkImpl::onNetworkStateTransited()
{
    const quint64 transition = ++m_networkStateTransitions;
    // The states that end the session clear its secure flag before anyone
    // hears of them, so no reader shows a secured session that is over.
    if (endsSession(networkState()))
        m_isSslSecured = false;
    emit networkEvent(NetworkStateChangedNetworkEvent());
    // A receiver may have moved the state on (a command given at LoggedIn runs
    // the queued "sessionRequired"): that nested transition did its own work,
    // and doing it again here would, for one, send the login twice.
    if (transition != m_networkStateTransitions)
        return;
    const NetworkState state = networkState();
    if (!state.isOffline() && !m_needs->isLoginInfoValid()) {
        qCritical() << "No valid info for authentication.";
        setNetworkState(NetworkState::SteadyOffline);
        emit networkEvent(NoValidAuthenticationInfoNetworkEvent());
        return;
    }
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        stopAndReset();
        break;
    case NetworkState::GettingChatWebConfig:
        m_networkAccessManager->networkLogRecords.clear();
        stopAndReset();
        m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, m_networkInstanceId);
        m_networkProfile->start();
        break;
    case NetworkState::Connecting:
        if (m_networkStateMachine->stateAt(1) != NetworkState::Connecting) {
            m_httpChannel->start();
        } else {
            m_connectionId =
                ConnectionIdGenerator::generateConnectionId(m_needs, m_networkInstanceId);
            discardChatWebAndReconnect();
        }
        break;
    case NetworkState::Authenticating:
        if (httpChannelState().isActive())
            emit networkEvent(AuthenticationRequiredNetworkEvent());
        else
            setNetworkState(NetworkState::Connecting);
        break;
    case NetworkState::LoggedIn:
        if (!httpChannelState().isActive())
            setNetworkState(NetworkState::GettingChatWebConfig);
        break;
    case NetworkState::Reconnecting:
        discardChatWebAndReconnect();
        break;
    default:
        qCritical().noquote() << "Unexpected NetworkState:" << state.name();
        break;
    }
}

void NetworkImpl::onHttpChannelStateTransited()
{
    // A channel opened anew starts with every unacknowledged frame, in order,
    // ahead of anything newer; a request to the old one is no longer waited for.
    if (httpChannelState() == HttpChannelState::Idle) {
        abandonFrameRequest();
        m_dataFramePool.makeAllDue();
    }
    emit networkEvent(HttpChannelStateChangedNetworkEvent());
    if (httpChannelState() != HttpChannelState::Fail)
        return;
    // The login survives a failed channel: Reconnecting, a step the table does not list.
    if (networkState() == NetworkState::LoggedIn)
        setNetworkState(NetworkState::Reconnecting);
    else
        discardChatWebAndReconnect();
}

void NetworkImpl::onNetworkInterfacesChanged()
{
    switch (networkState().toInt()) {
    case NetworkState::SteadyOffline:
        break;
    case NetworkState::TemporaryFailureOffline:
        setNetworkState(NetworkState::GettingChatWebConfig);
        break;
    default:
        m_httpChannel->start();
        break;
    }
}

void NetworkImpl::stopAndReset()
{
    m_httpChannel->stop();
    m_networkProfile->stop();
    m_connectionId.clear();
    m_isSslSecured = false;
    m_channelRestartPending = false;
    abandonFrameRequest();
    // Whatever waits now belongs to a session that has ended.
    m_keptOfThisSessionIds.clear();
    if (networkState() == NetworkState::SteadyOffline) {
        // Going offline on purpose (or for want of login data) ends the account's session.
        // Each command is named, room and text with it: the rooms are gone with
        // the session, and nothing else tells of them.
        std::vector<std::unique_ptr<DataFrame>> dropped = m_dataFramePool.takeAll();
        for (std::unique_ptr<DataFrame>& dataFrame : m_keptDataFrames)
            dropped.push_back(std::move(dataFrame));
        m_keptDataFrames.clear();
        QList<UndeliveredCommand> named = std::exchange(m_givenUpCommands, {});
        for (const std::unique_ptr<DataFrame>& dataFrame : dropped) {
            if (!dataFrame->isLoginCommand())
                named.append(dataFrame->undeliveredCommand());
        }
        if (!dropped.empty())
            qWarning() << "Undelivered commands dropped:" << dropped.size();
        for (const UndeliveredCommand& command : std::as_const(named))
            qWarning().noquote() << "Undelivered command dropped:"
                                 << LogText::cut(command.command + QLatin1Char(' ') +
                                                 command.argsString);
    } else {
        keepUndeliveredDataFrames();
    }
    if (m_okUnitQueue.size() > 0)
        qWarning() << "Unsent acknowledgements dropped:" << m_okUnitQueue.size();
    if (const qsizetype unhandled = m_jsCommands.size() + (m_decodedUnit ? 1 : 0); unhandled > 0)
        qWarning() << "Unhandled server commands dropped:" << unhandled;
    m_okUnitQueue.clear();
    m_jsCommands.clear();
    m_jsCommandChatWebIds.clear();
    m_decodedUnit.reset();
    m_httpChannel->setReadingPaused(false);
}

void NetworkImpl::keepUndeliveredDataFrames()
{
    std::vector<std::unique_ptr<DataFrame>> dataFrames = m_dataFramePool.takeAll();
    int kept = 0;
    for (std::unique_ptr<DataFrame>& dataFrame : dataFrames) {
        // The next session logs in with its own login command.
        if (dataFrame->isLoginCommand())
            continue;
        keepDataFrame(std::move(dataFrame));
        ++kept;
    }
    if (kept > 0)
        qWarning() << "Undelivered commands kept for the next login:" << kept;
}

void NetworkImpl::keepDataFrame(std::unique_ptr<DataFrame> dataFrame)
{
    dataFrame->startOver();
    m_keptDataFrames.push_back(std::move(dataFrame));
    if (m_keptDataFrames.size() <= size_t(maxKeptCommands))
        return;
    m_givenUpCommands.append(m_keptDataFrames.front()->undeliveredCommand());
    m_keptDataFrames.erase(m_keptDataFrames.begin());
    qWarning() << "Undelivered commands given up: 1, more than" << maxKeptCommands << "waiting";
}

void NetworkImpl::releaseKeptDataFrames()
{
    if (m_keptDataFrames.empty() && m_givenUpCommands.isEmpty())
        return;
    const qint64 now = Clock::monotonicMillis();
    std::vector<std::unique_ptr<DataFrame>> kept = std::exchange(m_keptDataFrames, {});
    QList<UndeliveredCommand> givenUp = std::exchange(m_givenUpCommands, {});
    const QSet<qint64> ofThisSession = std::exchange(m_keptOfThisSessionIds, {});
    QList<UndeliveredCommand> roomGone;
    int tooOld = 0;
    int sent = 0;
    for (std::unique_ptr<DataFrame>& dataFrame : kept) {
        const UndeliveredCommand command = dataFrame->undeliveredCommand();
        const UndeliveredCommandHandler::Verdict verdict =
            m_undeliveredCommandHandler && !ofThisSession.contains(dataFrame->dataFrameId())
                ? m_undeliveredCommandHandler->verdictOnKeptCommand(command)
                : UndeliveredCommandHandler::Verdict::Send;
        if (verdict == UndeliveredCommandHandler::Verdict::Obsolete) {
            qDebug().noquote() << "Kept command obsolete after the login:" << dataFrame->toString();
        } else if (now - dataFrame->givenMonotonicMillis() > keptCommandMaxAgeMillis) {
            givenUp.append(command);
            ++tooOld;
        } else if (verdict == UndeliveredCommandHandler::Verdict::RoomGone) {
            roomGone.append(command);
        } else {
            dataFrame->setDueAtOnce(true);
            m_dataFramePool.adopt(std::move(dataFrame));
            ++sent;
        }
    }
    if (sent > 0)
        qInfo() << "Kept commands sent after the login:" << sent;
    if (tooOld > 0)
        qWarning() << "Undelivered commands given up:" << tooOld << "waited more than"
                   << keptCommandMaxAgeMillis / 60000 << "minutes";
    if (!roomGone.isEmpty())
        qWarning() << "Kept commands not sent, their rooms are gone:" << roomGone.size();
    reportUndelivered(givenUp, roomGone);
}

void NetworkImpl::reportUndelivered(const QList<UndeliveredCommand>& givenUp,
                                    const QList<UndeliveredCommand>& roomGone)
{
    if ((givenUp.isEmpty() && roomGone.isEmpty()) || !m_undeliveredCommandHandler)
        return;
    m_undeliveredCommandHandler->onCommandsUndelivered(givenUp, roomGone);
}

void NetworkImpl::discardChatWebAndReconnect()
{
    m_httpChannel->stop();
    m_networkProfile->discardSelectedChatWeb();
    if (networkState().isOffline())
        return;
    if (selectedChatWebConfig().isNull())
        setNetworkState(NetworkState::GettingChatWebConfig);
    else
        m_httpChannel->start();
}

void NetworkImpl::setNetworkState(NetworkState::Value state)
{
    m_networkStateMachine->setState(NetworkState(state));
}

} // namespace network_core_impl

#include "moc_network_impl.cpp"
