#pragma once

#include "impl/live_update_info.h"
#include "live_update_config.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

// One get-update-info request: sends it, reads the answer and reports it once
// with `done`, then deletes itself. It never retries and has no time-out of its
// own; the service's periodic check is the retry.
class LiveUpdateInfoGetter : public QObject
{
    Q_OBJECT

public:
    // A longer answer is cut off and counts as a network error.
    static constexpr qint64 maxReplyBodyBytes = 64 * 1024;

    LiveUpdateInfoGetter(const LiveUpdateConfig& config, bool isManualCheck,
                         QNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateInfoGetter() override;

    void start();

    // Key/value lines split at CR and LF; writes the output only on success.
    static bool parse(const QString& responseData, LiveUpdateInfo* liveUpdateInfo);

signals:
    // On error `liveUpdateInfo` is a default one.
    void done(bool error, live_update_impl::LiveUpdateInfo liveUpdateInfo);

private slots:
    void onNetworkReplyFinished();

private:
    LiveUpdateConfig m_config;
    bool m_isManualCheck;
    QNetworkAccessManager* m_networkAccessManager;
    QPointer<QNetworkReply> m_networkReply;
    bool m_started = false;
};

} // namespace live_update_impl
