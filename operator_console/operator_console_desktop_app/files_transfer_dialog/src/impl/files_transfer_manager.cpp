/*
 * Uploads queued files to their rooms as multipart HTTP posts, a limited number at a time. The
 * pool holds the records and their statuses, while m_fileTransferIdByReply ties each running reply
 * to its record. startNextUpload() fills the free slots; it runs after files are added, after a
 * repeat and after a reply finishes, so finished uploads keep the queue moving. An abort runs the
 * finish handler before it returns, so code that wants a particular final status sets it before
 * aborting. Failures are reported through the record's status and error text.
 */
#include "impl/files_transfer_manager.h"

#include "file_transfer_info.h"
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_info_pool.h"
#include "logged_network_access_manager.h"
#include "model.h"
#include "network.h"
#include "network_log_util.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "time/clock.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace files_transfer_dialog_impl {

namespace {

// The server names these segments; they must stay one segment each.
bool isUsablePathSegment(const QString& segment)
{
    // Percent-encoding leaves dots alone, so "." and ".." would come through it and still act as
    // steps in the path.
    return !segment.isEmpty() && segment != QLatin1String(".") && segment != QLatin1String("..");
}

// The file name goes between double quotes of a header value: a quote or a
// line break in it would end the value or the header.
QByteArray quotedFileName(const QString& fileName)
{
    // A file called a"b.txt is sent as a%22b.txt.
    QByteArray name = fileName.toUtf8();
    name.replace('"', "%22");
    name.replace('\r', "%0D");
    name.replace('\n', "%0A");
    return name;
}

// Qt writes the whole URL into some error texts; the connection id must not
// reach the window or the log through them.
QString maskedErrorString(const QNetworkReply* reply)
{
    // The error text may hold the URL in its readable or its fully encoded form, so both are
    // replaced.
    QString text = reply->errorString();
    const QUrl url = reply->request().url();
    const QString masked = NetworkLogUtil::maskedUrlText(url);
    text.replace(url.toString(), masked);
    text.replace(url.toString(QUrl::FullyEncoded), masked);
    return text;
}

} // namespace

FilesTransferManager::FilesTransferManager(Model* model, Profile* profile, Network* network,
                                           FilesTransferInfoPool* pool, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_profile(profile)
    , m_network(network)
    , m_pool(pool)
{
    connect(m_model, &Model::modelEvent, this, &FilesTransferManager::onModelEvent);
}

FilesTransferManager::~FilesTransferManager()
{
    shutdown();
}

// Returns without waiting for the uploads. Files beyond the limit stay queued until a finished
// reply frees a slot.
void FilesTransferManager::sendFilesToRoom(qint64 roomId, const QStringList& filePaths,
                                           bool deleteFilesAfterUpload)
{
    m_pool->addFiles(roomId, filePaths, deleteFilesAfterUpload);
    startNextUpload();
}

// A queued record has no reply yet, so for it the status change is all that happens.
void FilesTransferManager::terminateFileTransfer(const QString& fileTransferId)
{
    // The status first: the abort finishes the reply at once, and the finish
    // keeps a Terminated record as it is.
    m_pool->setFileTransferStatus(fileTransferId, FileTransferStatus::Terminated);
    abortUpload(fileTransferId);
}

void FilesTransferManager::terminateAllFileTransfers()
{
    // Every status before any abort, so an abort's finish starts no record
    // that is about to be terminated.
    QStringList terminated;
    const QStringList ids = m_pool->fileTransferIds();
    for (const QString& id : ids) {
        const FileTransferInfo* info = m_pool->fileTransferInfo(id);
        if (!info || info->m_fileTransferStatus == FileTransferStatus::Failed)
            continue;
        m_pool->setFileTransferStatus(id, FileTransferStatus::Terminated);
        terminated.append(id);
    }
    for (const QString& id : std::as_const(terminated))
        abortUpload(id);
}

// Puts the same record back in the queue under its old id. Clearing the error text lets the
// tooltip show the room and path again, and the room and file are checked anew when the upload
// starts.
void FilesTransferManager::repeatFileTransfer(const QString& fileTransferId)
{
    m_pool->setFileTransferStatus(fileTransferId, FileTransferStatus::Queued);
    m_pool->setErrorString(fileTransferId, QString());
    startNextUpload();
}

// The abort comes first, so its finish handler still finds the record, and no upload keeps running
// for a record that is gone.
void FilesTransferManager::removeFileTransfer(const QString& fileTransferId)
{
    abortUpload(fileTransferId);
    m_pool->removeFileTransferInfo(fileTransferId);
}

// Stops the uploads without going through the finish handler, which would start the next queued
// file. The replies are therefore disconnected before the abort and deleted here, since that
// handler would normally do it. A second call finds the map empty and does nothing.
void FilesTransferManager::shutdown()
{
    const QList<QNetworkReply*> replies = m_fileTransferIdByReply.keys();
    m_fileTransferIdByReply.clear();
    for (QNetworkReply* reply : replies) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void FilesTransferManager::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // Taking the entry out makes later progress reports for this reply be ignored.
    const QString id = m_fileTransferIdByReply.take(reply);
    const FileTransferInfo* info = m_pool->fileTransferInfo(id);
    // A failed reply leaves a Failed or Terminated record alone: that status was set before the
    // abort, and the abort's own error must not replace it.
    if (reply->error() == QNetworkReply::NoError) {
        m_pool->setFileTransferStatus(id, FileTransferStatus::Completed);
    } else if (info && info->m_fileTransferStatus != FileTransferStatus::Failed &&
               info->m_fileTransferStatus != FileTransferStatus::Terminated) {
        fail(id, QStringLiteral("File transfer error: ") + maskedErrorString(reply));
    }
    // The record is no longer Sending at this point, so its slot counts as free.
    startNextUpload();
}

void FilesTransferManager::onNetworkReplySendProgress(qlonglong bytesSent, qlonglong bytesTotal)
{
    // Such a report has no usable total; the record keeps its last counts.
    if (bytesTotal == 0)
        return;
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // A report after the finish belongs to no upload any more.
    if (!reply || !m_fileTransferIdByReply.contains(reply))
        return;
    const QString id = m_fileTransferIdByReply.value(reply);
    // A missing room makes this call mark the record as Failed, so the finish caused by the abort
    // below leaves the status as it is.
    if (checkRoomExists(id)) {
        m_pool->setBytesSent(id, bytesSent);
        m_pool->setBytesTotal(id, bytesTotal);
    } else {
        reply->abort();
    }
}

// Aborts the running uploads to a deleted room. Queued records of that room have no reply and are
// not touched here; if they come up for sending, checkRoomExists() turns them down.
void FilesTransferManager::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::RoomDeleted)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(modelEvent).roomId();
    // A copy of the keys, because each abort runs the finish handler, which removes entries from
    // the map and may add new ones.
    const QList<QNetworkReply*> replies = m_fileTransferIdByReply.keys();
    for (QNetworkReply* reply : replies) {
        // An earlier abort's finish may have ended this one too.
        if (!m_fileTransferIdByReply.contains(reply))
            continue;
        const FileTransferInfo* info =
            m_pool->fileTransferInfo(m_fileTransferIdByReply.value(reply));
        if (info && info->m_roomId == roomId)
            reply->abort();
    }
}

