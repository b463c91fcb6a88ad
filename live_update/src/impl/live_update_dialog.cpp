/*
 * Runs the update offer from the first click to the start of the installer. A click looks at the
 * setup file on disk and then hands over a verified one, deletes an oversized one, asks the
 * service about a partial one, or downloads. The checksum getter and the downloader report back
 * through signals, and their outcomes lead to the hand-over or to a re-armed button. After the
 * hand-over this window stays hidden but alive, because it receives the other dialog's answer and
 * checks the file once more before the installer starts. m_setupFilePath, set in the constructor,
 * ties these steps together.
 */
#include "impl/live_update_dialog.h"

#include "built_in_hosts.h"
#include "html_util/html_util.h"
#include "impl/live_update_checksum_getter.h"
#include "impl/live_update_dialog_frame.h"
#include "impl/live_update_downloader.h"
#include "impl/live_update_icons.h"
#include "impl/live_update_impl.h"
#include "impl/live_update_installer_starter.h"
#include "impl/update_is_ready_to_install_dialog.h"
#include "links/link_opener.h"
#include "live_update_texts.h"
#include "mbutton/m_button.h"
#include "misc/file_util.h"
#include "palette/m_palette.h"
#include "prime/log_text.h"
#include "widget_util/widget_util.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QUrl>

#include <algorithm>

namespace live_update_impl {

namespace {

QString paddedButtonText(const QString& text)
{
    return QStringLiteral("   ") + text + QStringLiteral("   ");
}

// Escapes the address but inserts innerHtml as it is, so callers may pass markup such as a bold
// caption and must escape plain text themselves.
QString anchor(const QString& href, const QString& innerHtml, const QColor& colour)
{
    return QStringLiteral("<a style=\"color:") + colour.name() + QStringLiteral("\" href=\"") +
           HtmlUtil::escape(href) + QStringLiteral("\">") + innerHtml + QStringLiteral("</a>");
}

} // namespace

// The dialog has no parent, so closing it is what deletes it. The three create calls depend on
// their order: the layout and the connections use the widgets, and the description text needs the
// members initialised above.
LiveUpdateDialog::LiveUpdateDialog(LiveUpdateImpl* liveUpdateImpl,
                                   const LiveUpdateInfo& liveUpdateInfo,
                                   QNetworkAccessManager* networkAccessManager)
    : QDialog(nullptr, WidgetUtil::dialogWindowFlags())
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_networkAccessManager(networkAccessManager)
    , m_setupFilePath(setupFilePathFor(liveUpdateInfo))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_liveUpdateImpl->liveUpdateConfig().applicationName + QLatin1Char(' ') +
                   LiveUpdateTexts::update());
    createWidgets();
    createLayout();
    createConnections();
}

LiveUpdateDialog::~LiveUpdateDialog() = default;

// An empty result stands for both an unsuitable name and a missing folder; the click handler tests
// for it before it touches the disk. Asking for the folder also creates it when needed.
QString LiveUpdateDialog::setupFilePathFor(const LiveUpdateInfo& liveUpdateInfo)
{
    // Only a plain name: the file lies directly in the setup folder.
    const QString& filename = liveUpdateInfo.m_filename;
    if (!LiveUpdateInfo::isPlainFilename(filename))
        return QString();
    const QString folder = LiveUpdateDownloader::setupFolderPath();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + filename;
}

// The domain comes from the program and not from the offer; the offer supplies just the version at
// the end.
QString LiveUpdateDialog::releaseNotesUrl(const Version& version)
{
    return QStringLiteral("https://www.") + BuiltInHosts::organisationDomain +
           QStringLiteral("/live-chat-apps/releases/live-chat-software-") + version.toShortString();
}

bool LiveUpdateDialog::openLink(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // A link without a scheme gives an empty string here and is refused like a file or mailto
    // link.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "Live update link not opened:" << LogText::cut(link);
        return false;
    }
    return LinkOpener::open(url);
}

UpdateIsReadyToInstallDialog* LiveUpdateDialog::updateIsReadyToInstallDialog() const
{
    // Becomes null again once that dialog has been deleted, because a QPointer holds it.
    return m_updateIsReadyToInstallDialog;
}

void LiveUpdateDialog::bringToFront()
{
    QWidget* window = this;
    // Both conditions are needed. When the check after the user's answer fails, this window is
    // shown again while the pointer may still refer to the answered dialog, and then this window
    // is the one to raise.
    if (m_updateIsReadyToInstallDialog && isHidden())
        window = m_updateIsReadyToInstallDialog;
    window->show();
    window->raise();
    window->activateWindow();
}

