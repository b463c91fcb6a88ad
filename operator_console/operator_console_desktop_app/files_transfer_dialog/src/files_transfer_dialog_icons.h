#pragma once

#include "icons/svg_icon.h"

namespace files_transfer_dialog_impl {

// The file transfer window's pictures, from ":/files_transfer_dialog/". Made
// on first use on the GUI thread.
class FilesTransferDialogIcons
{
public:
    static const FilesTransferDialogIcons& instance();

    SvgIcon filesTransferButton;
    SvgIcon removeAction;
    SvgIcon repeatAction;
    SvgIcon terminateAction;

private:
    FilesTransferDialogIcons();
};

} // namespace files_transfer_dialog_impl
