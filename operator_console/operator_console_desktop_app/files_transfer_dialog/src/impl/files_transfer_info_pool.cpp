/*
 * Keeps the transfer records in a hash by id, with a separate id list for their order, and reports
 * changes through fileTransferInfoListUpdated(). Files enter through addFiles(), are checked at
 * once and then wait as Queued or stay as Failed. Status and byte counts are set by id, and some
 * status changes take the record out. A removed record first moves to m_leaving and is destroyed
 * after a short delay, which is also when a file marked for deletion is removed from disk. The
 * hash and the id list must hold the same ids, because the loops use the looked-up pointers
 * without a null check.
 */
#include "impl/files_transfer_info_pool.h"

#include "files_transfer_dialog_texts.h"
#include "misc/data_size_formatter.h"
#include "model.h"
#include "room_model_events.h"
#include "room_pool.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <QUuid>
#include <utility>

namespace files_transfer_dialog_impl {

namespace {

const char* const NullInfoText = "FileTransferInfo is null.";

QString newFileTransferId()
{
    // Id128 is 32 hex digits without dashes. The first 12 are kept, which are 48 random bits.
    return QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128).left(12));
}

} // namespace

FilesTransferInfoPool::FilesTransferInfoPool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(m_model, &Model::modelEvent, this, &FilesTransferInfoPool::onModelEvent);
}

FilesTransferInfoPool::~FilesTransferInfoPool()
{
    QList<FileTransferInfo*> infos = m_leaving;
    for (const QString& id : std::as_const(m_fileTransferIds))
        infos.append(m_infos.value(id));
    // Emptied before destroy() runs, because destroy() searches m_infos for the same path: a
    // record still listed there would find itself and keep its file, and deleted records would be
    // read.
    m_leaving.clear();
    m_infos.clear();
    m_fileTransferIds.clear();
    for (FileTransferInfo* info : std::as_const(infos))
        destroy(info);
}

void FilesTransferInfoPool::addFiles(qint64 roomId, const QStringList& filePaths,
                                     bool deleteFilesAfterUpload)
{
    {
        // Silences the signals that removing an old record and failing a check would send for each
        // path. The block ends with this scope, so the single emit below gets through.
        const QSignalBlocker blocker(this);
        for (const QString& filePath : filePaths) {
            if (!canAddFile(roomId, filePath))
                continue;
            const QString id = newFileTransferId();
            auto* info = new FileTransferInfo(roomId, id, filePath);
            info->m_deleteFileAfterUpload = deleteFilesAfterUpload;
            // Stored before the check, since validateFile() finds the record by its id. A path
            // that occurs twice in the list is skipped the second time while its first record is
            // Queued.
            m_infos.insert(id, info);
            m_fileTransferIds.append(id);
            validateFile(id);
        }
    }
    emit fileTransferInfoListUpdated();
}

bool FilesTransferInfoPool::canAddFile(qint64 roomId, const QString& filePath)
{
    for (const QString& id : std::as_const(m_fileTransferIds)) {
        const FileTransferInfo* info = m_infos.value(id);
        if (info->m_filePath != filePath || info->m_roomId != roomId)
            continue;
        if (info->m_fileTransferStatus == FileTransferStatus::Failed ||
            info->m_fileTransferStatus == FileTransferStatus::Terminated) {
            removeFileTransferInfo(id);
            // Must leave the loop here, as the removal has just changed the list being walked.
            return true;
        }
        return false;
    }
    return true;
}

QString FilesTransferInfoPool::fileProblem(const QString& filePath)
{
    const QFileInfo fileInfo(filePath);
    // A folder is no file to send.
    if (!fileInfo.isFile())
        return FilesTransferDialogTexts::fileNotFound();
    if (!fileInfo.isReadable())
        return FilesTransferDialogTexts::cannotOpenFileForReading();
    // Only a larger size fails: 104857600 bytes pass, 104857601 do not.
    if (fileInfo.size() > maxFileSize) {
        return FilesTransferDialogTexts::fileTooLong().arg(
            DataSizeFormatter::format(fileInfo.size()), DataSizeFormatter::format(maxFileSize));
    }
    return QString();
}

bool FilesTransferInfoPool::validateFile(const QString& fileTransferId)
{
    const FileTransferInfo* info = fileTransferInfo(fileTransferId);
    if (!info)
        return false;
    const QString problem = fileProblem(info->m_filePath);
    if (problem.isEmpty())
        return true;
    // Can take the record out of the pool when its room is gone, hence the second lookup before
    // the reason is stored.
    setFileTransferStatus(fileTransferId, FileTransferStatus::Failed);
    if (FileTransferInfo* stillThere = fileTransferInfo(fileTransferId)) {
        stillThere->m_errorString = problem;
        emit fileTransferInfoListUpdated();
    } else {
        qCritical() << NullInfoText;
    }
    return false;
}

