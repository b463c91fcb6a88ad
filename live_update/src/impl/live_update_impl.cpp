#include "impl/live_update_impl.h"

#include "built_in_hosts.h"
#include "html_util/html_util.h"
#include "impl/live_update_dialog.h"
#include "impl/live_update_icons.h"
#include "impl/live_update_info_getter.h"
#include "live_update_texts.h"
#include "logged_network_access_manager.h"
#include "misc/distribution_channel.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace live_update_impl {

namespace {

constexpr int FirstCheckDelayMillis = 5000;

// Not modal: the answer arrives inside a network event.
QMessageBox* showMessageBox(QMessageBox::Icon icon, const QString& objectName, const QString& title,
                            const QString& text, Qt::TextFormat format)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok);
    box->setObjectName(objectName);
    box->setTextFormat(format);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Links go through the one opener, not straight to the desktop.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, box,
                         [](const QString& link) { LiveUpdateDialog::openLink(link); });
    }
    box->show();
    return box;
}

} // namespace

LiveUpdateImpl::LiveUpdateImpl()
    : m_networkAccessManager(new LoggedNetworkAccessManager(this))
{
    qRegisterMetaType<LiveUpdateInfo>();
    // The dialogs' pictures are loaded by the first dialog: the service starts with the program.
}

LiveUpdateImpl::~LiveUpdateImpl()
{
    // The offer reads this service; it does not outlive it.
    if (m_liveUpdateDialog) {
        m_liveUpdateDialog->disconnect(this);
        delete m_liveUpdateDialog;
    }
}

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
    deleteLiveUpdateDialog();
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
    // A failed check changes neither the stored answer nor the critical flag;
    // an automatic one fails silently, the next period retries.
    if (error) {
        if (m_isManualCheckInProgress) {
            endManualCheck();
            showCannotRetrieveMessage();
        }
        return;
    }
    // A manual check that finds nothing new leaves everything as it was.
    if (m_isManualCheckInProgress && !liveUpdateInfo.m_isNotify) {
        endManualCheck();
        showUpToDateMessage();
        return;
    }
    const bool same = liveUpdateInfo == m_liveUpdateInfo;
    if (!same)
        deleteLiveUpdateDialog();
    m_liveUpdateInfo = liveUpdateInfo;
    if (liveUpdateInfo.m_isNotify) {
        if (m_isManualCheckInProgress) {
            endManualCheck();
            showLiveUpdateDialog(liveUpdateInfo);
        } else if (!same || m_showUpdateAvailableTimeout.isExpired()) {
            showLiveUpdateDialog(liveUpdateInfo);
        }
    }
    m_isCriticalUpdateDetected = liveUpdateInfo.m_isCritical;
    if (m_isCriticalUpdateDetected)
        emit criticalUpdateDetected();
    if ((liveUpdateInfo.m_version > m_liveUpdateConfig.applicationVersion &&
         !liveUpdateInfo.m_isCritical) ||
        liveUpdateInfo.m_isNotify)
        emit nonCriticalUpdateDetected();
}

void LiveUpdateImpl::showLiveUpdateDialog(const LiveUpdateInfo& liveUpdateInfo)
{
    m_showUpdateAvailableTimeout.restart();
    // An open offer keeps the answer it was made for.
    if (!m_liveUpdateDialog) {
        m_liveUpdateDialog = new LiveUpdateDialog(this, liveUpdateInfo, m_networkAccessManager);
        connect(m_liveUpdateDialog, &QObject::destroyed, this,
                &LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed);
    }
    m_liveUpdateDialog->bringToFront();
}

void LiveUpdateImpl::deleteLiveUpdateDialog()
{
    // Its destroyed() forgets it.
    delete m_liveUpdateDialog;
}

void LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed()
{
    m_liveUpdateDialog = nullptr;
    // The next automatic offer of the same update counts from now.
    m_showUpdateAvailableTimeout.restart();
}

void LiveUpdateImpl::showCannotRetrieveMessage()
{
    const QString text = LiveUpdateTexts::errorCannotRetrieve() +
                         m_liveUpdateConfig.applicationName + LiveUpdateTexts::updateFromServer();
    showMessageBox(QMessageBox::Critical, QStringLiteral("cannotRetrieveUpdateBox"), text, text,
                   Qt::PlainText);
}

void LiveUpdateImpl::showUpToDateMessage()
{
    const QString title = LiveUpdateTexts::yourIsUpToDate().arg(m_liveUpdateConfig.applicationName);
    const QString downloadPage = QStringLiteral("https://www.") + BuiltInHosts::organisationDomain +
                                 QStringLiteral("/live-chat-apps");
    const QString text =
        QStringLiteral("<html><body><b>") + HtmlUtil::escape(title) + QStringLiteral("</b><br>") +
        LiveUpdateTexts::version() + QLatin1Char(' ') +
        HtmlUtil::escape(m_liveUpdateConfig.applicationVersion.toShortString()) +
        LiveUpdateTexts::platform() +
        HtmlUtil::escape(m_liveUpdateConfig.applicationTargetPlatformId) +
        QStringLiteral("<br><br>") +
        LiveUpdateTexts::forMoreInformation().arg(
            QString(QStringLiteral("<a href=\"") + downloadPage + QStringLiteral("\">")),
            QStringLiteral("</a>")) +
        QStringLiteral("</body></html>");
    showMessageBox(QMessageBox::Information, QStringLiteral("upToDateBox"), title, text,
                   Qt::RichText);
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
