#pragma once

#include "impl/live_update_info.h"
#include "live_update_config.h"
#include "time/timeout.h"

#include <QObject>

class LoggedNetworkAccessManager;
class QNetworkAccessManager;
class QTimer;

namespace live_update_impl {

class LiveUpdateDialog;

// The live-update service behind the LiveUpdate facade: it holds the applied
// settings, checks for updates on a schedule and on request, and keeps the
// process-wide flag that a critical update was announced.
class LiveUpdateImpl : public QObject
{
    Q_OBJECT

public:
    LiveUpdateImpl();
    ~LiveUpdateImpl() override;

    // An equal config changes nothing; another one restarts the schedule: the
    // first check 5 s later, then one every checkUpdateIntervalInSeconds.
    void setLiveUpdateConfig(const LiveUpdateConfig& config);
    void startManualCheckForUpdate();

    // Null until the first configuration.
    LiveUpdateConfig liveUpdateConfig() const { return m_liveUpdateConfig; }
    bool isCriticalUpdateDetected() const { return m_isCriticalUpdateDetected; }
    // Every live-update request goes through it.
    QNetworkAccessManager* networkAccessManager() const;
    // The open offer, or null.
    LiveUpdateDialog* liveUpdateDialog() const { return m_liveUpdateDialog; }

signals:
    void manualCheckForUpdateToggled(bool inProgress);
    // The setup program runs; the console is to quit so that it can install.
    void applicationQuitRequired();
    void criticalUpdateDetected();
    void nonCriticalUpdateDetected();

private slots:
    void onLiveUpdateInfoGetterDone(bool error, live_update_impl::LiveUpdateInfo liveUpdateInfo);
    void onOperatorConsoleUpdateDialogDestroyed();
    void startLiveUpdateInfoGetter();

private:
    void endManualCheck();
    void showLiveUpdateDialog(const LiveUpdateInfo& liveUpdateInfo);
    void deleteLiveUpdateDialog();
    void showCannotRetrieveMessage();
    void showUpToDateMessage();

    LiveUpdateConfig m_liveUpdateConfig;
    LoggedNetworkAccessManager* m_networkAccessManager;
    // The last answer acted on.
    LiveUpdateInfo m_liveUpdateInfo;
    // The least time between two automatic offers of the same update.
    Timeout m_showUpdateAvailableTimeout;
    bool m_isManualCheckInProgress = false;
    bool m_isCriticalUpdateDetected = false;
    // The open offer, a window of its own that deletes itself when closed.
    LiveUpdateDialog* m_liveUpdateDialog = nullptr;
    QTimer* m_checkUpdateTimer = nullptr;
};

} // namespace live_update_impl
