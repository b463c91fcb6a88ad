#pragma once

#include <QIcon>
#include <QString>
#include <QtGlobal>

// Where one file sent to one room stands. The numbers are stored and compared.
enum class FileTransferStatus : qint32
{
    Queued = 0,
    Sending = 1,
    Failed = 2,
    Terminated = 3,
    Completed = 4,
};

// One file sent to one chat room. Owned by the files transfer pool, which
// changes it; everybody else only reads it.
class FileTransferInfo
{
public:
    FileTransferInfo(qint64 roomId, const QString& fileTransferId, const QString& filePath);
    FileTransferInfo(const FileTransferInfo&) = delete;
    FileTransferInfo& operator=(const FileTransferInfo&) = delete;

    // Sent over total, in whole percent; 0 while either is unknown.
    qint64 progressPercent() const;
    QString statusText() const;
    static QString statusText(FileTransferStatus status, qint64 bytesSent, qint64 bytesTotal,
                              const QString& errorString);

    qint64 m_roomId;
    // 12 lower-case hexadecimal digits; the pool's key and the upload's "ftid".
    QString m_fileTransferId;
    FileTransferStatus m_fileTransferStatus = FileTransferStatus::Queued;
    // As the caller gave it.
    QString m_filePath;
    QString m_fileName;
    // Of the whole upload request as the HTTP stack counts it, not the file's size.
    qint64 m_bytesTotal = 0;
    qint64 m_bytesSent = 0;
    QString m_errorString;
    QIcon m_fileIcon;
    bool m_deleteFileAfterUpload = false;
};
