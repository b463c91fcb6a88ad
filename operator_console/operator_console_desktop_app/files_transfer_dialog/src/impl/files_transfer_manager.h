#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class FileTransferInfo;
class Model;
class ModelEvent;
class Network;
class Profile;
class QNetworkReply;

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

// Posts the pool's queued files to the chat server, two at a time, and moves
// their records through Sending to Completed or Failed; carries out the
// operator's Terminate, Terminate All, Repeat and Remove.
class FilesTransferManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxSendingCount = 2;

    FilesTransferManager(Model* model, Profile* profile, Network* network,
                         FilesTransferInfoPool* pool, QObject* parent);
    ~FilesTransferManager() override;

    void sendFilesToRoom(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload);
    void terminateFileTransfer(const QString& fileTransferId);
    // Every record but the Failed ones.
    void terminateAllFileTransfers();
    // Queued again; the old byte counts stay until the upload reports new ones.
    void repeatFileTransfer(const QString& fileTransferId);
    void removeFileTransfer(const QString& fileTransferId);
    // Aborts the running uploads and stops following them: for a window that
    // goes away before its network does.
    void shutdown();

    int runningUploadCount() const { return int(m_fileTransferIdByReply.size()); }

private slots:
    void onNetworkReplyFinished();
    void onNetworkReplySendProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void onModelEvent(const ModelEvent& modelEvent);

private:
    void startNextUpload();
    // False when the record failed instead (or left with its room).
    bool startUpload(const FileTransferInfo* info);
    void fail(const QString& fileTransferId, const QString& errorString);
    bool checkRoomExists(const QString& fileTransferId);
    QNetworkReply* replyOf(const QString& fileTransferId) const;
    void abortUpload(const QString& fileTransferId);

    Model* m_model;
    Profile* m_profile;
    Network* m_network;
    FilesTransferInfoPool* m_pool;
    QHash<QNetworkReply*, QString> m_fileTransferIdByReply;
    // A reply aborted while uploads start finishes at once and asks for the
    // next start: the running loop sees the change, a second one must not run.
    bool m_starting = false;
};

} // namespace files_transfer_dialog_impl