// Starts queued records until the limit is reached or the queue is empty. m_starting turns a
// nested call, for instance from a reaction to a status change, into a no-op. Nothing is lost by
// that, because the outer loop reads the count and the queue afresh on every turn.
void FilesTransferManager::startNextUpload()
{
    if (m_starting)
        return;
    m_starting = true;
    while (m_pool->sendingCount() < maxSendingCount) {
        const FileTransferInfo* info = m_pool->firstQueuedFileTransferInfo();
        if (!info)
            break;
        // Copied because a failing start can remove the record from the pool, after which info
        // must not be used.
        const QString id = info->m_fileTransferId;
        if (!startUpload(info)) {
            // Each failure takes the record out of the queue; should one not,
            // the loop must not spin on it.
            const FileTransferInfo* after = m_pool->fileTransferInfo(id);
            if (after && after->m_fileTransferStatus == FileTransferStatus::Queued)
                break;
        }
    }
    m_starting = false;
}

// Checks everything that can rule the upload out before posting: room, file, path segments,
// network, and finally opening the file. False means nothing was sent. On success the reply is in
// the map and the record is Sending.
bool FilesTransferManager::startUpload(const FileTransferInfo* info)
{
    const QString id = info->m_fileTransferId;
    if (!checkRoomExists(id)) {
        qCritical() << "Room not existed";
        return false;
    }
    if (!m_pool->validateFile(id))
        return false;

    // Used without a null check below because checkRoomExists() has just found this room.
    const Room* room = m_model->roomPool()->findRoomById(info->m_roomId);
    const QString& consolePath = m_model->uploadPathSegment();
    const QString& roomPath = room->uploadPathSegment();
    if (!isUsablePathSegment(consolePath) || !isUsablePathSegment(roomPath)) {
        fail(id, FilesTransferDialogTexts::cannotTransferInviteVisitorFirst());
        return false;
    }

    QNetworkRequest request = m_network->createFileTransferRequest();
    LoggedNetworkAccessManager* networkAccessManager = m_network->networkAccessManager();
    // Both are needed to post, and either can be absent while the network has no usable profile.
    if (request.url().isEmpty() || !networkAccessManager) {
        qCritical() << "NetworkProfile is not ready.";
        fail(id, FilesTransferDialogTexts::networkProfileIsNotReady());
        return false;
    }

    // Each server-given text stays one path segment, whatever it holds.
    QUrl url = request.url();
    // A segment "a/b" becomes "a%2Fb" and so adds no extra level. The existing path is read fully
    // encoded to keep its own escapes, and TolerantMode accepts the ready-made ones, where the
    // default DecodedMode would escape their percent signs a second time.
    url.setPath(url.path(QUrl::FullyEncoded) + QLatin1Char('/') +
                    QString::fromLatin1(QUrl::toPercentEncoding(consolePath)) + QLatin1Char('/') +
                    QString::fromLatin1(QUrl::toPercentEncoding(roomPath)),
                QUrl::TolerantMode);
    UrlQueryBuilder()
        .add(QStringLiteral("ftid"), id)
        .add(QStringLiteral("connectionId"), m_network->connectionId())
        .add(QStringLiteral("clientTimestamp"), QString::number(Clock::currentMSecsSinceEpoch()))
        .applyTo(url);
    request.setUrl(url);
    LoggedNetworkAccessManager::assignNetworkRequestId(request);

    // On the heap because the upload reads it after this function has returned. Until it gets a
    // parent further down, a failure has to delete it explicitly.
    auto* file = new QFile(info->m_filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        file->deleteLater();
        fail(id, FilesTransferDialogTexts::cannotOpenFileForReading());
        return false;
    }

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart nicknamePart;
    nicknamePart.setRawHeader("Content-Disposition", "form-data; name=\"nickname\"");
    nicknamePart.setBody(m_model->myNickName().toUtf8());
    multiPart->append(nicknamePart);
    QHttpPart filePart;
    filePart.setRawHeader("Content-Type", "application/octet-stream");
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"ft.file-1\"; filename=\"" +
                                                     quotedFileName(info->m_fileName) + "\";");
    // Streams the file from disk during the upload instead of loading it into memory. The part
    // does not take ownership of the device.
    filePart.setBodyDevice(file);
    multiPart->append(filePart);
    // With the multipart handed to the reply below, this forms a chain: deleting the reply deletes
    // the multipart, which deletes and closes the file.
    file->setParent(multiPart);

    QNetworkReply* reply = networkAccessManager->post(request, multiPart);
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, &FilesTransferManager::onNetworkReplyFinished);
    connect(reply, &QNetworkReply::uploadProgress, this,
            &FilesTransferManager::onNetworkReplySendProgress);
    // The network's manager deletes its replies when it goes, without a finish.
    connect(reply, &QObject::destroyed, this,
            [this, reply] { m_fileTransferIdByReply.remove(reply); });
    // The map entry comes before the status, so anything reacting to Sending can already find the
    // reply and abort it.
    m_fileTransferIdByReply.insert(reply, id);
    m_pool->setFileTransferStatus(id, FileTransferStatus::Sending);
    return true;
}

