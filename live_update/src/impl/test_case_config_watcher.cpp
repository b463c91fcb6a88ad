/*
 * Keeps the application's own config as a base and hands the service a copy with the diagnostic
 * overrides laid over it. A new base and a change of the overrides both end in
 * onTestCaseConfigChanged(), which computes the result afresh from the untouched base. Removing an
 * override therefore brings the base value back.
 */
#include "impl/test_case_config_watcher.h"

#include "impl/live_update_impl.h"
#include "test_case/test_case_config.h"

namespace live_update_impl {

namespace {

// The member "applicationName" gives the key "live_update/applicationName".
QString overrideKey(const char* member)
{
    return QStringLiteral("live_update/") + QLatin1String(member);
}

QString textOverride(const char* member, const QString& base)
{
    return TestCaseConfig::instance()->value(overrideKey(member), base);
}

} // namespace

TestCaseConfigWatcher::TestCaseConfigWatcher(LiveUpdateImpl* liveUpdateImpl)
    : QObject(liveUpdateImpl)
    , m_liveUpdateImpl(liveUpdateImpl)
{
    // LiveUpdate::configure() finds the existing watcher by this name; a different name here would
    // make it create another one at each call.
    setObjectName(QStringLiteral("TestCaseConfigWatcher"));
    connect(TestCaseConfig::instance(), &TestCaseConfig::changed, this,
            &TestCaseConfigWatcher::onTestCaseConfigChanged);
}

void TestCaseConfigWatcher::setLiveUpdateConfig(const LiveUpdateConfig& config)
{
    m_liveUpdateConfig = config;
    onTestCaseConfigChanged();
}

LiveUpdateConfig TestCaseConfigWatcher::overriddenLiveUpdateConfig() const
{
    const LiveUpdateConfig& base = m_liveUpdateConfig;
    const TestCaseConfig* overrides = TestCaseConfig::instance();
    Version version = base.applicationVersion;
    const QString versionText = overrides->value(overrideKey("applicationVersion"), QString());
    // Empty text means no override, and text that parses to a null version also leaves the base
    // version in place.
    if (!versionText.isEmpty()) {
        const Version overridden = Version::fromString(versionText);
        if (!overridden.isNull())
            version = overridden;
    }
    // The extra query items come straight from the base, as they have no override. This
    // constructor clears isNull, hence the null check in onTestCaseConfigChanged().
    return LiveUpdateConfig(
        textOverride("applicationName", base.applicationName), version,
        textOverride("applicationTargetPlatformId", base.applicationTargetPlatformId),
        textOverride("liveUpdateServerPath", base.liveUpdateServerPath), base.extraQueryItems,
        overrides->intValue(overrideKey("checkUpdateIntervalInSeconds"),
                            base.checkUpdateIntervalInSeconds),
        overrides->intValue(overrideKey("showUpdateAvailableIntervalInSeconds"),
                            base.showUpdateAvailableIntervalInSeconds));
}

void TestCaseConfigWatcher::onTestCaseConfigChanged()
{
    // A null config stops the checks; overrides alone never start them. An
    // unchanged result is ignored by the service.
    m_liveUpdateImpl->setLiveUpdateConfig(m_liveUpdateConfig.isNull ? LiveUpdateConfig()
                                                                    : overriddenLiveUpdateConfig());
}

} // namespace live_update_impl

#include "moc_test_case_config_watcher.cpp"
