/*
 * Shows the pool's transfer records as list rows while keeping just their ids. Every data request
 * looks the record up again by id, so values are as current as the pool. When the pool announces a
 * change, the id list is replaced in a model reset and the selection and current row are put back
 * by id. The action image roles double as permissions: the delegate offers a button where the
 * image is not null.
 */
#include "impl/files_transfer_list_view_model.h"

#include "file_transfer_info.h"
#include "files_transfer_dialog_icons.h"
#include "files_transfer_dialog_texts.h"
#include "graphics/dpi_info.h"
#include "impl/files_transfer_info_pool.h"
#include "model.h"
#include "palette/m_palette.h"
#include "room.h"
#include "room_pool.h"
#include "text/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QColor>
#include <QDebug>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPalette>

namespace files_transfer_dialog_impl {

namespace {

// Gates both the remove and the repeat picture, so a finished but unsuccessful transfer can be
// cleared away or tried again.
bool isFailedOrTerminated(const FileTransferInfo* info)
{
    return info->m_fileTransferStatus == FileTransferStatus::Failed ||
           info->m_fileTransferStatus == FileTransferStatus::Terminated;
}

} // namespace

// The view is the model's parent and also supplies the palette, the resolution and the selection.
// The ids are taken once here; from then on the pool's signal renews them.
FilesTransferListViewModel::FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool,
                                                       QAbstractItemView* view)
    : QAbstractListModel(view)
    , m_model(model)
    , m_pool(pool)
    , m_view(view)
    , m_ids(pool->fileTransferIds())
{
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &FilesTransferListViewModel::onFileTransferInfoListUpdated);
}

int FilesTransferListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant FilesTransferListViewModel::data(const QModelIndex& index, int role) const
{
    // Guards the m_ids.at() below, which must not be given a row outside the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const FileTransferInfo* info = m_pool->fileTransferInfo(m_ids.at(index.row()));
    if (!info) {
        qCritical() << "FileTransferInfo is null.";
        return QVariant();
    }
    // Null when the room is no longer in the room pool; the tooltip and the room text each have a
    // branch for that.
    const Room* room = m_model->roomPool()->findRoomById(info->m_roomId);
    const MPalette* palette = MPalette::forObject(m_view ? m_view.data() : parent());
    const auto actionImage = [this, palette](const SvgIcon& icon) {
        // The size is in logical pixels; the viewport's DpiInfo accounts for the screen's scaling.
        QImage image = icon.toImage(QSizeF(16, 16), DpiInfo(m_view ? m_view->viewport() : nullptr),
                                    Qt::KeepAspectRatio);
        // The pictures are drawn in black; they take the palette's text colour.
        QPainter painter(&image);
        // SourceIn keeps the alpha of what is already drawn and replaces its colour, so the fill
        // recolours the shape and leaves the transparent parts empty.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(0, 0), image.size()), palette->text(1));
        return image;
    };
    switch (role) {
    case Qt::DisplayRole:
        return info->m_fileName;
    case Qt::DecorationRole:
        return info->m_fileIcon;
    // The first match wins: an error text hides the room and path, and a record without a room
    // shows the path alone.
    case Qt::ToolTipRole:
        // Error texts, room names and paths come from outside: shown as they are.
        if (!info->m_errorString.isEmpty())
            return plainToolTip(info->m_errorString);
        if (room) {
            return plainToolTip(FilesTransferDialogTexts::room() + QStringLiteral(": ") +
                                room->displayName() + QStringLiteral("\r\n") + info->m_filePath);
        }
        return plainToolTip(info->m_filePath);
    // Depends on the selection as well as the record, because the delegate builds the row's frame
    // and fill from this colour.
    case Qt::BackgroundRole:
        if (m_view && m_view->selectionModel() && m_view->selectionModel()->isSelected(index))
            return palette->palette().color(QPalette::Current, QPalette::Highlight);
        return palette->bg(0);
    case StatusColorRole:
        if (info->m_fileTransferStatus == FileTransferStatus::Failed)
            return QColor(failedColor);
        return palette->text(0);
    case StatusTextRole:
        return info->statusText();
    case ProgressPercentRole:
        // The delegate reads this with toInt() and drops the buttons at exactly 100.
        return int(info->progressPercent());
    case RoomTextRole:
        if (room)
            return QString(FilesTransferDialogTexts::room() + QStringLiteral(": ") +
                           room->displayName());
        return FilesTransferDialogTexts::invalidRoom();
    case RemoveActionImageRole:
        if (isFailedOrTerminated(info))
            return actionImage(FilesTransferDialogIcons::instance().removeAction);
        return QImage();
    case TerminateActionImageRole:
        // These statuses exclude the failed and terminated ones, so the terminate picture does not
        // appear together with remove or repeat.
        if (info->m_fileTransferStatus == FileTransferStatus::Queued ||
            info->m_fileTransferStatus == FileTransferStatus::Sending)
            return actionImage(FilesTransferDialogIcons::instance().terminateAction);
        return QImage();
    case RepeatActionImageRole:
        // Only asks the file system: painting must not change the record.
        if (isFailedOrTerminated(info) &&
            FilesTransferInfoPool::fileProblem(info->m_filePath).isEmpty())
            return actionImage(FilesTransferDialogIcons::instance().repeatAction);
        return QImage();
    }
    return QVariant();
}

FileTransferInfo* FilesTransferListViewModel::fileTransferInfo(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return nullptr;
    return m_pool->fileTransferInfo(m_ids.at(index.row()));
}

// Carries the selection over a reset by id. With rows A, B, C and C selected, removing A gives B,
// C; C is found at row 1 and selected there. Ids that have left the pool drop out of the
// selection.
void FilesTransferListViewModel::onFileTransferInfoListUpdated()
{
    // The selected and current ids must be read before the reset, which clears the selection model
    // and replaces the rows these indexes refer to.
    QItemSelectionModel* selection = m_view ? m_view->selectionModel() : nullptr;
    QStringList selectedIds;
    QString currentId;
    if (selection) {
        for (const QModelIndex& index : selection->selectedRows())
            selectedIds << m_ids.value(index.row());
        // Without a current index the row is -1, and value() then returns an empty string instead
        // of failing.
        currentId = m_ids.value(selection->currentIndex().row());
    }
    beginResetModel();
    m_ids = m_pool->fileTransferIds();
    endResetModel();
    if (!selection)
        return;
    // Collected first and applied in a single select() call, so listeners are not told of a change
    // for each row.
    QItemSelection restored;
    for (const QString& id : std::as_const(selectedIds)) {
        const qsizetype row = m_ids.indexOf(id);
        if (row >= 0)
            restored.select(index(int(row)), index(int(row)));
    }
    const qsizetype currentRow = currentId.isEmpty() ? -1 : m_ids.indexOf(currentId);
    // NoUpdate moves the current row without touching the selection, which is set separately
    // below.
    if (currentRow >= 0)
        selection->setCurrentIndex(index(int(currentRow)), QItemSelectionModel::NoUpdate);
    if (!restored.isEmpty())
        selection->select(restored, QItemSelectionModel::ClearAndSelect);
}

} // namespace files_transfer_dialog_impl
