/*
 * Declares the QObject that owns the window's QActions and keeps their enabled state in step with
 * the pool and the selection.
 */
#pragma once

#include <QObject>

class FileTransferInfo;
class QAction;

namespace files_transfer_dialog_impl {

class FilesTransferDialogImpl;
class FilesTransferListView;
class FilesTransferManager;

// The window's actions on the selected transfer, enabled by its status.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(FilesTransferDialogImpl* dialog, FilesTransferManager* manager,
            FilesTransferListView* view);

    // The list view puts these same objects into its context menu and emits their signals for
    // clicks on a row's buttons.
    QAction* m_terminateAction;
    QAction* m_repeatAction;
    QAction* m_terminateAllTransfersAction;
    QAction* m_openFileLocationAction;
    QAction* m_removeAction;

public slots:
    void adjustActions();

private slots:
    void onActionTriggered();

private:
    FilesTransferDialogImpl* m_dialog;
    FilesTransferManager* m_manager;
};

} // namespace files_transfer_dialog_impl