// Builds the whole text anew from the offer, the configuration and the current palette, so it can
// be called again whenever the colours change. Names and versions are escaped here, while the
// LiveUpdateTexts strings go in as markup.
QString LiveUpdateDialog::descriptionHtml() const
{
    const LiveUpdateConfig config = m_liveUpdateImpl->liveUpdateConfig();
    const QString app = HtmlUtil::escape(config.applicationName);
    const QString offered = HtmlUtil::escape(m_liveUpdateInfo.m_version.toShortString());
    const QString current = HtmlUtil::escape(config.applicationVersion.toShortString());
    const MPalette* palette = MPalette::forObject(this);
    // The dark red of the notice cannot be read on a dark window.
    const QString noticeColour =
        palette->isDark() ? QStringLiteral("#ff8a8a") : QStringLiteral("#800000");

    // Both values go into one arg() call, which replaces the placeholders in a single pass. With
    // two chained calls, a "%2" inside the first value would be taken for a placeholder.
    QString html = QStringLiteral("<b>") +
                   LiveUpdateTexts::newVersionAvailable().arg(offered, app) +
                   QStringLiteral("</b>");
    // The notice names the running version, not the offered one, since that is the version the
    // changes do not fit.
    if (m_liveUpdateInfo.m_isCritical)
        html += QStringLiteral("<br><br><font color=\"") + noticeColour + QStringLiteral("\">") +
                LiveUpdateTexts::serversChanged() + QLatin1Char(' ') +
                LiveUpdateTexts::changesNotCompatible().arg(app, current) +
                QStringLiteral("</font>");
    html += QStringLiteral("<br><br>") +
            anchor(releaseNotesUrl(m_liveUpdateInfo.m_version),
                   LiveUpdateTexts::whatsNewInThisVersion(), palette->link()) +
            QStringLiteral("<br><br>");
    html += LiveUpdateTexts::toSetupNewVersion().arg(app);
    html += QLatin1Char(' ') + LiveUpdateTexts::youCanAlso() + QLatin1Char(' ') +
            anchor(m_liveUpdateInfo.m_downloadLink,
                   QStringLiteral("<b>") + LiveUpdateTexts::downloadItManually() +
                       QStringLiteral("</b>"),
                   palette->link()) +
            QLatin1Char('.');
    html += QStringLiteral("<br><br><b>") + LiveUpdateTexts::updateInformation() +
            QStringLiteral("</b>");
    html += QStringLiteral("<table><tr><td>") + LiveUpdateTexts::version() +
            QStringLiteral("</td><td>&nbsp;&nbsp;</td><td>") + offered +
            QStringLiteral("</td></tr><tr><td>") + LiveUpdateTexts::fileName() +
            QStringLiteral("</td><td></td><td>") + HtmlUtil::escape(m_liveUpdateInfo.m_filename) +
            QStringLiteral("</td></tr><tr><td>") + LiveUpdateTexts::isCritical() +
            QStringLiteral("</td><td></td><td>") +
            (m_liveUpdateInfo.m_isCritical ? LiveUpdateTexts::yes() : LiveUpdateTexts::no()) +
            QStringLiteral("</td></tr></table>");
    return html;
}

void LiveUpdateDialog::createWidgets()
{
    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextFormat(Qt::RichText);
    m_descriptionLabel->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external links enabled QLabel would open them itself and not emit linkActivated, so the
    // scheme check in openLink() would be bypassed.
    m_descriptionLabel->setOpenExternalLinks(false);
    m_descriptionLabel->setText(descriptionHtml());

    // The bar keeps Qt's default range of 0 to 100, which is the range the state slot clamps
    // progress to.
    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);

    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("stateLabel"));
    m_stateLabel->setWordWrap(true);
    // Always markup, so that a path or a server's text cannot turn into any.
    m_stateLabel->setTextFormat(Qt::RichText);

    m_setupFilePathLabel = new QLabel(this);
    m_setupFilePathLabel->setObjectName(QStringLiteral("setupFilePathLabel"));
    // Plain text shows a path containing "<" or "&" literally.
    m_setupFilePathLabel->setTextFormat(Qt::PlainText);

    m_downloadAndInstallButton =
        new MButton(paddedButtonText(LiveUpdateTexts::downloadAndInstall()), this);
    m_downloadAndInstallButton->setObjectName(QStringLiteral("downloadAndInstallButton"));
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();
    m_cancelButton = new MButton(LiveUpdateTexts::cancel(), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
}

