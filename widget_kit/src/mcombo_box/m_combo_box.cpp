/*
 * Gives a combo box's pop-up list its own scroll bars and a delegate that recolours the items. The
 * delegate fetches the palette at each paint, so nothing has to be updated when the colours
 * change.
 */
#include "mcombo_box/m_combo_box.h"

#include "mscroll/m_scroll_bar.h"

#include "palette/m_palette.h"

#include <QAbstractItemView>
#include <QPalette>

MComboBox::MComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QAbstractItemView* popup = view();
    popup->setVerticalScrollBar(new MScrollBar(Qt::Vertical, popup));
    popup->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, popup));
    setItemDelegate(new MComboBoxDelegate(this, this));
}

MComboBoxDelegate::MComboBoxDelegate(MComboBox* comboBox, QObject* parent)
    : QItemDelegate(parent)
    , m_comboBox(comboBox)
{}

void MComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // The option is const, so the palette goes into a copy. The base class takes its colours from
    // there and calls drawFocus, where the combo box can veto the focus frame.
    QStyleOptionViewItem copy = option;
    updatePalette(copy);
    QItemDelegate::paint(painter, copy, index);
}

void MComboBoxDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QRect& rect) const
{
    if (m_comboBox->isItemFocusVisible())
        QItemDelegate::drawFocus(painter, option, rect);
}

void MComboBoxDelegate::updatePalette(QStyleOptionViewItem& option) const
{
    option.palette = MPalette::forObject(m_comboBox)->palette();
}
