#include "impl/room_splitter_stacked_widget.h"

#include "impl/room_splitter.h"

#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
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
    connect(context, &ViewContext::currentRoomChanged, this,
            [this](qlonglong currentRoomId) { onCurrentRoomChanged(currentRoomId); });
    connect(context->model(), &Model::modelEvent, this, &RoomSplitterStackedWidget::onModelEvent);

    const QList<qint64> roomIds = context->model()->roomPool()->roomIds();
    if (roomIds.isEmpty())
        return;
    for (qint64 roomId : roomIds)
        m_layout->addWidget(new RoomSplitter(roomId, context, this));
    // A first room arrives before the context picks it, on its next turn.
    if (context->currentRoomId() == -1) {
        qCritical("Current room wasn't set yet");
        return;
    }
    if (RoomSplitter* splitter = findRoomSplitter(context->currentRoomId()))
        m_layout->setCurrentWidget(splitter);
    else
        qCritical("RoomSplitter not found for current room");
}

RoomSplitter* RoomSplitterStackedWidget::currentRoomSplitter() const
{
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

void RoomSplitterStackedWidget::onCurrentRoomChanged(qint64 currentRoomId)
{
    if (RoomSplitter* splitter = findRoomSplitter(currentRoomId))
        m_layout->setCurrentWidget(splitter);
    else
        qCritical("Failed to switch room: RoomSplitter was not found");
}

void RoomSplitterStackedWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreated) {
        const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).roomId();
        m_layout->addWidget(new RoomSplitter(roomId, m_context, this));
    } else if (event.type() == ModelEventType::RoomDeleted) {
        const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).roomId();
        if (RoomSplitter* splitter = findRoomSplitter(roomId)) {
            m_layout->removeWidget(splitter);
            splitter->hide();
            // Its panes may be on the stack of this very event.
            splitter->deleteLater();
        }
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
    if (room->roomId() != splitter->roomId()) {
        qCritical("Current room id from model != room id of current RoomSplitter");
        return nullptr;
    }
    return splitter;
}

void RoomSplitterStackedWidget::insertTextIntoCurrentInputPane(const QString& text)
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter())
        splitter->insertTextIntoInputPane(text);
}

void RoomSplitterStackedWidget::focusInputPane()
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter())
        splitter->focusInputPane();
}

} // namespace central_splitter_impl
