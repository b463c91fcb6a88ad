#pragma once

#include "impl/live_update_info.h"
#include "live_update_config.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

// Appends the rest of the setup file to what is on disk, from the local size on
// ("download" with that "offset"), and tells its progress in a message and a
// percentage. Only a 200 or 206 answer is written; what ends with the file's
// size other than the offered one ends in the network-error case.
class LiveUpdateDownloader : public QObject
{
    Q_OBJECT

public:
    LiveUpdateDownloader(const LiveUpdateConfig& config, const LiveUpdateInfo& liveUpdateInfo,
                         const QString& setupFilePath, QNetworkAccessManager* networkAccessManager,
                         QObject* parent);
    ~LiveUpdateDownloader() override;

    // The private folder (0700) of the user's data directory that setup files
    // go into, created when missing; empty when it cannot be made.
    static QString setupFolderPath();

    // What is offered must be what arrived: the size equal to "Size" and the
    // checksum over the whole file equal to "Checksum". False, logged, otherwise.
    static bool isSetupFileVerified(const QString& setupFilePath,
                                    const LiveUpdateInfo& liveUpdateInfo);

    void start();

    QString downloadStateMessage() const { return m_downloadStateMessage; }
    bool isError() const { return m_isError; }
    // current × 100 / total; past 100 when the service sends too much.
    int progress() const { return m_progress; }

    // Stores the message, logs it (debug) and emits stateChanged().
    void setDownloadStateMessage(const QString& message);

signals:
    void stateChanged();
    // The transfer ended; not after a failure to open or write the file.
    void done(bool error);

private slots:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();

private:
    void updateProgress();
    void reset();
    void releaseReplyAndFile();
    bool isAcceptedStatus() const;

    LiveUpdateConfig m_config;
    LiveUpdateInfo m_liveUpdateInfo;
    QString m_setupFilePath;
    QNetworkAccessManager* m_networkAccessManager;
    QString m_downloadStateMessage;
    bool m_isError = false;
    int m_progress = 0;
    QPointer<QNetworkReply> m_networkReply;
    QFile* m_file = nullptr;
};

} // namespace live_update_impl
