#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

class FileTransferInfo;
class Model;
class QAbstractItemView;

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

// The pool's records as rows, in the pool's order. Every change of the pool
// resets the model; the selection follows the transfer ids, not the rows.
class FilesTransferListViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        StatusColorRole = Qt::UserRole,
        StatusTextRole,
        ProgressPercentRole,
        RoomTextRole,
        RemoveActionImageRole,
        TerminateActionImageRole,
        RepeatActionImageRole,
    };

    static constexpr const char* failedColor = "#c23b22";

    FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool, QAbstractItemView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Null for a row past the end.
    FileTransferInfo* fileTransferInfo(const QModelIndex& index) const;

public slots:
    void onFileTransferInfoListUpdated();

private:
    Model* m_model;
    FilesTransferInfoPool* m_pool;
    QPointer<QAbstractItemView> m_view;
    QStringList m_ids;
};

} // namespace files_transfer_dialog_impl
