/*
 * Moves a scroll area's vertical bar as its content changes, in one of two modes. While a row is
 * held, range changes and moves of the row or its containers put it back at its offset. Otherwise
 * a range change follows the bottom, but only if the last value equalled the last maximum, which
 * is why both are remembered from the bar's signals. Scrolling by the operator or an own message
 * ends a hold.
 */
#include "impl/scroll_area_stick_to_bottom_watcher.h"

#include "text_message_pane.h"

#include "model.h"
#include "view_context.h"

#include <QEvent>
#include <QPoint>
#include <QScrollArea>
#include <QScrollBar>

namespace text_message_pane_impl {

ScrollAreaStickToBottomWatcher::ScrollAreaStickToBottomWatcher(qint64 roomId,
                                                               ViewContext* viewContext,
                                                               QScrollArea* scrollArea)
    : QObject(scrollArea)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_scrollArea(scrollArea)
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    if (!bar)
        return;
    m_lastValue = bar->value();
    m_lastMaximum = bar->maximum();
    connect(viewContext->model(), &Model::modelEvent, this,
            &ScrollAreaStickToBottomWatcher::onModelEvent);
    connect(bar, &QScrollBar::valueChanged, this, &ScrollAreaStickToBottomWatcher::onValueChanged);
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollAreaStickToBottomWatcher::onRangeChanged);
    // Whatever the operator does with the bar ends a hold: wheel, keys, clicks, drags.
    connect(bar, &QScrollBar::actionTriggered, this, &ScrollAreaStickToBottomWatcher::releaseHold);
    connect(bar, &QScrollBar::sliderPressed, this, &ScrollAreaStickToBottomWatcher::releaseHold);
    // Comes after the connections, so that onValueChanged records the new value and the view
    // counts as being at the bottom.
    bar->setValue(m_lastMaximum);
}

void ScrollAreaStickToBottomWatcher::holdRow(QWidget* row, int offset)
{
    releaseHold();
    m_heldRow = row;
    m_heldRowOffset = offset;
    watchHeldRowChain();
    applyHold();
}

void ScrollAreaStickToBottomWatcher::watchHeldRowChain()
{
    // Filters of the former chain come off first; widgets deleted meanwhile have become null. With
    // no held row the loop below adds nothing, which is how releaseHold uses this method.
    for (const QPointer<QWidget>& w : std::as_const(m_heldRowChain)) {
        if (w)
            w->removeEventFilter(this);
    }
    m_heldRowChain.clear();
    // The list may take its height before its rows are placed.
    for (QWidget* w = m_heldRow; w && w != m_scrollArea->widget(); w = w->parentWidget()) {
        w->installEventFilter(this);
        m_heldRowChain.append(w);
    }
}

void ScrollAreaStickToBottomWatcher::releaseHold()
{
    m_heldRow = nullptr;
    watchHeldRowChain();
}

bool ScrollAreaStickToBottomWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_heldRow && m_heldRowChain.contains(static_cast<QWidget*>(watched))) {
        // A row may move to another container of the list.
        if (event->type() == QEvent::ParentChange && watched == m_heldRow) {
            watchHeldRowChain();
            applyHold();
        } else if (event->type() == QEvent::Move) {
            applyHold();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScrollAreaStickToBottomWatcher::applyHold()
{
    // A row 900 down the list with an offset of 40 gives the value 860. The bar clamps it to its
    // range, so a list still too short gets there through later calls. setValue does not emit
    // actionTriggered, so this does not end the hold.
    if (m_heldRow && m_scrollArea->widget())
        m_scrollArea->verticalScrollBar()->setValue(
            m_heldRow->mapTo(m_scrollArea->widget(), QPoint(0, 0)).y() - m_heldRowOffset);
}

void ScrollAreaStickToBottomWatcher::onValueChanged(int value)
{
    m_lastValue = value;
}

void ScrollAreaStickToBottomWatcher::onRangeChanged()
{
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    // The maximum from before the change decides: with value and old maximum both 500, a new
    // maximum of 620 moves the view to 620, while a value of 480 stays.
    const int oldMaximum = m_lastMaximum;
    m_lastMaximum = bar->maximum();
    if (m_heldRow) {
        applyHold();
        return;
    }
    // Exactly at the bottom before, no tolerance; a held slider stays where it is.
    if (!bar->isSliderDown() && oldMaximum == m_lastValue)
        bar->setValue(m_lastMaximum);
}

void ScrollAreaStickToBottomWatcher::onModelEvent(const ModelEvent& event)
{
    // An own message in another room leaves this pane where it is.
    if (!TextMessagePane::bringsListToBottom(m_viewContext, event, m_roomId))
        return;
    // A hold left in place would pull the view back to its row on the next range change.
    releaseHold();
    m_scrollArea->verticalScrollBar()->setValue(m_lastMaximum);
}

} // namespace text_message_pane_impl
