#pragma once

#include "simulated_site_day.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

namespace chat_service_sim {

class FakeChatServer;
class SimulatedAccount;

// Plays a simulated day as the clock moves: every event whose time has come
// goes out, in order. The time is read through the project's clock, so a test
// steps it; a timer looks every `tickMillis` while the day runs.
class SiteDayPlayer : public QObject
{
    Q_OBJECT

public:
    using Sink = std::function<void(const SimulatedEvent&)>;

    explicit SiteDayPlayer(const SimulatedSiteDay& day, Sink sink, QObject* parent = nullptr);
    // Sends the events to `server`, answers its login with the day's identity
    // and starts the day then (a later login gets the account's state again),
    // and answers the console's commands through the server's frame handler,
    // which it takes. `onSent` learns each data frame id.
    static SiteDayPlayer* attach(const SimulatedSiteDay& day, FakeChatServer* server,
                                 QObject* parent = nullptr,
                                 std::function<void(qint64 dataFrameId)> onSent = {});
    // One account served by several chat servers: the events go to the one
    // the console logged in at last, and a login at another finds the
    // account as the first left it.
    static SiteDayPlayer* attach(const SimulatedSiteDay& day, const QList<FakeChatServer*>& servers,
                                 QObject* parent = nullptr,
                                 std::function<void(qint64 dataFrameId)> onSent = {});

    // Day time 0 is now; the events of time 0 go out at once.
    void start();
    bool isStarted() const { return m_started; }
    bool isFinished() const { return m_next >= m_day.events().size(); }
    // Sends every event due by now; returns how many went out.
    int sendDue();
    // An event beside the day's script goes out now, as the day's do: the
    // account follows it, and a later login finds it.
    void sendNow(const SimulatedEvent& event) { m_sink(event); }
    // The console accepted this call: a colleague no longer takes it.
    void markAccepted(qint64 roomId) { m_acceptedRooms.insert(roomId); }
    // The account that answers the console, when `attach` made the player.
    const SimulatedAccount* account() const { return m_account.get(); }

    static constexpr int tickMillis = 250;

private:
    SimulatedSiteDay m_day;
    Sink m_sink;
    QTimer m_timer;
    bool m_started = false;
    qint64 m_startMillis = 0;
    qsizetype m_next = 0;
    QSet<qint64> m_acceptedRooms;
    std::shared_ptr<SimulatedAccount> m_account;
};

} // namespace chat_service_sim
