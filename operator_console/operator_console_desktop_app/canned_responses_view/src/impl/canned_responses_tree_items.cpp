/*
 * Builds the rows of the response tree: folders, titles, and one content row under each title. A
 * title creates its content row in its own constructor, but the widget in that row waits for
 * ensureItemWidget, so rows that are never opened cost no widget. Items read DPI, palette and
 * width from the tree they belong to, which is why they are created with a parent that is already
 * in it.
 */
#include "impl/canned_responses_tree_items.h"

#include "canned_responses_view_icons.h"
#include "graphics/dpi_info.h"
#include "impl/canned_responses_images.h"
#include "impl/content_tree_item_widget.h"
#include "palette/m_palette.h"
#include "text/plain_tool_tip.h"

#include <QDebug>
#include <QImage>
#include <QTreeWidget>

namespace canned_responses_view_impl {

namespace {

constexpr int titleRowHeight = 26;
constexpr int contentRowHeight = 74;

// Null while the item is in no tree, since DPI and palette come from there. A selected item gets
// the inverted colouring.
QImage treeItemImage(const QTreeWidgetItem* item, const SvgIcon& icon, const QSize& size)
{
    const QTreeWidget* tree = item->treeWidget();
    if (!tree)
        return QImage();
    return CannedResponsesImages::imageForPalette(icon, size, DpiInfo(tree),
                                                  MPalette::forObject(tree), item->isSelected());
}

// Measured through the parent, whose tree the new row joins. Without a tree the width is 0 and the
// default DpiInfo scales the height.
QSize rowSizeHint(const QTreeWidgetItem* parent, int height)
{
    const QTreeWidget* tree = parent ? parent->treeWidget() : nullptr;
    const DpiInfo dpiInfo = tree ? DpiInfo(tree) : DpiInfo();
    return QSize(tree ? tree->width() : 0, dpiInfo.scaled(height));
}

} // namespace

AbstractTreeItemType abstractTreeItemType(const QTreeWidgetItem* item)
{
    if (!item)
        return NoTreeItem;
    switch (item->type()) {
    case PathTreeItemType:
        return PathTreeItemType;
    case TitleTreeItemType:
        return TitleTreeItemType;
    case ContentTreeItemType:
        return ContentTreeItemType;
    default:
        qCritical().noquote() << "Unhandled AbstractTreeItemType: " + QString::number(item->type());
        return NoTreeItem;
    }
}

AbstractTreeItem::AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType type)
    : QTreeWidgetItem(parent, type)
{}

// Content rows don't override this, so they have no icon.
QImage AbstractTreeItem::iconImage() const
{
    return QImage();
}

int AbstractTreeItem::level() const
{
    int level = 0;
    // Qt gives top-level items a null parent, so the invisible root isn't counted. For a response
    // in folder "A" of a group, the group is 0, "A" 1, the title 2 and its content row 3.
    for (const QTreeWidgetItem* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        ++level;
    return level;
}

PathTreeItem::PathTreeItem(QTreeWidgetItem* parent, const QString& segment)
    : AbstractTreeItem(parent, PathTreeItemType)
{
    setSizeHint(0, rowSizeHint(parent, titleRowHeight));
    setText(0, segment);
    setToolTip(0, plainToolTip(segment));
}

QImage PathTreeItem::iconImage() const
{
    const CannedResponsesViewIcons& icons = CannedResponsesViewIcons::instance();
    // Read at each call, so the icon follows the row's expanded state without being updated on
    // expansion.
    if (isExpanded())
        return treeItemImage(this, icons.treeExpanded, QSize(14, 12));
    return treeItemImage(this, icons.treeExpand, QSize(12, 14));
}

TitleTreeItem::TitleTreeItem(ViewContext* viewContext, const CannedResponse& response,
                             QTreeWidgetItem* parent)
    : AbstractTreeItem(parent, TitleTreeItemType)
    , m_response(response)
{
    setSizeHint(0, rowSizeHint(parent, titleRowHeight));
    setText(0, response.title());
    setToolTip(0, plainToolTip(response.title()));
    // The content row is a child of this item, which therefore deletes it; m_contentItem is only a
    // shortcut to it.
    m_contentItem = new ContentTreeItem(viewContext, response, this);
}

QImage TitleTreeItem::iconImage() const
{
    return treeItemImage(this, CannedResponsesViewIcons::instance().treeElement, QSize(6, 6));
}

ContentTreeItem::ContentTreeItem(ViewContext* viewContext, const CannedResponse& response,
                                 TitleTreeItem* parent)
    : AbstractTreeItem(parent, ContentTreeItemType)
    , m_viewContext(viewContext)
    , m_response(response)
{
    setSizeHint(0, rowSizeHint(parent, contentRowHeight));
}

void ContentTreeItem::ensureItemWidget()
{
    QTreeWidget* tree = treeWidget();
    // m_itemWidget is a QPointer and turns null if the widget is destroyed, so a later call can
    // then build a new one.
    if (m_itemWidget || !tree)
        return;
    m_itemWidget = new ContentTreeItemWidget(m_viewContext, m_response, this);
    tree->setItemWidget(this, 0, m_itemWidget);
}

} // namespace canned_responses_view_impl
