/*
 * Shows the transfers as a single column and passes what the operator does with a row on to the
 * window's actions. The delegate reports clicks on a row's buttons; the view selects that row and
 * then fires the matching action, which works on the selection. The context menu and double click
 * use the same QAction objects, so the work itself is done in one place,
 * Actions::onActionTriggered().
 */
#include "impl/files_transfer_list_view.h"

#include "context_menu/context_menu_base.h"
#include "graphics/dpi_info.h"
#include "impl/files_transfer_actions.h"
#include "impl/files_transfer_dialog_impl.h"
#include "impl/files_transfer_list_view_item_delegate.h"
#include "impl/files_transfer_list_view_model.h"

#include <QAction>
#include <QCursor>
#include <QItemSelectionModel>

namespace files_transfer_dialog_impl {

namespace {

// The row's actions, or none below the rows.
class ContextMenu : public ContextMenuBase
{
public:
    ContextMenu(Actions* actions, QListView* listView)
        : ContextMenuBase(listView)
    {
        // Takes the row under the mouse pointer at the moment the menu is built, in viewport
        // coordinates as indexAt() expects.
        const QModelIndex index =
            listView->indexAt(listView->viewport()->mapFromGlobal(QCursor::pos()));
        if (!index.isValid())
            return;
        addAction(actions->m_openFileLocationAction);
        setDefaultAction(actions->m_openFileLocationAction);
        addSeparator();
        addAction(actions->m_terminateAction);
        addAction(actions->m_repeatAction);
        addAction(actions->m_terminateAllTransfersAction);
        addSeparator();
        addAction(actions->m_removeAction);
    }
};

} // namespace

FilesTransferListView::FilesTransferListView(Model* model, FilesTransferDialogImpl* window,
                                             QWidget* parent)
    : QListView(parent)
    , m_window(window)
{
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    // Without tracking, mouseMoveEvent() would come only while a button is held, and hovering
    // would not repaint the rows.
    setMouseTracking(true);
    m_listModel = new FilesTransferListViewModel(model, window->pool(), this);
    // Has to happen in the constructor: Actions is made right after the view and connects to its
    // selectionModel().
    setModel(m_listModel);
    auto* delegate = new FilesTransferListViewItemDelegate(DpiInfo(this), this);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnRemoveAction, this,
            &FilesTransferListView::onRemoveActionClicked);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnTerminateAction, this,
            &FilesTransferListView::onTerminateActionClicked);
    connect(delegate, &FilesTransferListViewItemDelegate::clickOnRepeatAction, this,
            &FilesTransferListView::onRepeatActionClicked);
    setItemDelegate(delegate);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &FilesTransferListView::onCustomContextMenuRequested);
    connect(this, &QAbstractItemView::doubleClicked, this, &FilesTransferListView::onDoubleClicked);
}

void FilesTransferListView::onCustomContextMenuRequested(QPoint)
{
    // The actions are asked for when needed, not kept from the constructor, because they are
    // created after this view.
    auto* menu = new ContextMenu(m_window->actions(), this);
    menu->popup();
}

void FilesTransferListView::onDoubleClicked(QModelIndex)
{
    // trigger() respects the enabled state, unlike the direct emits below.
    m_window->actions()->m_openFileLocationAction->trigger();
}

void FilesTransferListView::onRemoveActionClicked(QModelIndex index)
{
    // The row is selected first, because the slot behind triggered() reads the selected record and
    // not this index. The emit runs that slot directly, whether or not the action is enabled.
    if (selectAlone(index))
        emit m_window->actions()->m_removeAction->triggered(false);
}

void FilesTransferListView::onTerminateActionClicked(QModelIndex index)
{
    if (selectAlone(index))
        emit m_window->actions()->m_terminateAction->triggered(false);
}

void FilesTransferListView::onRepeatActionClicked(QModelIndex index)
{
    if (selectAlone(index))
        emit m_window->actions()->m_repeatAction->triggered(false);
}

void FilesTransferListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    // The hover circles of the row left and of the row entered.
    viewport()->update();
}

// Makes the clicked row the only selected one, so that currentFileTransferInfo(), which takes the
// first selected row, finds it. Returns false and leaves the selection as it is when the index has
// no record.
bool FilesTransferListView::selectAlone(const QModelIndex& index)
{
    if (!m_listModel->fileTransferInfo(index))
        return false;
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

} // namespace files_transfer_dialog_impl