void LiveUpdateDialog::createLayout()
{
    QVBoxLayout* contentColumn = LiveUpdateDialogFrame::newContentColumn();
    contentColumn->addWidget(m_descriptionLabel);
    contentColumn->addSpacing(12);
    contentColumn->addWidget(m_progressBar);
    contentColumn->addSpacing(4);
    contentColumn->addWidget(m_stateLabel);
    contentColumn->addWidget(m_setupFilePathLabel);

    // The 32 is the row's top margin, which sets the buttons apart from the content above.
    QBoxLayout* buttonRow = LiveUpdateDialogFrame::newButtonRow(32);
    // The buttons sit at the right.
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_downloadAndInstallButton);
    buttonRow->addWidget(m_cancelButton);

    // Until this call the column and the row belong to no layout. The icon must be the one
    // paintEvent() draws, because the left margin is measured from it.
    LiveUpdateDialogFrame::setLayout(this, &LiveUpdateIcons::instance().liveUpdateDialogIcon,
                                     contentColumn, buttonRow);
}

void LiveUpdateDialog::createConnections()
{
    connect(m_descriptionLabel, &QLabel::linkActivated, this,
            &LiveUpdateDialog::onDescriptionLabelLinkActivated);
    connect(m_downloadAndInstallButton, &QPushButton::clicked, this,
            &LiveUpdateDialog::onDownloadAndInstallButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &LiveUpdateDialog::onCancelButtonClicked);
}

void LiveUpdateDialog::changeEvent(QEvent* event)
{
    // The base class handles the event first. The label is tested below because a palette change
    // can arrive before createWidgets() has run.
    QDialog::changeEvent(event);
    // The links and the notice take the colours of the window's palette.
    if (event->type() == QEvent::PaletteChange && m_descriptionLabel)
        m_descriptionLabel->setText(descriptionHtml());
}

void LiveUpdateDialog::paintEvent(QPaintEvent*)
{
    // Draws into the left margin that createLayout() reserved; the point is given for 96 DPI and
    // scaled by the frame.
    LiveUpdateDialogFrame::paintPicture(this, &LiveUpdateIcons::instance().liveUpdateDialogIcon,
                                        QPoint(10, 10));
}

// Escapes first and colours afterwards; the other way round the font tag itself would show up as
// text. A message "a<b" becomes "a&lt;b" and reads as written.
void LiveUpdateDialog::setStateMessage(const QString& message, bool error)
{
    const QString html = HtmlUtil::escape(message);
    m_stateLabel->setText(error ? errorHtml(html) : html);
}

// Takes finished markup and does not escape it, so plain text has to come through
// setStateMessage().
QString LiveUpdateDialog::errorHtml(const QString& html) const
{
    // Brighter on a dark window, where the usual red is hard to read.
    const QString colour =
        MPalette::forObject(this)->isDark() ? QStringLiteral("#ff6060") : QStringLiteral("#e00000");
    return QStringLiteral("<font color=\"") + colour + QStringLiteral("\">") + html +
           QStringLiteral("</font>");
}

// Undoes the disabling done by the click handler. Enabling comes first because a disabled widget
// cannot take the focus. While the button was disabled the focus can have moved to Cancel and made
// it the default, so that is taken back, or Enter would close the dialog.
void LiveUpdateDialog::rearmDownloadButton()
{
    m_downloadAndInstallButton->setEnabled(true);
    m_cancelButton->setDefault(false);
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();
}

// The button keeps its slot, so a further try examines the file on disk afresh and can resume what
// the failed attempt left.
void LiveUpdateDialog::offerTryAgain()
{
    rearmDownloadButton();
    m_downloadAndInstallButton->setText(paddedButtonText(LiveUpdateTexts::tryDownloadAgain()));
}

