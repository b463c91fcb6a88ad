/*
 * Ties the pool, the manager and the list of one profile's transfers into a window. The pool and
 * manager exist from construction, so files can be sent before the window was ever shown; the list
 * and actions come later, through buildView().
 */
#pragma once

#include "files_transfer_dialog.h"

class FileTransferInfo;

namespace files_transfer_dialog_impl {

class Actions;
class FilesTransferInfoPool;
class FilesTransferListView;
class FilesTransferManager;

class FilesTransferDialogImpl : public FilesTransferDialog
{
    Q_OBJECT

public:
    static constexpr int minimumWidth = 640;
    static constexpr int minimumHeight = 480;

    FilesTransferDialogImpl(Model* model, Profile* profile, Network* network);
    ~FilesTransferDialogImpl() override;

    void sendFilesToRoom(qlonglong roomId, const QStringList& fileList,
                         bool deleteFilesAfterUpload) override;
    QWidget* createFilesTransferButton(QWidget* parent) override;
    // Cuts the model's signals before stopping the manager. The destructor calls it too, so it can
    // run twice.
    void shutdown() override;

    // The record of the selected row, or null.
    FileTransferInfo* currentFileTransferInfo() const;

    FilesTransferInfoPool* pool() const { return m_pool; }
    FilesTransferManager* manager() const { return m_manager; }
    // Both are made with the window's first show, or when first asked for.
    FilesTransferListView* listView();
    Actions* actions();

    void setVisible(bool visible) override;

private slots:
    void onFileTransferInfoListUpdated();

private:
    void buildView();

    Model* m_model;
    Profile* m_profile;
    Network* m_network;
    FilesTransferInfoPool* m_pool;
    FilesTransferManager* m_manager;
    // Null until buildView() has run; currentFileTransferInfo() then reports no selection.
    FilesTransferListView* m_listView = nullptr;
    Actions* m_actions = nullptr;
};

} // namespace files_transfer_dialog_impl
