#pragma once

#include <QComboBox>
#include <QItemDelegate>

// A combo box whose pop-up list uses the kit's scroll bars and the current
// palette's colours.
class MComboBox : public QComboBox
{
public:
    explicit MComboBox(QWidget* parent = nullptr);

    bool isItemFocusVisible() const { return m_isItemFocusVisible; }

private:
    bool m_isItemFocusVisible = true;
};

class MComboBoxDelegate : public QItemDelegate
{
public:
    MComboBoxDelegate(MComboBox* comboBox, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                   const QRect& rect) const override;
    virtual void updatePalette(QStyleOptionViewItem& option) const;

private:
    MComboBox* m_comboBox;
};
