/*
 * Holds the state of one upload and turns it into what is shown. The constructor takes the file
 * name and icon from the path; the percentage and the status text are worked out from the current
 * fields at each call. The static statusText() needs no object, and the member version just passes
 * its fields to it.
 */
#include "file_transfer_info.h"

#include "files_transfer_dialog_texts.h"
#include "misc/data_size_formatter.h"

#include <QDebug>
#include <QFileIconProvider>
#include <QFileInfo>

using files_transfer_dialog_impl::FilesTransferDialogTexts;

FileTransferInfo::FileTransferInfo(qint64 roomId, const QString& fileTransferId,
                                   const QString& filePath)
    : m_roomId(roomId)
    , m_fileTransferId(fileTransferId)
    , m_filePath(filePath)
    , m_fileName(QFileInfo(filePath).fileName())
    , m_fileIcon(QFileIconProvider().icon(QFileInfo(filePath)))
{}

qint64 FileTransferInfo::progressPercent() const
{
    if (m_bytesSent == 0 || m_bytesTotal == 0)
        return 0;
    // Multiplies first, as whole-number division would otherwise give 0 until the end: 50 of 200
    // is 5000 / 200 = 25. Fractions are dropped, so 199 of 200 is still 99.
    return m_bytesSent * 100 / m_bytesTotal;
}

QString FileTransferInfo::statusText() const
{
    return statusText(m_fileTransferStatus, m_bytesSent, m_bytesTotal, m_errorString);
}

QString FileTransferInfo::statusText(FileTransferStatus status, qint64 bytesSent, qint64 bytesTotal,
                                     const QString& errorString)
{
    switch (status) {
    case FileTransferStatus::Queued:
        return FilesTransferDialogTexts::queued();
    case FileTransferStatus::Sending:
        return FilesTransferDialogTexts::sentOf().arg(DataSizeFormatter::format(bytesSent),
                                                      DataSizeFormatter::format(bytesTotal));
    case FileTransferStatus::Failed:
        return FilesTransferDialogTexts::failed().arg(errorString);
    case FileTransferStatus::Terminated:
        return FilesTransferDialogTexts::terminated();
    case FileTransferStatus::Completed:
        return FilesTransferDialogTexts::completed();
    }
    // A number outside the enum, such as one cast from a stored value, ends up here.
    qCritical().noquote() << "Unhandled m_fileTransferStatus:" << qint32(status);
    return FilesTransferDialogTexts::unknown();
}
