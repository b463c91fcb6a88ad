/*
 * Lays out a heading, a search field and the tree of canned responses, and keeps the tree in step
 * with the response pool and the search text. Pool updates and typing both end in rebuildTree(),
 * which clears the tree and adds the matching responses again, so expanded rows and the selection
 * carry over only through m_treeState. The tree's signals and the keyboard actions meet in
 * insertText() and sendText(), which check the current room before acting.
 */
#include "impl/canned_responses_view_impl.h"

#include "canned_response_pool.h"
#include "canned_responses_view_texts.h"
#include "controller.h"
#include "graphics/dpi_info.h"
#include "impl/canned_responses_layout_metrics.h"
#include "impl/canned_responses_search.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_actions.h"
#include "model.h"
#include "model_event.h"
#include "room.h"
#include "view_context.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace canned_responses_view_impl {

namespace {

// Under these keys rows are stored by their column text, because item pointers do not outlive a
// rebuild.
const QString expandedItemsKey = QStringLiteral("ExpandedItems");
const QString currentItemKey = QStringLiteral("CurrentItem");

constexpr double headingPointSize = 10.5;
constexpr double searchAndTreePointSize = 9.75;

void setPointSize(QWidget* widget, double pointSize)
{
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

QHBoxLayout* viewRow(const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->setSpacing(0);
    return row;
}

} // namespace

CannedResponsesViewImpl::CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent)
    : CannedResponsesView(parent)
    , m_viewContext(viewContext)
{
    const DpiInfo dpiInfo(this);
    const CannedResponsesLayoutMetrics metrics = CannedResponsesLayoutMetrics::forDpi(dpiInfo);

    auto* layout = new QVBoxLayout(this);
    const QMargins defaults = layout->contentsMargins();
    // The sides are zero so that the tree can use the full width; the heading and search rows
    // bring their own side margins.
    layout->setContentsMargins(0, defaults.top() / 2, 0, defaults.bottom() / 2);
    layout->setSpacing(metrics.layoutSpacing);

    auto* heading = new QLabel(CannedResponsesViewTexts::cannedResponses(), this);
    setPointSize(heading, headingPointSize);
    QHBoxLayout* headingRow = viewRow(QMargins(metrics.margins.left(), metrics.layoutSpacing,
                                               metrics.margins.right(), metrics.layoutSpacing));
    headingRow->addWidget(heading, 0, Qt::AlignCenter);
    layout->addLayout(headingRow);

    m_search = new CannedResponsesSearch(this);
    setPointSize(m_search, searchAndTreePointSize);
    QHBoxLayout* searchRow = viewRow(
        QMargins(metrics.margins.left(), 0, metrics.margins.right(), metrics.margins.bottom()));
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    m_tree = new CannedResponsesTreeView(viewContext, this);
    setPointSize(m_tree, searchAndTreePointSize);
    QHBoxLayout* treeRow = viewRow(QMargins());
    treeRow->addWidget(m_tree);
    layout->addLayout(treeRow);

    connect(viewContext->model(), &Model::modelEvent, this, &CannedResponsesViewImpl::onModelEvent);
    connect(m_search, &QLineEdit::textChanged, this, &CannedResponsesViewImpl::onSearchChanged);
    connect(m_tree, &CannedResponsesTreeView::insertCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextInsertRequested);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            &CannedResponsesView::currentPathChanged);
    connect(m_tree, &CannedResponsesTreeView::sendCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextSendRequested);
    connect(m_tree, &CannedResponsesTreeView::copyCannedResponseTextRequested, this,
            &CannedResponsesViewImpl::onCannedResponseTextCopyRequested);
    connect(viewContext, &ViewContext::currentRoomChanged, this,
            &CannedResponsesViewImpl::updateWindowTitle);

    // The signals connected above report only later changes, so the first content and title are
    // set here. The tree is still empty, so this first rebuild saves nothing.
    rebuildTree(true);
    updateWindowTitle();
    new CannedResponsesViewActions(this);
}

void CannedResponsesViewImpl::selectCannedResponse(const QString& cannedResponseId)
{
    // A response that the current search has filtered out has no row, so it is treated like an
    // unknown id and the selection stays as it was.
    QTreeWidgetItem* item = m_tree->findTitleItem(cannedResponseId);
    if (!item)
        return;
    item->setExpanded(true);
    m_tree->setCurrentItem(item);
    // Scrolls to the content row, the title's first child, so that the preview and the buttons
    // come into view and not just the title line.
    if (item->childCount() > 0)
        m_tree->scrollToItem(item->child(0), QAbstractItemView::EnsureVisible);
}

QString CannedResponsesViewImpl::currentPath() const
{
    return m_tree->selectedPath();
}

void CannedResponsesViewImpl::onModelEvent(const ModelEvent& event)
{
    // With search text present the tree holds only matches that were added expanded, so that state
    // is neither saved nor restored.
    if (event.type() == ModelEventType::CannedResponsePoolUpdated)
        rebuildTree(m_search->text().isEmpty());
}

void CannedResponsesViewImpl::onSearchChanged()
{
    // Matches are added expanded, and clearing the field adds all responses collapsed; the stored
    // state is not used in either case.
    rebuildTree(false);
}