// Chooses the next step from the file on disk. With 1000 bytes offered: no file starts a download
// from 0; 1000 bytes with the right checksum are handed over; 1200 bytes are deleted and fetched
// anew; 400 bytes are kept if the service confirms the checksum of the first 400. A file of 1000
// bytes with a wrong checksum also takes that last path, as does an empty file.
void LiveUpdateDialog::onDownloadAndInstallButtonClicked()
{
    // Stays disabled while a getter or downloader works, so a second click cannot start another
    // one on the same file. rearmDownloadButton() enables it again.
    m_downloadAndInstallButton->setEnabled(false);
    if (m_setupFilePath.isEmpty()) {
        // No folder to write into, or no plain name to write.
        setStateMessage(LiveUpdateTexts::cannotOpenFileForWriting().arg(
                            QString(LiveUpdateDownloader::setupFolderPath() + QLatin1Char('/') +
                                    m_liveUpdateInfo.m_filename)),
                        true);
        return;
    }
    m_setupFilePathLabel->setText(m_setupFilePath);
    // QFileInfo caches what it reads, so the comparisons below and the offset sent to the service
    // use the same size.
    const QFileInfo file(m_setupFilePath);
    if (!file.exists()) {
        startLiveUpdateDownloader();
        return;
    }
    // Complete from an earlier run: nothing to fetch.
    if (file.size() == m_liveUpdateInfo.m_size &&
        LiveUpdateDownloader::isSetupFileVerified(m_setupFilePath, m_liveUpdateInfo)) {
        handOver();
        return;
    }
    // Longer than the setup file: no start of it can be kept.
    if (file.size() > m_liveUpdateInfo.m_size) {
        // When removal fails, removeSetupFile() has already shown the reason and re-armed the
        // button, so there is nothing left to do here.
        if (removeSetupFile())
            startLiveUpdateDownloader();
        return;
    }
    setStateMessage(LiveUpdateTexts::retrievingChecksum(), false);
    // The getter deletes itself after reporting. Being a child of this dialog, it also goes away,
    // along with its request, when the user cancels first.
    auto* getter = new LiveUpdateChecksumGetter(m_liveUpdateImpl->liveUpdateConfig(), file.size(),
                                                m_networkAccessManager, this);
    connect(getter, &LiveUpdateChecksumGetter::done, this,
            &LiveUpdateDialog::onLiveUpdateChecksumGetterDone);
    getter->start();
}

void LiveUpdateDialog::onCancelButtonClicked()
{
    // Closing deletes the dialog and with it a running getter or downloader. The partial file
    // stays on disk for a later resume.
    done(0);
}

// The service's checksum covers the first bytes up to the offset, and the offset was the size of
// the local file. Hashing the whole local file therefore compares the same range. Equal values let
// the downloader continue at the end of the file; different ones mean that the file has to go and
// the download begins at 0.
void LiveUpdateDialog::onLiveUpdateChecksumGetterDone(qlonglong checksum, bool error,
                                                      QString errorMessage)
{
    // Must be tested before any comparison, because a failed request reports 0, which is not a
    // checksum of anything. The partial file is kept, and the button keeps its caption.
    if (error) {
        rearmDownloadButton();
        setStateMessage(errorMessage, true);
        return;
    }
    qint64 localChecksum = 0;
    if (!FileUtil::int64HashCode(m_setupFilePath, &localChecksum)) {
        setStateMessage(LiveUpdateTexts::cannotCalculateChecksum(), true);
        offerTryAgain();
        return;
    }
    if (localChecksum == checksum) {
        setStateMessage(LiveUpdateTexts::checksumIsOk(), false);
        startLiveUpdateDownloader();
        return;
    }
    setStateMessage(LiveUpdateTexts::checksumIsIncorrect(), true);
    if (removeSetupFile())
        startLiveUpdateDownloader();
}

bool LiveUpdateDialog::removeSetupFile()
{
    // QFile::remove() also returns false when the file is already gone. A further click then finds
    // no file and starts a fresh download.
    if (QFile::remove(m_setupFilePath))
        return true;
    qCritical() << "Cannot remove the setup file" << m_setupFilePath;
    setStateMessage(LiveUpdateTexts::cannotRemoveCorruptedSetupFile() + m_setupFilePath +
                        QStringLiteral("\"."),
                    true);
    offerTryAgain();
    return false;
}

void LiveUpdateDialog::startLiveUpdateDownloader()
{
    auto* downloader =
        new LiveUpdateDownloader(m_liveUpdateImpl->liveUpdateConfig(), m_liveUpdateInfo,
                                 m_setupFilePath, m_networkAccessManager, this);
    // Stored before start(), which can emit done() before it returns, for instance when the
    // offered size is not positive. The done slot needs the pointer to dispose of the downloader.
    // For the same reason both signals are connected first.
    m_liveUpdateDownloader = downloader;
    connect(downloader, &LiveUpdateDownloader::stateChanged, this,
            &LiveUpdateDialog::onLiveUpdateDownloaderStateChanged);
    connect(downloader, &LiveUpdateDownloader::done, this,
            &LiveUpdateDialog::onLiveUpdateDownloaderDone);
    downloader->start();
}

