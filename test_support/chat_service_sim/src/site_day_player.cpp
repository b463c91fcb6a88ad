#include "site_day_player.h"

#include "fake_chat_server.h"
#include "simulated_account.h"
#include "time/clock.h"

#include <QDebug>
#include <QSet>

#include <memory>

namespace chat_service_sim {

namespace {

const QStringList& fixedAccountEvents()
{
    static const QStringList names = {QStringLiteral("OperatorPermissionsEvent"),
                                      QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"),
                                      QStringLiteral("ServerCompanyStateChangedEvent"),
                                      QStringLiteral("LoadAccessRestrictionsIpAddressesEvent")};
    return names;
}

// A message of the day that links to a file of the day links to where the
// service serves it.
QString withFileUrls(const QString& name, const QString& argsString,
                     const QList<std::pair<QString, QString>>& fileUrls)
{
    Args args;
    QString text;
    if (name != QLatin1String("MessageCreatedEvent") || !args.loadFromArgsString(argsString) ||
        !args.getString(6, &text) || !text.contains(SimulatedSiteDay::fileUrlPlaceholder({})))
        return argsString;
    for (const auto& [placeholder, url] : fileUrls)
        text.replace(placeholder, url.toHtmlEscaped());
    Args linked;
    QString token;
    for (int i = 0; i < args.size() && args.getString(i, &token); ++i)
        linked.add(i == 6 ? text : token);
    return linked.toArgsString();
}

} // namespace

SiteDayPlayer::SiteDayPlayer(const SimulatedSiteDay& day, Sink sink, QObject* parent)
    : QObject(parent)
    , m_day(day)
    , m_sink(std::move(sink))
{
    m_timer.setInterval(tickMillis);
    connect(&m_timer, &QTimer::timeout, this, &SiteDayPlayer::sendDue);
}

SiteDayPlayer* SiteDayPlayer::attach(const SimulatedSiteDay& day, FakeChatServer* server,
                                     QObject* parent,
                                     std::function<void(qint64 dataFrameId)> onSent)
{
    return attach(day, QList<FakeChatServer*>{server}, parent, std::move(onSent));
}

SiteDayPlayer* SiteDayPlayer::attach(const SimulatedSiteDay& day,
                                     const QList<FakeChatServer*>& servers, QObject* parent,
                                     std::function<void(qint64 dataFrameId)> onSent)
{
    // The server the console logged in at last speaks for the account.
    const auto current = std::make_shared<FakeChatServer*>(servers.value(0));
    // The account hears everything the server says, the day's script and its
    // own answers alike, and answers the console's commands.
    const auto send = [current, onSent](const QString& name, const QString& argsString) {
        const qint64 dataFrameId = (*current)->sendEvent(name, argsString);
        if (onSent)
            onSent(dataFrameId);
    };
    const auto account = std::make_shared<SimulatedAccount>(
        [send](const QString& name, const Args& args) { send(name, args.toArgsString()); },
        day.myOperatorNumber(), day.myOperatorSessionId(), day.myNickName());
    // The day's files are served by the first server, which the links name.
    QList<std::pair<QString, QString>> fileUrls;
    for (const SimulatedFile& file : SimulatedSiteDay::files()) {
        const QUrl url =
            servers.isEmpty() ? QUrl() : servers[0]->offerFile(file.fileName, file.bytes);
        fileUrls.append({SimulatedSiteDay::fileUrlPlaceholder(file.fileName),
                         url.toString(QUrl::FullyEncoded)});
    }
    auto* player = new SiteDayPlayer(
        day,
        [send, account, fileUrls](const SimulatedEvent& event) {
            const QString argsString = withFileUrls(
                event.name, account->withInvitations(event.name, event.argsString), fileUrls);
            account->observe(event.name, argsString);
            if (account->reachesConsole(event.name, argsString))
                send(event.name, argsString);
        },
        parent);
    player->m_account = account;
    // The visitors' answers to the console's messages.
    auto* replies = new QTimer(player);
    connect(replies, &QTimer::timeout, player, [account] { account->sendDueReplies(); });
    replies->start(tickMillis);
    account->setAcceptedHandler([player](qint64 roomId) { player->markAccepted(roomId); });
    // What stays the same all day, for a later login.
    QList<std::pair<QString, QString>> fixedEvents;
    for (const SimulatedEvent& event : day.events()) {
        if (event.atMillis == 0 && fixedAccountEvents().contains(event.name))
            fixedEvents.append({event.name, event.argsString});
    }
    // A frame the service acted on at one of its servers is not acted on again at another.
    const auto handled = std::make_shared<QSet<qint64>>();
    for (FakeChatServer* server : servers) {
        server->setLoginEventArgs(day.loginArgs().toArgsString());
        server->setUploadHandler([account](const ReceivedUpload& upload) {
            return upload.consolePath == SimulatedSiteDay::consoleUploadPath() &&
                   account->answerUpload(upload.roomPath, upload.fileName,
                                         upload.downloadUrl.toString(QUrl::FullyEncoded));
        });
        server->setFrameHandler([account, handled](const ReceivedFrame& frame) {
            if (handled->contains(frame.dataFrameId))
                return;
            handled->insert(frame.dataFrameId);
            if (!account->answer(frame.networkString))
                qInfo().noquote() << "Not answered:" << frame.command;
        });
        connect(
            server, &FakeChatServer::loginAccepted, player,
            [player, account, fixedEvents, current, server] {
                *current = server;
                // A later login (a reconnect) finds the day where it is.
                if (player->isStarted())
                    account->resendState(fixedEvents);
                else
                    player->start();
            },
            // After the server's own answer to the login.
            Qt::QueuedConnection);
    }
    return player;
}

void SiteDayPlayer::start()
{
    m_started = true;
    m_startMillis = Clock::monotonicMillis();
    m_next = 0;
    sendDue();
    m_timer.start();
}

int SiteDayPlayer::sendDue()
{
    if (!m_started)
        return 0;
    const qint64 now = Clock::monotonicMillis() - m_startMillis;
    int sent = 0;
    const QList<SimulatedEvent>& events = m_day.events();
    while (m_next < events.size() && events[m_next].atMillis <= now) {
        const SimulatedEvent& event = events[m_next++];
        if (event.unlessAcceptedRoomId != 0 && m_acceptedRooms.contains(event.unlessAcceptedRoomId))
            continue;
        m_sink(event);
        ++sent;
    }
    if (isFinished())
        m_timer.stop();
    return sent;
}

} // namespace chat_service_sim

#include "moc_site_day_player.cpp"
