/*
 * Turns the selected transfer's status into enabled or disabled actions, and a triggered action
 * into a call on the manager. Pool changes and selection changes both lead to adjustActions(),
 * which reads the selected record afresh each time. All the actions share one slot that tells them
 * apart by sender(). No record pointer is kept between calls, because records can leave the pool
 * at any change.
 */
#include "impl/files_transfer_actions.h"

#include "file_transfer_info.h"
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_dialog_impl.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_list_view.h"
#include "impl/files_transfer_manager.h"
#include "links/link_opener.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>

namespace files_transfer_dialog_impl {

namespace {

// The end states: nothing is waiting or running any more, so the record may be repeated or
// removed.
bool isOver(const FileTransferInfo* info)
{
    return info->m_fileTransferStatus == FileTransferStatus::Failed ||
           info->m_fileTransferStatus == FileTransferStatus::Terminated ||
           info->m_fileTransferStatus == FileTransferStatus::Completed;
}

} // namespace

Actions::Actions(FilesTransferDialogImpl* dialog, FilesTransferManager* manager,
                 FilesTransferListView* view)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_manager(manager)
{
    connect(dialog->pool(), &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &Actions::adjustActions);
    // The view must have its model by now, since setModel() is what installs the selection model
    // connected here. A later setModel() would leave this connection on the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Actions::adjustActions);
    m_openFileLocationAction = new QAction(FilesTransferDialogTexts::openFileLocation(), this);
    m_terminateAction = new QAction(FilesTransferDialogTexts::terminate(), this);
    m_repeatAction = new QAction(FilesTransferDialogTexts::repeat(), this);
    m_terminateAllTransfersAction =
        new QAction(FilesTransferDialogTexts::terminateAllTransfers(), this);
    m_removeAction = new QAction(FilesTransferDialogTexts::remove(), this);
    for (QAction* action : {m_openFileLocationAction, m_terminateAction, m_repeatAction,
                            m_terminateAllTransfersAction, m_removeAction})
        connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    // Runs before the dialog has stored its pointer to this object, so adjustActions() may use the
    // dialog's pool and list but not its actions().
    adjustActions();
}

void Actions::adjustActions()
{
    const FileTransferInfo* info = m_dialog->currentFileTransferInfo();
    const bool queuedOrSending =
        info && (info->m_fileTransferStatus == FileTransferStatus::Queued ||
                 info->m_fileTransferStatus == FileTransferStatus::Sending);
    // The same limit the pool applies before sending; a missing file reads as
    // 0 bytes, and repeating it fails again with its reason.
    const bool repeatable =
        info && isOver(info) &&
        QFileInfo(info->m_filePath).size() <= FilesTransferInfoPool::maxFileSize;
    m_terminateAction->setEnabled(queuedOrSending);
    m_repeatAction->setEnabled(repeatable);
    // Counts the whole pool, so this action can be enabled with no row selected.
    m_terminateAllTransfersAction->setEnabled(m_dialog->pool()->sendingCount() > 0);
    m_removeAction->setEnabled(info && isOver(info));
}

void Actions::onActionTriggered()
{
    // Works for a real trigger and for the list view's direct emit of triggered(), as the QAction
    // is the sender in both.
    auto* action = qobject_cast<QAction*>(sender());
    const FileTransferInfo* info = m_dialog->currentFileTransferInfo();
    // Copied: the manager's calls can take the record out of the pool.
    const QString id = info ? info->m_fileTransferId : QString();
    if (action == m_terminateAllTransfersAction) {
        m_manager->terminateAllFileTransfers();
    } else if (!info) {
        // The other actions work on the selected transfer only.
    } else if (action == m_terminateAction) {
        m_manager->terminateFileTransfer(id);
    } else if (action == m_repeatAction) {
        m_manager->repeatFileTransfer(id);
    } else if (action == m_openFileLocationAction) {
        // Opens the folder, not the file: absolutePath() drops the name, so "/data/in/a.txt" gives
        // "/data/in".
        LinkOpener::openFolder(QFileInfo(info->m_filePath).absolutePath());
    } else if (action == m_removeAction) {
        m_manager->removeFileTransfer(id);
    }
    // The call above may have changed or removed the record, so the states are worked out again
    // from the current selection.
    adjustActions();
}

} // namespace files_transfer_dialog_impl
