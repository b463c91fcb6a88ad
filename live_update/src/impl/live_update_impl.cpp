#include "impl/live_update_impl.h"

#include "impl/live_update_icons.h"
#include "impl/live_update_info_getter.h"
#include "logged_network_access_manager.h"
#include "misc/distribution_channel.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace live_update_impl {

namespace {

constexpr int FirstCheckDelayMillis = 5000;

} // namespace

LiveUpdateImpl::LiveUpdateImpl()
    : m_networkAccessManager(new LoggedNetworkAccessManager(this))
{
    qRegisterMetaType<LiveUpdateInfo>();
    // The dialogs' pictures are ready before the first offer.
    LiveUpdateIcons::instance();
}

LiveUpdateImpl::~LiveUpdateImpl() = default;

QNetworkAccessManager* LiveUpdateImpl::networkAccessManager() const
{
    return m_networkAccessManager;
}

void LiveUpdateImpl::setLiveUpdateConfig(const LiveUpdateConfig& config)
{
    if (config == m_liveUpdateConfig)
        return;
    m_liveUpdateConfig = config;
    delete m_checkUpdateTimer;
    m_checkUpdateTimer = nullptr;
    if (config.isNull)
        return;

    // Expired from now on, so that the next offer is shown at once.
    m_showUpdateAvailableTimeout.setTimeoutSeconds(config.showUpdateAvailableIntervalInSeconds, 0);
    m_showUpdateAvailableTimeout.expireAfterMillis(0);

    // A period of 0 or less (only an override can give one) would ask without pause.
    if (config.checkUpdateIntervalInSeconds > 0) {
        m_checkUpdateTimer = new QTimer(this);
        m_checkUpdateTimer->setObjectName(QStringLiteral("checkUpdateTimer"));
        m_checkUpdateTimer->setInterval(int(std::min<qint64>(
            qint64(config.checkUpdateIntervalInSeconds) * 1000, std::numeric_limits<int>::max())));
        connect(m_checkUpdateTimer, &QTimer::timeout, this,
                &LiveUpdateImpl::startLiveUpdateInfoGetter);
        m_checkUpdateTimer->start();
    } else {
        qWarning() << "No periodic update check: checkUpdateIntervalInSeconds ="
                   << config.checkUpdateIntervalInSeconds;
    }

    // Its own object rather than a bare single shot, so that it can be found; an
    // earlier one still pending is not cancelled.
    auto* firstCheck = new QTimer(this);
    firstCheck->setObjectName(QStringLiteral("firstCheckTimer"));
    firstCheck->setSingleShot(true);
    firstCheck->setTimerType(Qt::CoarseTimer);
    firstCheck->setInterval(FirstCheckDelayMillis);
    connect(firstCheck, &QTimer::timeout, this, &LiveUpdateImpl::startLiveUpdateInfoGetter);
    connect(firstCheck, &QTimer::timeout, firstCheck, &QObject::deleteLater);
    firstCheck->start();
}

void LiveUpdateImpl::startManualCheckForUpdate()
{
    if (!m_isManualCheckInProgress) {
        m_isManualCheckInProgress = true;
        emit manualCheckForUpdateToggled(true);
    }
    startLiveUpdateInfoGetter();
}

void LiveUpdateImpl::startLiveUpdateInfoGetter()
{
    // Builds distributed through an app store are updated by the store.
    if (DistributionChannel::isAppStore())
        return;
    if (m_liveUpdateConfig.isNull) {
        qCritical() << "m_liveUpdateConfig is null";
        return;
    }
    auto* getter = new LiveUpdateInfoGetter(m_liveUpdateConfig, m_isManualCheckInProgress,
                                            m_networkAccessManager, this);
    connect(getter, &LiveUpdateInfoGetter::done, this, &LiveUpdateImpl::onLiveUpdateInfoGetterDone);
    getter->start();
}

void LiveUpdateImpl::onLiveUpdateInfoGetterDone(bool error, LiveUpdateInfo liveUpdateInfo)
{
    qDebug().noquote() << QStringLiteral("onLiveUpdateInfoGetterDone(") +
                              (error ? QStringLiteral("true") : QStringLiteral("false")) +
                              QLatin1Char(',') + liveUpdateInfo.toString() + QLatin1Char(')');
    // A failed check changes neither the stored answer nor the critical flag.
    if (error) {
        endManualCheck();
        return;
    }
    // A manual check that finds nothing new leaves everything as it was.
    if (m_isManualCheckInProgress && !liveUpdateInfo.m_isNotify) {
        endManualCheck();
        return;
    }
    m_liveUpdateInfo = liveUpdateInfo;
    if (liveUpdateInfo.m_isNotify)
        endManualCheck();
    m_isCriticalUpdateDetected = liveUpdateInfo.m_isCritical;
    if (m_isCriticalUpdateDetected)
        emit criticalUpdateDetected();
    if ((liveUpdateInfo.m_version > m_liveUpdateConfig.applicationVersion &&
         !liveUpdateInfo.m_isCritical) ||
        liveUpdateInfo.m_isNotify)
        emit nonCriticalUpdateDetected();
}

void LiveUpdateImpl::endManualCheck()
{
    if (!m_isManualCheckInProgress)
        return;
    m_isManualCheckInProgress = false;
    emit manualCheckForUpdateToggled(false);
}

} // namespace live_update_impl

#include "moc_live_update_impl.cpp"
