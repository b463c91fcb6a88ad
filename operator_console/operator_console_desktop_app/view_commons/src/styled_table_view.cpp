/*
 * Gives a table the colours of its MPalette and keeps them in step with it. The constructor
 * installs the delegate, connects to palette changes and applies the palette once;
 * setUpMovableColumnList is a further step for the lists that want it.
 */
#include "styled_table_view.h"

#include "styled_item_delegate.h"

#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"

#include <QHeaderView>
#include <QPalette>

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new StyledItemDelegate(this));
    // Virtual, so a subclass's override runs on changes; at construction only
    // this class's part exists.
    connect(MPalette::forObject(this), &MPalette::changed, this, [this] { updatePalette(); });
    StyledTableView::updatePalette();
}

void StyledTableView::setUpMovableColumnList()
{
    // The table owns a scroll bar set this way and deletes the one it replaces, so pointers to the
    // old bars must not be kept.
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(20);
    verticalHeader()->hide();
}

void StyledTableView::updatePalette()
{
    const QPalette& palette = MPalette::forObject(this)->palette();
    setPalette(palette);
    horizontalHeader()->setPalette(palette);
    verticalHeader()->setPalette(palette);
}
