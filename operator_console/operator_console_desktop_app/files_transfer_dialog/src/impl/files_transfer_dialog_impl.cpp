#include "impl/files_transfer_dialog_impl.h"

#include "files_transfer_button.h"
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_actions.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_list_view.h"
#include "impl/files_transfer_list_view_model.h"
#include "impl/files_transfer_manager.h"
#include "model.h"
#include "profile.h"
#include "widget_util/widget_util.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

FilesTransferDialog* FilesTransferDialog::create(Model* model, Profile* profile, Network* network)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl(model, profile, network);
}

namespace files_transfer_dialog_impl {

FilesTransferDialogImpl::FilesTransferDialogImpl(Model* model, Profile* profile, Network* network)
    : m_model(model)
    , m_profile(profile)
    , m_network(network)
{
    setWindowFlags(WidgetUtil::dialogWindowFlags());
    // The name the profile had when the window was made.
    setWindowTitle(FilesTransferDialogTexts::filesTransferManager() + QStringLiteral(" - ") +
                   profile->profileName() + QStringLiteral(" - ") +
                   FilesTransferDialogTexts::operatorConsole());
    setMinimumSize(minimumWidth, minimumHeight);

    m_pool = new FilesTransferInfoPool(model, this);
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            &FilesTransferDialogImpl::onFileTransferInfoListUpdated);
    m_manager = new FilesTransferManager(model, profile, network, m_pool, this);
}

// The list and its actions wait for the first show: every main window has
// this window, few operators open it, and the list took a good part of the
// main window's build.
void FilesTransferDialogImpl::buildView()
{
    if (m_listView)
        return;
    m_listView = new FilesTransferListView(m_model, this, this);
    m_actions = new Actions(this, m_manager, m_listView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(0);
    layout->addWidget(m_listView);
}

void FilesTransferDialogImpl::setVisible(bool visible)
{
    if (visible)
        buildView();
    FilesTransferDialog::setVisible(visible);
}

FilesTransferListView* FilesTransferDialogImpl::listView()
{
    buildView();
    return m_listView;
}

Actions* FilesTransferDialogImpl::actions()
{
    buildView();
    return m_actions;
}

// The children go in creation order, the pool before the manager: nothing may
// reach either meanwhile, and no upload may run on without its window.
FilesTransferDialogImpl::~FilesTransferDialogImpl()
{
    shutdown();
}

void FilesTransferDialogImpl::sendFilesToRoom(qlonglong roomId, const QStringList& fileList,
                                              bool deleteFilesAfterUpload)
{
    m_manager->sendFilesToRoom(roomId, fileList, deleteFilesAfterUpload);
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QWidget* FilesTransferDialogImpl::createFilesTransferButton(QWidget* parent)
{
    return new FilesTransferButton(m_pool, parent);
}

void FilesTransferDialogImpl::shutdown()
{
    disconnect(m_pool, nullptr, this, nullptr);
    QObject::disconnect(m_model, nullptr, m_pool, nullptr);
    QObject::disconnect(m_model, nullptr, m_manager, nullptr);
    m_manager->shutdown();
}

FileTransferInfo* FilesTransferDialogImpl::currentFileTransferInfo() const
{
    if (!m_listView)
        return nullptr;
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return nullptr;
    return m_listView->listModel()->fileTransferInfo(rows.first());
}

void FilesTransferDialogImpl::onFileTransferInfoListUpdated()
{
    if (m_pool->isEmpty() && isVisible())
        hide();
}

} // namespace files_transfer_dialog_impl
