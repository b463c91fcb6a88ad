#pragma once

#include <QListView>

class Model;

namespace files_transfer_dialog_impl {

class FilesTransferDialogImpl;
class FilesTransferListViewModel;

// The list of transfers of the window, one row per record.
class FilesTransferListView : public QListView
{
    Q_OBJECT

public:
    FilesTransferListView(Model* model, FilesTransferDialogImpl* window, QWidget* parent);

    FilesTransferListViewModel* listModel() const { return m_listModel; }

public slots:
    void onCustomContextMenuRequested(QPoint pos);
    void onDoubleClicked(QModelIndex index);
    void onRemoveActionClicked(QModelIndex index);
    void onTerminateActionClicked(QModelIndex index);
    void onRepeatActionClicked(QModelIndex index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Selects the row alone, so that the action works on it.
    bool selectAlone(const QModelIndex& index);

    FilesTransferDialogImpl* m_window;
    FilesTransferListViewModel* m_listModel;
};

} // namespace files_transfer_dialog_impl
