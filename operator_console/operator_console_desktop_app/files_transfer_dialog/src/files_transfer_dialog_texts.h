#pragma once

#include <QString>

namespace files_transfer_dialog_impl {

// The file transfer window's texts, in the current display language.
class FilesTransferDialogTexts
{
public:
    static const QString& cannotOpenFileForReading();
    static const QString& cannotTransferInviteVisitorFirst();
    static const QString& completed();
    // "%1" is the reason.
    static const QString& failed();
    static const QString& fileNotFound();
    // "%1" is the file's size, "%2" the largest size allowed.
    static const QString& fileTooLong();
    static const QString& filesTransferManager();
    static const QString& invalidRoom();
    static const QString& networkProfileIsNotReady();
    static const QString& openFileLocation();
    static const QString& operatorConsole();
    static const QString& queued();
    static const QString& remove();
    static const QString& repeat();
    static const QString& room();
    // "%1" bytes sent of "%2".
    static const QString& sentOf();
    static const QString& terminate();
    static const QString& terminateAllTransfers();
    static const QString& terminated();
    static const QString& unknown();
};

} // namespace files_transfer_dialog_impl