QList<QTreeWidgetItem*> CannedResponsesViewImpl::allItems() const
{
    // The wildcard fits any text and the recursive flag takes in all depths, giving one flat list
    // of rows.
    return m_tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0);
}

void CannedResponsesViewImpl::rebuildTree(bool keepTreeState)
{
    // An empty tree is not saved, as that would replace the stored rows with an empty list. If the
    // pool goes empty and later fills again, the rows saved before it emptied can still be
    // restored.
    if (keepTreeState && !allItems().isEmpty())
        saveTreeState();
    m_tree->clear();
    m_tree->setColumnCount(1);
    const QList<CannedResponse>& responses =
        m_viewContext->model()->cannedResponsePool()->cannedResponses();
    // Leaves before updates are switched off, so this path has nothing to switch back on.
    if (responses.isEmpty())
        return;

    // Painting stops while rows are added, and a layout that is already pending spares the tree a
    // layout for each insert. Every path from here must reach the setUpdatesEnabled(true) below,
    // or the tree stays frozen.
    m_tree->setUpdatesEnabled(false);
    m_tree->scheduleDelayedItemsLayout();
    const QString search = m_search->text();
    for (const CannedResponse& response : responses) {
        // The group text is part of what the search sees: a company response with the path
        // "Sales/Prices" becomes "Company/Sales/Prices", so typing "company" matches the whole
        // group.
        const QString fullPath =
            CannedResponsesTreeView::groupText(response.ownerType()) + response.path();
        if (search.isEmpty()) {
            m_tree->addCannedResponse(response, fullPath, false);
        } else if (fullPath.contains(search, Qt::CaseInsensitive) ||
                   response.title().contains(search, Qt::CaseInsensitive) ||
                   response.text().contains(search, Qt::CaseInsensitive)) {
            m_tree->addCannedResponse(response, fullPath, true);
        }
    }
    // Must come after the loop, since rows are looked up by their text and have to exist first.
    if (keepTreeState)
        restoreTreeState();
    m_tree->setUpdatesEnabled(true);
}

void CannedResponsesViewImpl::saveTreeState()
{
    QStringList expanded;
    for (const QTreeWidgetItem* item : allItems()) {
        if (item->isExpanded())
            expanded << item->text(0);
    }
    m_treeState.setStringList(expandedItemsKey, expanded);
    // With nothing selected, the text stored earlier stays in place.
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (!selected.isEmpty())
        m_treeState.setString(currentItemKey, selected.first()->text(0));
}

void CannedResponsesViewImpl::restoreTreeState()
{
    const QStringList expanded = m_treeState.getStringList(expandedItemsKey, QStringList());
    const QString current = m_treeState.getString(currentItemKey, QString());
    const QList<QTreeWidgetItem*> items = allItems();
    if (!expanded.isEmpty()) {
        for (QTreeWidgetItem* item : items) {
            // Text is the only key, so every row whose text is in the list is expanded, including
            // rows that share a text under different parents.
            if (expanded.contains(item->text(0)))
                m_tree->expandItem(item);
        }
    }
    if (current.isEmpty())
        return;
    for (QTreeWidgetItem* item : items) {
        // The first row with the stored text is selected and the search ends there.
        if (item->text(0) == current) {
            m_tree->selectionModel()->select(m_tree->indexFromItem(item),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Current);
            return;
        }
    }
}

bool CannedResponsesViewImpl::hasTalkerRoom() const
{
    const Room* room = m_viewContext->currentRoom();
    return room && room->relationType() == RoomRelationType::Talker;
}

void CannedResponsesViewImpl::insertText(const QString& text)
{
    // The room is checked again here because the keyboard actions, unlike the row's buttons, are
    // not disabled when the room changes.
    if (text.isEmpty() || !hasTalkerRoom())
        return;
    // The view only announces the text; placing it is up to whoever is connected. sendText()
    // instead hands its text straight to the controller.
    emit insertCannedResponseTextRequested(text);
    emit cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::sendText(const QString& text)
{
    if (text.isEmpty() || !hasTalkerRoom())
        return;
    m_viewContext->controller()->sendTextMessageToChatServer(text, m_viewContext->currentRoomId());
    emit cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::onCannedResponseTextInsertRequested(const QString& text)
{
    insertText(text);
}

void CannedResponsesViewImpl::onCannedResponseTextSendRequested(const QString& text)
{
    sendText(text);
}

void CannedResponsesViewImpl::onCannedResponseTextCopyRequested(const QString& text)
{
    // Copying needs no room, so the checks of insertText() and sendText() do not apply.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    emit cannedResponseItemActionPerformed();
}

void CannedResponsesViewImpl::updateWindowTitle()
{
    const Room* room = m_viewContext->currentRoom();
    // A room shown as "Visitor 7" gives "Visitor 7 - " followed by the view's own name. Without a
    // room, or with an empty room name, the view's name stands alone.
    const QString name = room ? room->displayName() : QString();
    setWindowTitle(name.isEmpty() ? CannedResponsesViewTexts::cannedResponses()
                                  : name + QStringLiteral(" - ") +
                                        CannedResponsesViewTexts::cannedResponses());
}

} // namespace canned_responses_view_impl
