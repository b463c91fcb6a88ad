#pragma once

#include "live_update_config.h"

#include <QObject>

namespace live_update_impl {

class LiveUpdateImpl;

// Applies the diagnostic overrides "live_update/<member>" over the config the
// application gives, now and whenever the overrides change. A child of the
// service.
class TestCaseConfigWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TestCaseConfigWatcher(LiveUpdateImpl* liveUpdateImpl);

    // The base config; the overridden one goes to the service at once.
    void setLiveUpdateConfig(const LiveUpdateConfig& config);
    // The base with the overrides applied; never null.
    LiveUpdateConfig overriddenLiveUpdateConfig() const;

private slots:
    void onTestCaseConfigChanged();

private:
    LiveUpdateImpl* m_liveUpdateImpl;
    LiveUpdateConfig m_liveUpdateConfig;
};

} // namespace live_update_impl