// Takes the id out of both containers before the signal, so listeners no longer find the record.
// An unknown id changes nothing and sends no signal.
void FilesTransferInfoPool::removeFileTransferInfo(const QString& fileTransferId)
{
    FileTransferInfo* info = m_infos.take(fileTransferId);
    if (!info)
        return;
    m_fileTransferIds.removeOne(fileTransferId);
    destroyLater(info);
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::setFileTransferStatus(const QString& fileTransferId,
                                                  FileTransferStatus status)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (!info)
        return;
    // Set before a removal too, so whoever still holds the record sees its final status.
    info->m_fileTransferStatus = status;
    if (status == FileTransferStatus::Completed ||
        (status == FileTransferStatus::Failed && isRoomGone(info->m_roomId))) {
        removeFileTransferInfo(fileTransferId);
        return;
    }
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::setBytesSent(const QString& fileTransferId, qint64 bytesSent)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (!info || bytesSent <= 0)
        return;
    info->m_bytesSent = bytesSent;
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::setBytesTotal(const QString& fileTransferId, qint64 bytesTotal)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (!info || bytesTotal <= 0)
        return;
    info->m_bytesTotal = bytesTotal;
    emit fileTransferInfoListUpdated();
}

void FilesTransferInfoPool::setErrorString(const QString& fileTransferId,
                                           const QString& errorString)
{
    FileTransferInfo* info = existingInfo(fileTransferId);
    if (!info)
        return;
    info->m_errorString = errorString;
    emit fileTransferInfoListUpdated();
}

FileTransferInfo* FilesTransferInfoPool::fileTransferInfo(const QString& fileTransferId) const
{
    return m_infos.value(fileTransferId);
}

// Walks the id list, not the hash, so the file added first is sent first.
FileTransferInfo* FilesTransferInfoPool::firstQueuedFileTransferInfo() const
{
    for (const QString& id : m_fileTransferIds) {
        FileTransferInfo* info = m_infos.value(id);
        if (info->m_fileTransferStatus == FileTransferStatus::Queued)
            return info;
    }
    return nullptr;
}

int FilesTransferInfoPool::sendingCount() const
{
    int count = 0;
    for (const FileTransferInfo* info : m_infos) {
        if (info->m_fileTransferStatus == FileTransferStatus::Sending)
            ++count;
    }
    return count;
}

qint64 FilesTransferInfoPool::sendingProgressPercent() const
{
    qint64 sent = 0;
    qint64 total = 0;
    for (const FileTransferInfo* info : m_infos) {
        if (info->m_fileTransferStatus != FileTransferStatus::Sending)
            continue;
        sent += info->m_bytesSent;
        total += info->m_bytesTotal;
    }
    // Weighted by size, not an average of percentages: 30 of 120 and 50 of 80 bytes give 80 * 100
    // / 200 = 40. Multiplying first matters, as 80 / 200 is 0 in integers.
    return total == 0 ? 0 : sent * 100 / total;
}

void FilesTransferInfoPool::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::RoomDeleted)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(modelEvent).roomId();
    // A copy, because each removal changes m_fileTransferIds. Sending records are left alone here;
    // setFileTransferStatus() takes them out when they end as Completed or Failed.
    const QStringList snapshot = m_fileTransferIds;
    for (const QString& id : snapshot) {
        const FileTransferInfo* info = fileTransferInfo(id);
        if (info && info->m_roomId == roomId &&
            (info->m_fileTransferStatus == FileTransferStatus::Queued ||
             info->m_fileTransferStatus == FileTransferStatus::Terminated)) {
            removeFileTransferInfo(id);
        }
    }
}

FileTransferInfo* FilesTransferInfoPool::existingInfo(const QString& fileTransferId) const
{
    FileTransferInfo* info = fileTransferInfo(fileTransferId);
    if (!info)
        qCritical() << NullInfoText;
    return info;
}

bool FilesTransferInfoPool::isRoomGone(qint64 roomId) const
{
    return m_model->roomPool()->findRoomById(roomId) == nullptr;
}

void FilesTransferInfoPool::destroyLater(FileTransferInfo* info)
{
    m_leaving.append(info);
    // With this as context the timer does nothing once the pool is gone. The removeOne() test
    // skips a record that destroyLeavingNow() has already deleted.
    QTimer::singleShot(destroyDelayMillis, Qt::PreciseTimer, this, [this, info] {
        if (m_leaving.removeOne(info))
            destroy(info);
    });
}

void FilesTransferInfoPool::destroyLeavingNow()
{
    // Empties the member first, so timers that fire later find nothing to destroy.
    const QList<FileTransferInfo*> infos = std::exchange(m_leaving, {});
    for (FileTransferInfo* info : infos)
        destroy(info);
}

// The record must be out of m_infos by now, or it would count as another user of its own path. The
// status is not looked at: a marked file goes with its record, even if the transfer failed.
void FilesTransferInfoPool::destroy(FileTransferInfo* info)
{
    // A file sent again under a new record is still wanted.
    bool pathStillNamed = false;
    for (const FileTransferInfo* other : std::as_const(m_infos))
        pathStillNamed = pathStillNamed || other->m_filePath == info->m_filePath;
    if (info->m_deleteFileAfterUpload && !pathStillNamed && QFileInfo::exists(info->m_filePath) &&
        !QFile::remove(info->m_filePath)) {
        qCritical().noquote() << "Failed to delete file" << info->m_filePath;
    }
    delete info;
}

} // namespace files_transfer_dialog_impl
