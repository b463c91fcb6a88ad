#include "impl/scroll_area_stick_to_bottom_watcher.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"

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
    bar->setValue(m_lastMaximum);
}

void ScrollAreaStickToBottomWatcher::onValueChanged(int value)
{
    m_lastValue = value;
}

void ScrollAreaStickToBottomWatcher::onRangeChanged()
{
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    const int oldMaximum = m_lastMaximum;
    m_lastMaximum = bar->maximum();
    // Exactly at the bottom before, no tolerance; a held slider stays where it is.
    if (!bar->isSliderDown() && oldMaximum == m_lastValue)
        bar->setValue(m_lastMaximum);
}

void ScrollAreaStickToBottomWatcher::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::TextMessageCreated)
        return;
    const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
    // An own message in another room leaves this pane where it is.
    if (created.roomId() != m_roomId)
        return;
    const Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->findRoomById(created.roomId());
    if (!room)
        return;
    const TextMessage message =
        room->textMessagePool()->findTextMessageById(created.textMessageId());
    if (!message.isNull() && message.senderOperatorNumber() == model->myOperatorNumber())
        m_scrollArea->verticalScrollBar()->setValue(m_lastMaximum);
}

} // namespace text_message_pane_impl
