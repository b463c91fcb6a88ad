#pragma once

#include "live_update_config.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

// Asks the service for the checksum of the setup file's first `offset` bytes,
// to learn whether a partial download may be kept. Reports once with `done`,
// then deletes itself.
class LiveUpdateChecksumGetter : public QObject
{
    Q_OBJECT

public:
    // The answer is one number; anything longer is not one.
    static constexpr qint64 maxReplyBodyBytes = 1024;

    LiveUpdateChecksumGetter(const LiveUpdateConfig& config, qint64 offset,
                             QNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateChecksumGetter() override;

    void start();

signals:
    // On failure `checksum` is 0 and `errorMessage` says why (in English).
    void done(qlonglong checksum, bool error, QString errorMessage);

private slots:
    void onNetworkReplyFinished();

private:
    LiveUpdateConfig m_config;
    qint64 m_offset;
    QNetworkAccessManager* m_networkAccessManager;
    QPointer<QNetworkReply> m_networkReply;
};

} // namespace live_update_impl
