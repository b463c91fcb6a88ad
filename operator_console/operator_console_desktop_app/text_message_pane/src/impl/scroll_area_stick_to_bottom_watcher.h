#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ModelEvent;
class QScrollArea;
class QWidget;
class ViewContext;

namespace text_message_pane_impl {

// Keeps the list at its bottom while the operator reads the newest messages:
// when the list grows and the view was exactly at the bottom (and the slider
// is not held), and after the operator's own new message in this pane's room.
// A list made anew can instead be held with one of its rows at a height of
// the view, until the operator scrolls.
class ScrollAreaStickToBottomWatcher : public QObject
{
public:
    ScrollAreaStickToBottomWatcher(qint64 roomId, ViewContext* viewContext,
                                   QScrollArea* scrollArea);

    // Exactly at the bottom, as the sticking rule counts it.
    bool isAtBottom() const { return m_lastValue == m_lastMaximum; }
    // `row` lies in the scrolled widget (a child, or deeper); its top stays
    // `offset` below the view's top edge while the list is laid out and grows.
    void holdRow(QWidget* row, int offset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onValueChanged(int value);
    void onRangeChanged();
    void onModelEvent(const ModelEvent& event);
    void applyHold();
    void releaseHold();
    // Watches the held row and the widgets up to the scrolled one.
    void watchHeldRowChain();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QScrollArea* m_scrollArea;
    int m_lastValue = 0;
    int m_lastMaximum = 0;
    QPointer<QWidget> m_heldRow;
    // The row and the widgets between it and the scrolled widget: a move of
    // any of them moves the row in the list.
    QList<QPointer<QWidget>> m_heldRowChain;
    int m_heldRowOffset = 0;
};

} // namespace text_message_pane_impl
