#pragma once

#include "canned_response.h"
#include "impl/content_tree_item_widget.h"

#include <QPointer>
#include <QTreeWidgetItem>

class QImage;
class ViewContext;

namespace canned_responses_view_impl {

// The type numbers of the tree's items (QTreeWidgetItem::type()).
enum AbstractTreeItemType
{
    NoTreeItem = 0,
    PathTreeItemType = 1001,
    TitleTreeItemType = 1002,
    ContentTreeItemType = 1003,
};

// NoTreeItem for a null item; any foreign type is logged and counts as none.
AbstractTreeItemType abstractTreeItemType(const QTreeWidgetItem* item);

class AbstractTreeItem : public QTreeWidgetItem
{
public:
    AbstractTreeItem(QTreeWidgetItem* parent, AbstractTreeItemType type);

    // Drawn before the row's text; null draws neither.
    virtual QImage iconImage() const;
    // 0 for a group.
    int level() const;
};

// A group ("Company/") or a folder of a response's path.
class PathTreeItem : public AbstractTreeItem
{
public:
    PathTreeItem(QTreeWidgetItem* parent, const QString& segment);

    QImage iconImage() const override;
};

class ContentTreeItem;

// One response's title; its content row comes with it.
class TitleTreeItem : public AbstractTreeItem
{
public:
    TitleTreeItem(ViewContext* viewContext, const CannedResponse& response,
                  QTreeWidgetItem* parent);

    const CannedResponse& response() const { return m_response; }
    ContentTreeItem* contentItem() const { return m_contentItem; }

    QImage iconImage() const override;

private:
    CannedResponse m_response;
    ContentTreeItem* m_contentItem;
};

// The row under a title holding the preview and the buttons.
class ContentTreeItem : public AbstractTreeItem
{
public:
    ContentTreeItem(ViewContext* viewContext, const CannedResponse& response,
                    TitleTreeItem* parent);

    const CannedResponse& response() const { return m_response; }
    // Null until the title was first expanded.
    ContentTreeItemWidget* itemWidget() const { return m_itemWidget; }
    // Made once, as the row's item widget; later calls do nothing.
    void ensureItemWidget();

private:
    ViewContext* m_viewContext;
    CannedResponse m_response;
    QPointer<ContentTreeItemWidget> m_itemWidget;
};

} // namespace canned_responses_view_impl
