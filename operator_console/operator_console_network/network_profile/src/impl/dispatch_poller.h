#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QStringList>

class NetworkProfileNeeds;

namespace network_profile_impl {

class ClockedTimer;
class DispatchResponseDepot;

// Asks every dispatcher at once for the account's network profile, at start,
// every 10 s until a first answer is published, and then once per time to live
// of the published answer.
class DispatchPoller : public QObject
{
    Q_OBJECT

public:
    DispatchPoller(NetworkProfileNeeds* needs, QObject* parent);

    // The first cycle leaves at once.
    void start();
    // Whole seconds until the next cycle; -1 when none is scheduled.
    int pollRemainingSeconds() const;
    DispatchResponseDepot* dispatchResponseDepot() const { return m_dispatchResponseDepot; }

    // The keys of the test-case section "dispatchers" when there is one, else the
    // built-in dispatchers.
    static QStringList dispatcherHosts();

    static constexpr int initialPollIntervalMillis = 10000;
    // Times to live below the minimum are replaced by the default.
    static constexpr int minTimeToLiveSec = 60;
    static constexpr int defaultTimeToLiveSec = 180;

private slots:
    void startDispatchInfoGetters();
    void onDispatchInfoGetterFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onDispatchResponseUpdated();

private:
    NetworkProfileNeeds* m_needs;
    DispatchResponseDepot* m_dispatchResponseDepot;
    ClockedTimer* m_pollTimer;
};

} // namespace network_profile_impl
