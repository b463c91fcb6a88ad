#pragma once

#include <QStyledItemDelegate>

namespace canned_responses_view_impl {

class CannedResponsesTreeView;

// Paints group, folder and title rows: background by state, the row's icon
// and its elided text. Content rows are covered by their widget.
class TreeItemStyleDelegate : public QStyledItemDelegate
{
public:
    explicit TreeItemStyleDelegate(CannedResponsesTreeView* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CannedResponsesTreeView* m_tree;
};

} // namespace canned_responses_view_impl
