/*
 * Assembles the visitor list from its parts and carries requests between them. The table view is
 * the centre: its signals open the menus, the find dialog and the details window, and the current
 * row decides which visitor the details show. The details window is created on demand, and its
 * guarded pointer becomes null when the user closes it, so the next request makes a new one.
 */
#include "impl/visitor_list_view_impl.h"

#include "impl/find_dialog.h"
#include "impl/visitor_list_actions.h"
#include "impl/visitor_list_context_menu.h"
#include "impl/visitor_list_tool_bar.h"
#include "impl/visitor_table_view.h"

#include "visitor.h"
#include "visitor_details_window.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

// Members are initialised in the order the header declares them. The actions need the table, and
// the tool bar needs both, so moving those declarations would hand over pointers that are not set
// yet.
VisitorListViewImpl::VisitorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorListView(parent)
    , m_viewContext(viewContext)
    , m_tableView(new VisitorTableView(viewContext, this))
    , m_actions(new Actions(viewContext, m_tableView, this))
    , m_toolBar(new ToolBar(m_tableView, viewContext, m_actions, this))
    , m_findDialog(new FindDialog(this))
{
    QHeaderView* header = m_tableView->horizontalHeader();
    // Without this policy Qt does not emit customContextMenuRequested, and the handlers connected
    // below would stay silent.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_tableView, &VisitorTableView::customContextMenuRequested, this,
            &VisitorListViewImpl::onCustomContextMenuRequested);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &VisitorListViewImpl::onCustomContextMenuRequested);
    connect(m_tableView, &VisitorTableView::showPopupFindDialog, this,
            &VisitorListViewImpl::showPopupFindDialog);
    connect(m_tableView, &VisitorTableView::showDetailsDialog, this,
            &VisitorListViewImpl::onShowDetailsDialog);
    connect(m_tableView, &VisitorTableView::doubleClicked, this,
            &VisitorListViewImpl::onDoubleClicked);
    connect(m_tableView, &VisitorTableView::currentModelIndexChanged, this,
            &VisitorListViewImpl::onCurrentModelIndexChanged);
    connect(m_findDialog, &FindDialog::findPressed, this, &VisitorListViewImpl::onFindPressed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    // The stretch of 1 gives the table the spare height, while the tool bar keeps its own.
    layout->addWidget(m_tableView, 1);
}

// Leaves the table's current row alone, so the window may show a visitor other than the selected
// one until the current row changes.
void VisitorListViewImpl::showVisitorDetails(qint64 visitorId)
{
    ensureDetailsWindow()->setVisitorId(visitorId);
}

void VisitorListViewImpl::showPopupFindDialog()
{
    // Every request, so the dialog comes back where the operator looks for it
    // whichever screen the main window is on.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect geometry = m_findDialog->geometry();
    // QRect::bottom() is top + height - 1: on a screen 1080 high at the origin, the middle is 1079
    // / 2 = 539, and a dialog 200 high starts at 439.
    geometry.moveTop((screen.top() + screen.bottom()) / 2 - geometry.height() / 2);
    geometry.moveLeft((screen.left() + screen.right()) / 2 - geometry.width() / 2);
    m_findDialog->setGeometry(geometry);
    m_findDialog->show();
}

void VisitorListViewImpl::setCurrentVisitor(qint64 visitorId)
{
    m_tableView->setCurrentVisitor(visitorId);
}

void VisitorListViewImpl::scrollToCurrentVisitor()
{
    m_tableView->scrollToCurrent();
}

// Serves both the header and the table, told apart by sender(), so it works only as a slot; a
// direct call would open no menu.
void VisitorListViewImpl::onCustomContextMenuRequested(const QPoint& pos)
{
    ContextMenu* menu = nullptr;
    QHeaderView* header = m_tableView->horizontalHeader();
    if (sender() == header) {
        // The logical index names the same column even after the user has dragged it elsewhere. It
        // is -1 beyond the last section.
        const int column =
            header->logicalIndexAt(header->orientation() == Qt::Horizontal ? pos.x() : pos.y());
        menu = new ContextMenu(m_viewContext, m_actions, column, m_tableView);
    } else if (sender() == m_tableView) {
        // Below the last row the index is invalid, and the menu gets -1 for row and column.
        const QModelIndex index = m_tableView->indexAt(pos);
        menu = new ContextMenu(m_viewContext, m_actions, index.row(), index.column(), m_tableView);
    }
    if (menu)
        menu->popup();
}

void VisitorListViewImpl::onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab type)
{
    const Visitor* visitor = m_tableView->currentVisitor();
    // Checked before the window is requested, so that no empty window opens when no row is
    // current.
    if (!visitor) {
        qWarning() << "Current Visitor == nullptr when try to open VisitorDetailsDialog.";
        return;
    }
    VisitorDetailsWindow* window = ensureDetailsWindow();
    // A type other than these two leaves the window on the page it already shows.
    if (type == VisitorDetailsView::GeneralInfoTab)
        window->showGeneralInfo();
    else if (type == VisitorDetailsView::NavigationsTab)
        window->showNavigations();
    window->setVisitorId(visitor->visitorId());
}

// The index is not needed, because the details are taken from the current row.
void VisitorListViewImpl::onDoubleClicked(const QModelIndex&)
{
    onShowDetailsDialog(VisitorDetailsView::GeneralInfoTab);
}

void VisitorListViewImpl::onCurrentModelIndexChanged()
{
    const Visitor* visitor = m_tableView->currentVisitor();
    // Does not open a window by itself. When no row is current, an open window keeps its last
    // visitor.
    if (visitor && m_detailsWindow)
        m_detailsWindow->setVisitorId(visitor->visitorId());
}

void VisitorListViewImpl::onFindPressed()
{
    m_tableView->find(m_findDialog->findText(), m_findDialog->isCaseSensitive());
}

VisitorDetailsWindow* VisitorListViewImpl::ensureDetailsWindow()
{
    // A child of the table, so it never outlives the list; an open one is
    // reused as it is, not raised.
    if (!m_detailsWindow)
        m_detailsWindow = new VisitorDetailsWindow(m_viewContext, m_tableView);
    return m_detailsWindow;
}

} // namespace visitor_list_view_impl

#include "moc_visitor_list_view_impl.cpp"
