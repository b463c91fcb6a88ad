#pragma once

#include <QStyledItemDelegate>

// Paints a cell in the colours of the window's MPalette with the console's one
// selection colour; a colour the model gives a row survives its selection.
class StyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit StyledItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The selection background of a palette and the text drawn on it.
    static QColor selectionColor(bool darkPalette);
    static QColor selectedTextColor(bool darkPalette);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
