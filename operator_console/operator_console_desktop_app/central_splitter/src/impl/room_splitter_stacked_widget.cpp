/*
 * Shows the page of the context's current room, making pages on demand and letting the least
 * recently shown go beyond a fixed number. A page let go leaves its list position behind under the
 * room id, and the next page made for that room uses it up. Model events remove what is held for a
 * deleted room. The recency list and the layout describe the same pages, so a change to one needs
 * the matching change to the other.
 */
#include "impl/room_splitter_stacked_widget.h"

#include "impl/room_splitter.h"

#include "message_list_place.h"
#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pane.h"
#include "view_context.h"

#include <QDebug>
#include <QStackedLayout>

namespace central_splitter_impl {

RoomSplitterStackedWidget::RoomSplitterStackedWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_layout(new QStackedLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setStackingMode(QStackedLayout::StackOne);
    // Both connections are made before the early return below, so a widget built while there are
    // no rooms still gets its first page later.
    connect(context, &ViewContext::currentRoomChanged, this,
            [this](qlonglong currentRoomId) { onCurrentRoomChanged(currentRoomId); });
    connect(context->model(), &Model::modelEvent, this, &RoomSplitterStackedWidget::onModelEvent);

    const RoomPool* pool = context->model()->roomPool();
    if (pool->isEmpty())
        return;
    const qint64 currentRoomId = context->currentRoomId();
    RoomSplitter* shown = nullptr;
    // A first room arrives before the context picks it, on its next turn.
    if (currentRoomId == -1) {
        qCritical("Current room wasn't set yet");
    } else {
        shown = findOrMakeRoomSplitter(currentRoomId);
        if (!shown)
            qCritical("RoomSplitter not found for current room");
    }
    // Until the context says otherwise, the pool's first room stands in: the
    // one its pick takes.
    if (!shown)
        shown = findOrMakeRoomSplitter(pool->rooms().constFirst()->roomId());
    showPage(shown);
}

RoomSplitterStackedWidget::~RoomSplitterStackedWidget() = default;

RoomSplitter* RoomSplitterStackedWidget::currentRoomSplitter() const
{
    // The cast holds because only RoomSplitter pages are added to this layout. An empty layout
    // gives null.
    return static_cast<RoomSplitter*>(m_layout->currentWidget());
}

QList<RoomSplitter*> RoomSplitterStackedWidget::roomSplitters() const
{
    QList<RoomSplitter*> splitters;
    for (int i = 0; i < m_layout->count(); ++i)
        splitters.append(static_cast<RoomSplitter*>(m_layout->widget(i)));
    return splitters;
}

RoomSplitter* RoomSplitterStackedWidget::findRoomSplitter(qint64 roomId) const
{
    for (RoomSplitter* splitter : roomSplitters()) {
        if (splitter->roomId() == roomId)
            return splitter;
    }
    return nullptr;
}

RoomSplitter* RoomSplitterStackedWidget::findOrMakeRoomSplitter(qint64 roomId)
{
    if (RoomSplitter* splitter = findRoomSplitter(roomId))
        return splitter;
    if (!m_context->model()->roomPool()->containsRoomId(roomId))
        return nullptr;
    auto* splitter = new RoomSplitter(roomId, m_context, this);
    m_layout->addWidget(splitter);
    const auto place = m_placesOfLetGoRooms.constFind(roomId);
    if (place != m_placesOfLetGoRooms.cend()) {
        // The place is read before its entry is erased, as the iterator is invalid afterwards. It
        // is used only once: from here on the page itself knows where its list is.
        splitter->restoreMessageListPlace(*place);
        m_placesOfLetGoRooms.erase(place);
    }
    return splitter;
}

void RoomSplitterStackedWidget::showPage(RoomSplitter* splitter)
{
    m_layout->setCurrentWidget(splitter);
    // Removing before appending keeps each room in the list once and moves it to the end. With
    // rooms 1 to 10 kept, showing 3 again only reorders them, while showing 11 makes eleven
    // entries and lets room 1 go. The shown room is last, so it is not the one taken.
    m_shownRoomIds.removeOne(splitter->roomId());
    m_shownRoomIds.append(splitter->roomId());
    while (m_shownRoomIds.size() > keptPages) {
        if (RoomSplitter* oldest = findRoomSplitter(m_shownRoomIds.takeFirst()))
            letGo(oldest);
    }
}

void RoomSplitterStackedWidget::letGo(RoomSplitter* splitter)
{
    // Asked while the page still has its list. A list at its bottom stores nothing, so the page
    // made anew has no place to restore.
    const MessageListPlace place = splitter->messageListPlace();
    if (!place.atBottom)
        m_placesOfLetGoRooms.insert(splitter->roomId(), place);
    removePage(splitter);
}

void RoomSplitterStackedWidget::removePage(RoomSplitter* splitter)
{
    // Lookups go through the layout, so the page can't be found from here on, although it is
    // deleted only later. If it was the current one, QStackedLayout makes another remaining page
    // current by itself.
    m_layout->removeWidget(splitter);
    splitter->hide();
    // Its panes may be on the call stack of the event that ends the page.
    splitter->deleteLater();
}

void RoomSplitterStackedWidget::onCurrentRoomChanged(qint64 currentRoomId)
{
    // For a room that isn't in the model, the page shown so far stays on top.
    if (RoomSplitter* splitter = findOrMakeRoomSplitter(currentRoomId))
        showPage(splitter);
    else
        qCritical("Failed to switch room: RoomSplitter was not found");
}

void RoomSplitterStackedWidget::onModelEvent(const ModelEvent& event)
{
    // A created room gets its page when it is first shown.
    if (event.type() == ModelEventType::RoomDeleted) {
        const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).roomId();
        // A deleted room may have a page, a stored place or neither, and each removal does nothing
        // when there is nothing to remove.
        m_shownRoomIds.removeOne(roomId);
        m_placesOfLetGoRooms.remove(roomId);
        if (RoomSplitter* splitter = findRoomSplitter(roomId))
            removePage(splitter);
    } else if (event.type() == ModelEventType::TextMessageCreated) {
        // As on a list that is there, the operator's own new message brings
        // the room to its bottom.
        const qint64 roomId = static_cast<const TextMessageCreatedModelEvent&>(event).roomId();
        // Only rooms with a stored place matter here. Once the entry is dropped, the room's next
        // page is made without restoring the old position.
        if (m_placesOfLetGoRooms.contains(roomId) &&
            TextMessagePane::bringsListToBottom(m_context, event, roomId))
            m_placesOfLetGoRooms.remove(roomId);
    }
}

RoomSplitter* RoomSplitterStackedWidget::checkedCurrentRoomSplitter() const
{
    RoomSplitter* splitter = currentRoomSplitter();
    if (!splitter) {
        qWarning("RoomSplitter not created");
        return nullptr;
    }
    const Room* room = m_context->currentRoom();
    if (!room) {
        qCritical("Cannot insert text ito input pane: current room is NULL");
        return nullptr;
    }
    // The two can differ, for instance because the layout picks another page by itself when the
    // shown one is removed. Returning null then keeps the text out of another room's input pane.
    if (room->roomId() != splitter->roomId()) {
        qCritical("Current room id from model != room id of current RoomSplitter");
        return nullptr;
    }
    return splitter;
}

void RoomSplitterStackedWidget::insertTextIntoCurrentInputPane(const QString& text)
{
    // When the check fails the text is dropped, and the log line is the only trace.
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter())
        splitter->insertTextIntoInputPane(text);
}

void RoomSplitterStackedWidget::focusInputPane()
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter())
        splitter->focusInputPane();
}

} // namespace central_splitter_impl
