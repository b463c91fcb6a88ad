#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QRect>

namespace text_message_pane_impl {

// The message rows top to bottom, each as wide as the list, as tall as it
// asks. It keeps every row's height and top, so that a row added at the end
// is placed alone and a row whose height changes moves only the rows below
// it; a new width lays every row out once. The list grows to hold its rows
// before they are placed, and takes any width offered: rows wrap to it.
class MessageListLayout : public QLayout
{
public:
    explicit MessageListLayout(QWidget* list);
    ~MessageListLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    using QLayout::indexOf;
    int indexOf(const QWidget* widget) const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row
    {
        QLayoutItem* item = nullptr;
        // From the top of the area inside the margins.
        int top = 0;
        int height = 0;
        // Of the last row shown down to this one, 0 above the first.
        int bottom = 0;
        // Hidden: no height and no spacing.
        bool empty = true;
        // Its height may have changed since it was read.
        bool stale = true;
        // Its widget has its top and height at the area's width.
        bool placed = false;
    };

    int rowSpacing() const;
    // Where the row below the one at `index` begins.
    int nextTop(qsizetype index, int spacing) const;
    void markChanged(qsizetype index);
    // Heights of the changed rows and the tops from each of them down,
    // until the rows below keep their tops; with `placing`, the widgets
    // follow.
    void refresh(bool placing) const;
    void place(Row& row) const;
    QSize contentSize(int width) const;

    mutable QList<Row> m_rows;
    QHash<const QWidget*, qsizetype> m_indexOfWidget;
    // Rows that are stale or not placed, and rows whose top may have moved;
    // every other row keeps its height, top and place.
    mutable QList<qsizetype> m_changed;
    // The widest row asked for since the last new width.
    mutable int m_widest = 0;
    // The height the list was last told to take.
    mutable int m_toldHeight = -1;
    QRect m_area;
};

} // namespace text_message_pane_impl
