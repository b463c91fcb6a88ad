#pragma once

#include "impl/live_update_info.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class MButton;

namespace live_update_impl {

class LiveUpdateDownloader;
class LiveUpdateImpl;
class UpdateIsReadyToInstallDialog;

// Offers a new version: describes it, downloads its setup file into the
// private setup folder (resuming a partial file whose start the service
// confirms), verifies it and hands over to the update-ready dialog. A window
// of its own that deletes itself when closed; hidden, not closed, while the
// update-ready dialog asks.
class LiveUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    LiveUpdateDialog(LiveUpdateImpl* liveUpdateImpl, const LiveUpdateInfo& liveUpdateInfo,
                     QNetworkAccessManager* networkAccessManager);
    ~LiveUpdateDialog() override;

    // Where the setup file goes: the private setup folder and the offered file
    // name's last part; empty when the folder cannot be made.
    static QString setupFilePathFor(const LiveUpdateInfo& liveUpdateInfo);
    // The release notes of a version on the web site.
    static QString releaseNotesUrl(const Version& version);
    // Opens an http or https link through the shared opener; anything else is
    // refused and logged. The links come from the service.
    static bool openLink(const QString& link);

    // Shows, raises and activates the window that asks now: this one, or the
    // update-ready dialog after the hand-over.
    void bringToFront();

    QString descriptionHtml() const;
    QString setupFilePath() const { return m_setupFilePath; }
    const LiveUpdateInfo& liveUpdateInfo() const { return m_liveUpdateInfo; }
    // Null until the download is verified.
    UpdateIsReadyToInstallDialog* updateIsReadyToInstallDialog() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onDownloadAndInstallButtonClicked();
    void onCancelButtonClicked();
    void onLiveUpdateDownloaderStateChanged();
    void onLiveUpdateDownloaderDone(bool error);
    void onLiveUpdateChecksumGetterDone(qlonglong checksum, bool error, QString errorMessage);
    void onDescriptionLabelLinkActivated(QString link);
    void onUpdateIsReadyToInstallDialogClosed(int result);

private:
    void createWidgets();
    void createLayout();
    void createConnections();
    // Plain text, shown as such; errors in red.
    void setStateMessage(const QString& message, bool error);
    QString errorHtml(const QString& html) const;
    void rearmDownloadButton();
    void offerTryAgain();
    void startLiveUpdateDownloader();
    // Deletes the file for a new download; false (shown) when it cannot.
    bool removeSetupFile();
    // A readable file whose size and checksum are the offered ones.
    void verifyAndHandOver();
    void handOver();
    static QWidget* updateIsReadyToInstallDialogParent();

    LiveUpdateImpl* m_liveUpdateImpl;
    LiveUpdateInfo m_liveUpdateInfo;
    QNetworkAccessManager* m_networkAccessManager;
    QString m_setupFilePath;
    // The downloader ends itself when it cannot open or write the file.
    QPointer<LiveUpdateDownloader> m_liveUpdateDownloader;
    QPointer<UpdateIsReadyToInstallDialog> m_updateIsReadyToInstallDialog;

    QLabel* m_descriptionLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_stateLabel = nullptr;
    QLabel* m_setupFilePathLabel = nullptr;
    MButton* m_downloadAndInstallButton = nullptr;
    MButton* m_cancelButton = nullptr;
};

} // namespace live_update_impl
