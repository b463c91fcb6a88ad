#pragma once

#include "styled_item_delegate.h"

class StyledTableView;

// Paints an icon-and-text cell itself (background, selection, icon, elided
// text) instead of handing it to the style; tables set it on single columns.
class CustomDrawItemDelegate : public StyledItemDelegate
{
public:
    explicit CustomDrawItemDelegate(StyledTableView* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