void LiveUpdateDialog::onLiveUpdateDownloaderStateChanged()
{
    // The downloader may end itself without done(); its sender is still whole here.
    auto* downloader = qobject_cast<LiveUpdateDownloader*>(sender());
    if (!downloader)
        return;
    setStateMessage(downloader->downloadStateMessage(), downloader->isError());
    // Progress can pass 100 when the service sends too much: 1010 bytes of 1000 give 101.
    // QProgressBar ignores values outside its range, so without the clamp the bar would stop
    // short.
    m_progressBar->setValue(std::clamp(downloader->progress(), 0, 100));
}

void LiveUpdateDialog::onLiveUpdateDownloaderDone(bool error)
{
    if (m_liveUpdateDownloader) {
        // This slot runs inside the downloader's own emit, and the downloader still changes its
        // members afterwards, so it must not be deleted on the spot.
        m_liveUpdateDownloader->deleteLater();
        m_liveUpdateDownloader = nullptr;
    }
    if (error) {
        offerTryAgain();
        return;
    }
    // The downloader has compared just the size so far. It closes the file before it emits done(),
    // so the check reads everything that was written.
    verifyAndHandOver();
}

// Serves both the end of a download and the failed check after the user's answer. On failure the
// button is re-armed and the file is left for the click handler to judge.
void LiveUpdateDialog::verifyAndHandOver()
{
    if (LiveUpdateDownloader::isSetupFileVerified(m_setupFilePath, m_liveUpdateInfo)) {
        handOver();
        return;
    }
    // The check returns a bare false, so opening the file here serves to pick the message:
    // unreadable file or wrong content.
    QFile file(m_setupFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setStateMessage(LiveUpdateTexts::cannotCalculateChecksum(), true);
        offerTryAgain();
        return;
    }
    // The text carries its own line break.
    m_stateLabel->setText(errorHtml(LiveUpdateTexts::invalidSetupFileChecksum()));
    offerTryAgain();
}

void LiveUpdateDialog::handOver()
{
    setStateMessage(LiveUpdateTexts::downloadSuccessfullyFinished(), false);
    // Hidden rather than closed, since closing would delete this dialog and the answer would have
    // no receiver. It also has to be hidden before the parent for the new dialog is chosen.
    hide();
    // A previous one can still exist when the file is handed over a second time.
    if (m_updateIsReadyToInstallDialog)
        m_updateIsReadyToInstallDialog->deleteLater();
    auto* dialog =
        new UpdateIsReadyToInstallDialog(m_liveUpdateImpl->liveUpdateConfig().applicationName,
                                         m_liveUpdateInfo, updateIsReadyToInstallDialogParent());
    m_updateIsReadyToInstallDialog = dialog;
    connect(dialog, &QDialog::finished, this,
            &LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed);
    // The other dialog may have a main window as parent, or none, so parentage does not tie it to
    // this one. This connection removes it when this dialog goes.
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->show();
}

// Prefers the active main window, then a visible main window from the list searched backwards,
// then whatever window is active. The result is null when there is no active window to fall back
// on, and the dialog then stands alone.
QWidget* LiveUpdateDialog::updateIsReadyToInstallDialogParent()
{
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<QMainWindow*>(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* window = *it;
        if (window->isVisible() && window->isWindow() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    // Never this dialog: it is hidden now and deleted before the other one.
    if (qobject_cast<LiveUpdateDialog*>(active))
        return nullptr;
    return active;
}

void LiveUpdateDialog::onDescriptionLabelLinkActivated(QString link)
{
    openLink(link);
}

void LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed(int result)
{
    // 0 is QDialog::Rejected, which Escape and the window's close button also give. Closing this
    // hidden dialog ends the offer and leaves the verified file in place.
    if (result == 0) {
        done(0);
        return;
    }
    // The file waited for the answer: what runs must still be what was verified.
    if (!LiveUpdateDownloader::isSetupFileVerified(m_setupFilePath, m_liveUpdateInfo)) {
        // Shown first because the failure text appears in this window. Should the second check
        // succeed after all, handOver() hides it again.
        show();
        verifyAndHandOver();
        return;
    }
    auto* starter = new LiveUpdateInstallerStarter(m_liveUpdateImpl, m_setupFilePath);
    // When it cannot start (it says why), the offer ends; the verified file stays
    // for the next one.
    if (!starter->start())
        done(0);
}

} // namespace live_update_impl

#include "moc_live_update_dialog.cpp"
