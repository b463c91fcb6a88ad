#pragma once

#include "file_transfer_info.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Model;
class ModelEvent;

namespace files_transfer_dialog_impl {

// The file transfers of one profile. Checks files before they are queued,
// drops records whose room is gone and announces every change with one
// signal; the records keep the order they were added in.
class FilesTransferInfoPool : public QObject
{
    Q_OBJECT

public:
    // 100 MiB; a file of exactly this size may be sent.
    static constexpr qint64 maxFileSize = 104857600;
    // A record that left the pool lives this much longer, so that whoever still
    // holds it from the same event can finish.
    static constexpr int destroyDelayMillis = 50;

    FilesTransferInfoPool(Model* model, QObject* parent);
    ~FilesTransferInfoPool() override;

    // Adds a Queued record per path that may be added, checks each and emits
    // once at the end, also when nothing was added.
    void addFiles(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload);
    // False while a Queued, Sending or Completed record names the same path for
    // the room; a Failed or Terminated one is removed to make room for the new.
    bool canAddFile(qint64 roomId, const QString& filePath);
    // Why the file cannot be sent now (missing, too large), or an empty text.
    // Reads the file system only.
    static QString fileProblem(const QString& filePath);
    // Marks the record Failed with the reason when its file cannot be sent.
    bool validateFile(const QString& fileTransferId);

    void removeFileTransferInfo(const QString& fileTransferId);
    // Completed, and Failed for a room that is gone, take the record out.
    void setFileTransferStatus(const QString& fileTransferId, FileTransferStatus status);
    // Counts of 0 or less are ignored.
    void setBytesSent(const QString& fileTransferId, qint64 bytesSent);
    void setBytesTotal(const QString& fileTransferId, qint64 bytesTotal);
    void setErrorString(const QString& fileTransferId, const QString& errorString);

    // Null for an unknown id.
    FileTransferInfo* fileTransferInfo(const QString& fileTransferId) const;
    // In the order the records were added.
    const QStringList& fileTransferIds() const { return m_fileTransferIds; }
    FileTransferInfo* firstQueuedFileTransferInfo() const;
    int sendingCount() const;
    // Over the Sending records together; 0 when nothing is known.
    qint64 sendingProgressPercent() const;
    // Destroys at once the records still waiting for their delayed destruction;
    // lets tests see the outcome without waiting for the delay.
    void destroyLeavingNow();
    bool isEmpty() const { return m_fileTransferIds.isEmpty(); }

signals:
    void fileTransferInfoListUpdated();

private slots:
    void onModelEvent(const ModelEvent& modelEvent);

private:
    FileTransferInfo* existingInfo(const QString& fileTransferId) const;
    bool isRoomGone(qint64 roomId) const;
    void destroyLater(FileTransferInfo* info);
    void destroy(FileTransferInfo* info);

    Model* m_model;
    QHash<QString, FileTransferInfo*> m_infos;
    QStringList m_fileTransferIds;
    // Out of the pool, waiting for their delayed destruction.
    QList<FileTransferInfo*> m_leaving;
};

} // namespace files_transfer_dialog_impl
