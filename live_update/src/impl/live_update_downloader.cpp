/*
 * Downloads the setup file into a given path, continuing at the end of whatever is already there,
 * and checks a finished file against the offer. start() opens the file and sends the request;
 * arriving data is appended and turned into a progress figure and a message, which listeners read
 * when stateChanged is emitted. The end of the reply is judged by network error, HTTP status and
 * file size. The checksum is left to isSetupFileVerified(), which callers run on the closed file.
 * The reply and the open file are released together.
 */
#include "impl/live_update_downloader.h"

#include "impl/live_update_request.h"
#include "live_update_texts.h"
#include "misc/data_size_formatter.h"
#include "misc/file_util.h"
#include "network_log_util.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

namespace live_update_impl {

LiveUpdateDownloader::LiveUpdateDownloader(const LiveUpdateConfig& config,
                                           const LiveUpdateInfo& liveUpdateInfo,
                                           const QString& setupFilePath,
                                           QNetworkAccessManager* networkAccessManager,
                                           QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_setupFilePath(setupFilePath)
    , m_networkAccessManager(networkAccessManager)
{}

LiveUpdateDownloader::~LiveUpdateDownloader()
{
    releaseReplyAndFile();
}

// Creates the folder if needed, so even a caller that wants just the path touches the disk. An
// empty string reports failure.
QString LiveUpdateDownloader::setupFolderPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/quillmere-console/live-update");
    if (!FileUtil::makePrivateDir(path)) {
        qCritical() << "Cannot create the setup file folder:" << path;
        return QString();
    }
    return QDir::cleanPath(path);
}

bool LiveUpdateDownloader::isSetupFileVerified(const QString& setupFilePath,
                                               const LiveUpdateInfo& liveUpdateInfo)
{
    // QFileInfo gives 0 for a missing file, which ends here as a size mismatch. Comparing sizes
    // first also spares hashing a file of the wrong length.
    const qint64 size = QFileInfo(setupFilePath).size();
    if (size != liveUpdateInfo.m_size) {
        qCritical() << "Setup file size" << size << "differs from the offered"
                    << liveUpdateInfo.m_size;
        return false;
    }
    qint64 checksum = 0;
    if (!FileUtil::int64HashCode(setupFilePath, &checksum))
        return false;
    if (checksum != liveUpdateInfo.m_checksum) {
        qCritical() << "Setup file checksum" << checksum << "differs from the offered"
                    << liveUpdateInfo.m_checksum;
        return false;
    }
    return true;
}

void LiveUpdateDownloader::setDownloadStateMessage(const QString& message)
{
    // Stored before the signal, because listeners fetch the text from this object while
    // stateChanged is being emitted.
    m_downloadStateMessage = message;
    qDebug().noquote() << message;
    emit stateChanged();
}

void LiveUpdateDownloader::start()
{
    const QString& filename = m_liveUpdateInfo.m_filename;
    // Progress is a share of the offered size, which must be a real size.
    if (m_liveUpdateInfo.m_size <= 0) {
        qCritical() << "Setup file size must be positive:" << m_liveUpdateInfo.m_size;
        // Set before the emits so that the listener shows the message as an error. Returning here
        // also keeps the division in updateProgress() away from a total of 0.
        m_isError = true;
        m_downloadStateMessage = LiveUpdateTexts::networkOrOtherError();
        emit stateChanged();
        emit done(true);
        return;
    }
    setDownloadStateMessage(LiveUpdateTexts::startingDownload().arg(filename));
    m_file = new QFile(m_setupFilePath, this);
    setDownloadStateMessage(LiveUpdateTexts::openingForWriting().arg(m_setupFilePath));
    // Read-write keeps what an earlier attempt wrote.
    if (!m_file->open(QIODevice::ReadWrite)) {
        m_isError = true;
        setDownloadStateMessage(LiveUpdateTexts::cannotOpenFileForWriting().arg(m_setupFilePath));
        deleteLater();
        return;
    }
    const qint64 offset = m_file->size();
    // Opening for read-write leaves the position at 0, where new data would overwrite the part
    // being kept.
    m_file->seek(offset);
    if (offset > 0)
        setDownloadStateMessage(
            LiveUpdateTexts::startDownloadingFromOffset().arg(filename, QString::number(offset)));
    else
        setDownloadStateMessage(LiveUpdateTexts::startingDownload().arg(filename));

    QNetworkRequest request = createLiveUpdateRequest(m_config, QStringLiteral("download"));
    // The offset travels as a query item, so the service must send the bytes from there on. With
    // 400 bytes on disk, the first byte received becomes byte 400 of the file, counting from 0.
    addQueryItem(QStringLiteral("offset"), QString::number(offset), &request);
    m_networkReply = m_networkAccessManager->get(request);
    connect(m_networkReply, &QNetworkReply::readyRead, this,
            &LiveUpdateDownloader::onNetworkReplyReadyRead);
    connect(m_networkReply, &QNetworkReply::finished, this,
            &LiveUpdateDownloader::onNetworkReplyFinished);
}

bool LiveUpdateDownloader::isAcceptedStatus() const
{
    const int status = m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both a plain 200 and a partial-content 206 count as file data. A reply without a status
    // gives 0 and is refused.
    return status == 200 || status == 206;
}

void LiveUpdateDownloader::onNetworkReplyReadyRead()
{
    if (!m_networkReply || !m_file)
        return;
    // An error page is not a part of the setup file.
    if (m_networkReply->error() != QNetworkReply::NoError || !isAcceptedStatus()) {
        // Read and dropped, so the body of a refused reply neither reaches the file nor piles up
        // in the buffer.
        m_networkReply->readAll();
        return;
    }
    const QByteArray data = m_networkReply->readAll();
    qint64 written = 0;
    // write() may take fewer bytes than offered, so the loop continues with the rest. A count of 0
    // is treated as failure too, or the loop would not end.
    while (written < data.size()) {
        const qint64 count = m_file->write(data.constData() + written, data.size() - written);
        if (count <= 0) {
            m_isError = true;
            setDownloadStateMessage(
                LiveUpdateTexts::cannotWriteDataIntoFile().arg(m_setupFilePath));
            // Comes after the message has been emitted, since reset() clears the text.
            reset();
            return;
        }
        written += count;
    }
    // Must run before the size check below. abort() emits finished at once, and that slot releases
    // the reply and the file, so nothing after it may use them.
    updateProgress();
    // A service that sends more than it offered would fill the disk.
    if (m_file->size() > m_liveUpdateInfo.m_size)
        m_networkReply->abort();
}

void LiveUpdateDownloader::updateProgress()
{
    const qint64 total = m_liveUpdateInfo.m_size;
    const qint64 current = m_file ? m_file->size() : 0;
    if (current == total)
        m_downloadStateMessage = LiveUpdateTexts::downloadCompleteVerifyingChecksum();
    else
        m_downloadStateMessage = LiveUpdateTexts::downloadProgress().arg(
            DataSizeFormatter::format(current), DataSizeFormatter::format(total));
    // Multiplying first keeps the fraction, in 64 bits: 50,000,000 of 80,000,000 bytes gives
    // 5,000,000,000 / 80,000,000 = 62. A file longer than offered gives more than 100.
    m_progress = int(current * 100 / total);
    emit stateChanged();
}

void LiveUpdateDownloader::onNetworkReplyFinished()
{
    if (!m_networkReply)
        return;
    // The size must match exactly, so a connection that ends early without an error still counts
    // as a failure, as does an aborted oversized download.
    const bool success = m_networkReply->error() == QNetworkReply::NoError && isAcceptedStatus() &&
                         m_file && m_file->size() == m_liveUpdateInfo.m_size;
    if (success) {
        updateProgress();
    } else {
        m_isError = true;
        m_downloadStateMessage = LiveUpdateTexts::networkOrOtherError();
        qCritical().noquote() << NetworkLogUtil::toString(m_networkReply);
    }
    // Closes the file before done() is emitted, because the receiver verifies it straight away.
    releaseReplyAndFile();
    emit stateChanged();
    emit done(!success);
    // Cleared after the emits, whose receivers still read the message and progress. A receiver
    // must therefore delete this object later, not inside its slot.
    m_downloadStateMessage.clear();
    m_progress = 0;
}

void LiveUpdateDownloader::reset()
{
    m_downloadStateMessage.clear();
    m_progress = 0;
    releaseReplyAndFile();
}

// Can be called repeatedly, as both pointers are nulled. The file on disk is closed but not
// removed, which is what makes resuming possible.
void LiveUpdateDownloader::releaseReplyAndFile()
{
    if (m_networkReply) {
        // Cut off first, so that a late signal from the discarded reply cannot run the slots
        // again.
        m_networkReply->disconnect(this);
        m_networkReply->deleteLater();
        m_networkReply = nullptr;
    }
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}

} // namespace live_update_impl

#include "moc_live_update_downloader.cpp"
