/*
 * Shows responses as a tree of groups, folders, titles and content rows, and handles its keyboard
 * movement, hover and row painting. addCannedResponse builds the folders on the way to a title;
 * expanding a title makes its content widget through onItemExpanded. Content rows are no stops for
 * the Up and Down keys, so moveCursor steps over them, while Return or Right passes the focus into
 * their widget. drawRow only prepares colours and text; the delegate paints. Item types are
 * checked before the casts, as the rows are of different classes.
 */
#include "impl/canned_responses_tree_view.h"

#include "canned_responses_view_texts.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/content_tree_item_widget.h"
#include "impl/tree_item_click_watcher.h"
#include "impl/tree_item_style_delegate.h"
#include "impl/tree_item_tracking_model.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"

#include <QKeyEvent>
#include <QPalette>
#include <QStyleOptionViewItem>
#include <QTreeWidgetItemIterator>

namespace canned_responses_view_impl {

namespace {

constexpr double rowFontPointSize = 9.75;

// Sets active, inactive and disabled alike, so a row keeps its colours when the window loses
// focus.
void setColorForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
}

} // namespace

QString CannedResponsesTreeView::groupText(CannedResponseOwnerType ownerType)
{
    switch (ownerType.value()) {
    case CannedResponseOwnerType::Company:
        return CannedResponsesViewTexts::companyGroup();
    case CannedResponseOwnerType::Department:
        return CannedResponsesViewTexts::departmentGroup();
    case CannedResponseOwnerType::Operator:
        return CannedResponsesViewTexts::operatorGroup();
    }
    // Reached for an owner type other than the three above; such a response has no group text.
    return QString();
}

CannedResponsesTreeView::CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent)
    : QTreeWidget(parent)
    , m_viewContext(viewContext)
{
    // Made before the connect below and before any painting, as drawRow asks it for the hovered
    // row.
    m_trackingModel = new TreeItemTrackingModel(this);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The pane's own background shows through. A style sheet would do the
    // same at the price of polishing the tree and its parts again.
    viewport()->setAutoFillBackground(false);
    // Tab reaches the tree, but a mouse click doesn't give it the focus.
    setFocusPolicy(Qt::TabFocus);
    setHeaderHidden(true);
    setIndentation(0);
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(false);
    // Rows stay in the order in which addCannedResponse was called.
    setSortingEnabled(false);
    setColumnCount(1);
    setItemDelegate(new TreeItemStyleDelegate(this));
    m_clickWatcher = new TreeItemClickWatcher(this);
    connect(m_trackingModel, &TreeItemTrackingModel::mousePositionChanged, this,
            &CannedResponsesTreeView::onMousePositionChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &CannedResponsesTreeView::onItemExpanded);
}

void CannedResponsesTreeView::addCannedResponse(const CannedResponse& response,
                                                const QString& fullPath, bool expanded)
{
    QTreeWidgetItem* parent = invisibleRootItem();
    // Empty parts are skipped, so a leading, doubled or trailing slash makes no blank folder:
    // "A//B/" gives "A" and "B". An empty path puts the title directly under the root.
    const QStringList segments = fullPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& segment : segments)
        parent = findOrCreatePathItem(segment, expanded, parent);
    // The constructor attaches the item to `parent`, which owns it from then on. Titles aren't
    // compared, so two responses with equal titles get a row each.
    new TitleTreeItem(m_viewContext, response, parent);
}

QTreeWidgetItem* CannedResponsesTreeView::findOrCreatePathItem(const QString& segment,
                                                               bool expanded,
                                                               QTreeWidgetItem* parent)
{
    QTreeWidgetItem* found = nullptr;
    // Looks at direct children only, so the same segment under different parents makes separate
    // folders.
    for (int i = 0; i < parent->childCount() && !found; ++i) {
        if (parent->child(i)->text(0) == segment)
            found = parent->child(i);
    }
    if (!found)
        found = new PathTreeItem(parent, segment);
    // Applied to an existing folder too: the last response added through it decides whether it is
    // open.
    found->setExpanded(expanded);
    return found;
}

QTreeWidgetItem* CannedResponsesTreeView::findTitleItem(const QString& id) const
{
    // Visits collapsed rows as well. The iterator takes a non-const tree, hence the cast; nothing
    // is modified.
    for (QTreeWidgetItemIterator it(const_cast<CannedResponsesTreeView*>(this)); *it; ++it) {
        if ((*it)->type() == TitleTreeItemType &&
            static_cast<const TitleTreeItem*>(*it)->response().id() == id)
            return *it;
    }
    return nullptr;
}

QString CannedResponsesTreeView::selectedPath() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return QString();
    const QTreeWidgetItem* item = selected.first();
    switch (abstractTreeItemType(item)) {
    case PathTreeItemType: {
        QStringList segments;
        // Walks up from the folder and prepends each name, so "B" inside "A" gives "A/B", with the
        // group as the first part.
        for (; item && item->type() == PathTreeItemType; item = item->parent())
            segments.prepend(item->text(0));
        return segments.join(QLatin1Char('/'));
    }
    case TitleTreeItemType: {
        const CannedResponse& response = static_cast<const TitleTreeItem*>(item)->response();
        // A title answers with the place it is filed under, its group and path, and not with its
        // own name. The group text has to bring its own slash, as none is added here.
        return groupText(response.ownerType()) + response.path();
    }
    default:
        return QString();
    }
}

QString CannedResponsesTreeView::currentCannedResponseText() const
{
    // Goes by the current item, not the selection, and is empty on folders and content rows.
    const QTreeWidgetItem* item = currentItem();
    if (item && item->type() == TitleTreeItemType)
        return static_cast<const TitleTreeItem*>(item)->response().text();
    return QString();
}

