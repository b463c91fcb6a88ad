/*
 * Draws a tree's path and title rows and takes row sizes from the items. paint fills the
 * background by state, then narrows one rectangle step by step: indentation and right margin
 * first, then the icon's width and spacing, until what is left is the text's room. The painter's
 * font and pen change on the way, so save and restore enclose all the drawing.
 */
#include "impl/tree_item_style_delegate.h"

#include "graphics/dpi_info.h"
#include "impl/canned_responses_layout_metrics.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace canned_responses_view_impl {

TreeItemStyleDelegate::TreeItemStyleDelegate(CannedResponsesTreeView* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{}

void TreeItemStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QTreeWidgetItem* treeItem = m_tree->itemFromIndex(index);
    const AbstractTreeItemType type = abstractTreeItemType(treeItem);
    // Other rows leave before save, so there is nothing to restore; the static_cast below relies
    // on this check too.
    if (type != PathTreeItemType && type != TitleTreeItemType)
        return;
    const auto* item = static_cast<const AbstractTreeItem*>(treeItem);

    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
    // Selection is tested first, so a selected row under the mouse keeps its selected look.
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, option.palette.color(QPalette::Current, QPalette::Window));
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(option.rect,
                          option.palette.color(QPalette::Current, QPalette::Highlight));
        painter->setPen(option.palette.color(QPalette::Current, QPalette::HighlightedText));
    }

    const CannedResponsesLayoutMetrics metrics =
        CannedResponsesLayoutMetrics::forDpi(DpiInfo(m_tree));
    QRect rect = option.rect;
    rect.setLeft(rect.left() + metrics.indentation(item->level()));
    rect.setRight(rect.right() - metrics.margins.right());

    const QImage image = item->iconImage();
    if (!image.isNull()) {
        // Image pixels become logical ones: 32 pixels at ratio 2 take 16, and in a row 24 high the
        // icon then starts 4 below the top.
        const double ratio = m_tree->devicePixelRatioF();
        const QSize size(int(std::lround(image.width() / ratio)),
                         int(std::lround(image.height() / ratio)));
        const QRect imageRect(rect.left(), rect.top() + (rect.height() - size.height()) / 2,
                              size.width(), size.height());
        painter->drawImage(imageRect, image);
        rect.setLeft(rect.left() + metrics.spacing + size.width());
        const QString text =
            QFontMetrics(option.font).elidedText(option.text, option.textElideMode, rect.width());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

QSize TreeItemStyleDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return index.data(Qt::SizeHintRole).toSize();
}

} // namespace canned_responses_view_impl