// Setting the status may remove the record, so a caller must not use a FileTransferInfo pointer to
// it after this call.
void FilesTransferManager::fail(const QString& fileTransferId, const QString& errorString)
{
    m_pool->setFileTransferStatus(fileTransferId, FileTransferStatus::Failed);
    // Failing a record whose room is gone takes it out of the pool.
    if (m_pool->fileTransferInfo(fileTransferId))
        m_pool->setErrorString(fileTransferId, errorString);
}

// More than a query: when the room is missing it also marks the record as Failed, without an error
// text. An unknown id just gives false.
bool FilesTransferManager::checkRoomExists(const QString& fileTransferId)
{
    const FileTransferInfo* info = m_pool->fileTransferInfo(fileTransferId);
    if (!info) {
        qCritical() << "FileTransferInfo is null";
        return false;
    }
    if (m_model->roomPool()->findRoomById(info->m_roomId))
        return true;
    m_pool->setFileTransferStatus(fileTransferId, FileTransferStatus::Failed);
    return false;
}

// The map is keyed by reply because the network signals arrive with one; the opposite direction
// needs this scan, over running uploads only.
QNetworkReply* FilesTransferManager::replyOf(const QString& fileTransferId) const
{
    for (auto it = m_fileTransferIdByReply.cbegin(); it != m_fileTransferIdByReply.cend(); ++it) {
        if (it.value() == fileTransferId)
            return it.key();
    }
    return nullptr;
}

// Does nothing for a record that is not being sent. Otherwise the finish handler runs inside
// abort(), so the map may have changed and another upload may have started by the time this
// returns.
void FilesTransferManager::abortUpload(const QString& fileTransferId)
{
    if (QNetworkReply* reply = replyOf(fileTransferId))
        reply->abort();
}

} // namespace files_transfer_dialog_impl