bool CannedResponsesTreeView::isContentIndex(const QModelIndex& index) const
{
    return index.isValid() && abstractTreeItemType(itemFromIndex(index)) == ContentTreeItemType;
}

// `contentItem` must be a ContentTreeItem, as the cast isn't checked. The widget is ensured first
// because the row may not have one yet.
void CannedResponsesTreeView::focusContentWidget(QTreeWidgetItem* contentItem)
{
    auto* content = static_cast<ContentTreeItem*>(contentItem);
    content->ensureItemWidget();
    if (content->itemWidget())
        content->itemWidget()->setFocus(Qt::OtherFocusReason);
}

void CannedResponsesTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        QTreeWidgetItem* item = currentItem();
        if (item && item->type() == TitleTreeItemType && hasFocus()) {
            // Opening comes first, so the content row is shown before its widget takes the focus.
            // If the title was open already, no itemExpanded arrives, and focusContentWidget makes
            // sure of the widget itself.
            item->setExpanded(true);
            ContentTreeItem* content = static_cast<TitleTreeItem*>(item)->contentItem();
            focusContentWidget(content);
            setCurrentItem(content);
        } else if (item) {
            item->setExpanded(!item->isExpanded());
        }
    }
    // Arrow keys reach moveCursor through the base class.
    QTreeView::keyPressEvent(event);
}

QModelIndex CannedResponsesTreeView::moveCursor(CursorAction cursorAction,
                                                Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTreeView::moveCursor(cursorAction, modifiers);
    // Qt's own answer stands unless it lands on a content row.
    if (!isContentIndex(target))
        return target;
    switch (cursorAction) {
    case MoveUp:
    case MoveDown: {
        // Step over the content row: ask again from there, without selecting it.
        const QPersistentModelIndex start = currentIndex();
        // With open title A, its content a and then title B, Down from A first gives a; asked
        // again from a, Qt gives B. NoUpdate leaves the selection alone.
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        const QModelIndex next = QTreeView::moveCursor(cursorAction, modifiers);
        // The current row is put back because moveCursor only reports a target; the caller makes
        // the move.
        selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
        // Below the last content row Qt has nowhere to go and returns the same row. The invalid
        // index then means no move, so the cursor stays on the title.
        if (isContentIndex(next) || next == target)
            return QModelIndex();
        return next;
    }
    case MoveRight: {
        auto* content = static_cast<ContentTreeItem*>(itemFromIndex(target));
        // Without a widget there is nothing to focus, so the cursor stays where it is.
        if (!content->itemWidget())
            return QModelIndex();
        content->itemWidget()->setFocus(Qt::OtherFocusReason);
        return target;
    }
    default:
        // Other moves that would end on a content row, such as End, are refused.
        return QModelIndex();
    }
}

// Replaces the base version without calling it, so the delegate has to draw the whole row. Works
// on a copy of the option, and the current row wins over the hovered one.
void CannedResponsesTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const MPalette* mPalette = MPalette::forObject(this);
    QStyleOptionViewItem rowOption = option;
    rowOption.palette = mPalette->palette();
    // The highlight follows the current index, not the selection flags in the option.
    if (index == selectionModel()->currentIndex()) {
        rowOption.state |= QStyle::State_Selected;
        setColorForAllGroups(rowOption.palette, QPalette::Window, mPalette->accent());
        setColorForAllGroups(rowOption.palette, QPalette::Text, Qt::white);
    } else if (index == m_trackingModel->hoveredIndex()) {
        rowOption.state |= QStyle::State_MouseOver;
        // A faint veil over the background: white at 32/255, about 13 %, on a dark palette, black
        // at 16/255, about 6 %, on a light one.
        setColorForAllGroups(rowOption.palette, QPalette::Highlight,
                             mPalette->isDark() ? QColor(255, 255, 255, 0x20)
                                                : QColor(0, 0, 0, 0x10));
        setColorForAllGroups(rowOption.palette, QPalette::HighlightedText, mPalette->text(0));
    } else {
        // The option may arrive with these flags set; clearing them keeps other rows plain.
        rowOption.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    }
    const QTreeWidgetItem* item = itemFromIndex(index);
    switch (abstractTreeItemType(item)) {
    case PathTreeItemType:
        rowOption.text = item->text(0);
        rowOption.font.setPointSizeF(rowFontPointSize);
        break;
    case TitleTreeItemType:
        rowOption.text = static_cast<const TitleTreeItem*>(item)->response().title();
        rowOption.font.setPointSizeF(rowFontPointSize);
        break;
    default:
        // The content row's widget shows the response, so no text is painted beneath it.
        rowOption.text.clear();
        break;
    }
    itemDelegateForIndex(index)->paint(painter, rowOption, index);
}

void CannedResponsesTreeView::onMousePositionChanged(QPoint prev, QPoint current)
{
    QTreeWidgetItem* before = itemAt(prev);
    QTreeWidgetItem* now = itemAt(current);
    // Movement within one row changes nothing. Otherwise both rows are repainted, one to lose the
    // hover colour and one to gain it; either may be null when the mouse is over no row.
    if (before == now)
        return;
    for (QTreeWidgetItem* item : {before, now}) {
        const QModelIndex index = item ? indexFromItem(item) : QModelIndex();
        if (index.isValid())
            update(index);
    }
}

void CannedResponsesTreeView::onItemExpanded(QTreeWidgetItem* item)
{
    // Folders are expanded while the tree is being filled, so they arrive here too and are passed
    // over.
    if (item && item->type() == TitleTreeItemType)
        static_cast<TitleTreeItem*>(item)->contentItem()->ensureItemWidget();
}

} // namespace canned_responses_view_impl
