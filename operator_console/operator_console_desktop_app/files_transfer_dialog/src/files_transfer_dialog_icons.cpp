#include "files_transfer_dialog_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initFilesTransferDialogResources()
{
    Q_INIT_RESOURCE(files_transfer_dialog);
}

namespace files_transfer_dialog_impl {

namespace {

SvgIcon iconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/files_transfer_dialog/") +
                             QString::fromLatin1(fileName));
}

} // namespace

const FilesTransferDialogIcons& FilesTransferDialogIcons::instance()
{
    static const FilesTransferDialogIcons icons;
    return icons;
}

FilesTransferDialogIcons::FilesTransferDialogIcons()
{
    // A static library's resources are not registered before main.
    initFilesTransferDialogResources();
    filesTransferButton = iconFile("files-transfer-button.svg");
    removeAction = iconFile("remove-action.svg");
    repeatAction = iconFile("repeat-action.svg");
    terminateAction = iconFile("terminate-action.svg");
}

} // namespace files_transfer_dialog_impl
