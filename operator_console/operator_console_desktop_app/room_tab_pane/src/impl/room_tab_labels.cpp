/*
 * Keeps the name, last message and time shown on a room tab in step with the model. The base class
 * subscribes to the room's events and to changes of the current room; events go to the derived
 * handleModelEvent(), which calls updateText() for the types that matter to it. Each updateText()
 * looks the room up again by id and keeps no pointer to it, and shows the bare id when the room is
 * not found.
 */
#include "impl/room_tab_labels.h"

#include "room_tab_pane_texts.h"

#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"
#include "view_context.h"

#include "fonts/typography.h"
#include "prime/bidi_text.h"
#include "prime/string_util.h"

#include <QDateTime>
#include <QLocale>

namespace room_tab_pane_impl {

namespace {

// Deleting or editing the last message changes what the tab must show, as
// much as a new message does.
bool changesLastMessage(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TextMessageDeleted:
    case ModelEventType::TextMessageUpdated:
        return true;
    default:
        return false;
    }
}

} // namespace

AbstractRoomTabLabel::AbstractRoomTabLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setElided(true);
    // The handler is pure virtual at this level, so the first text cannot come from here: each
    // derived constructor calls its own updateText() once its font or contrast is set.
    viewContext->modelEventRouter()->followRoom(
        roomId, this, [this](const ModelEvent& event) { handleModelEvent(event); });
    viewContext->modelEventRouter()->followCurrentRoom(roomId, this, [this] { updateTextColor(); });
    // During construction this runs this class's own version, even where a derived class overrides
    // it.
    updateTextColor();
}

void AbstractRoomTabLabel::updateTextColor()
{
    // The tab of the current room is filled with the accent colour.
    setTextColor(m_viewContext->currentRoomId() == m_roomId ? QColor(Qt::white) : QColor());
}

RoomNameLabel::RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, parent)
{
    QFont nameFont = font();
    Typography::scaleFont(1.125, nameFont);
    nameFont.setWeight(QFont::Bold);
    setFont(nameFont);
    updateText();
}

void RoomNameLabel::updateText()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    setText(room ? BidiText::withoutOverrides(room->displayName()) : QString::number(m_roomId));
}

void RoomNameLabel::handleModelEvent(const ModelEvent& event)
{
    // The name does not depend on messages, so the room's other events cause no new layout of this
    // label.
    if (event.type() == ModelEventType::RoomDisplayNameChanged)
        updateText();
}

LastMessageTextLabel::LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, parent)
{
    setContrastLevel(1);
    QFont textFont = font();
    Typography::scaleFont(1.125, textFont);
    setFont(textFont);
    updateText();
}

void LastMessageTextLabel::updateText()
{
    const Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->findRoomById(m_roomId);
    if (!room) {
        setText(QString::number(m_roomId));
        return;
    }
    const TextMessage message = room->textMessagePool()->lastTextMessage();
    if (message.isNull())
        return;
    // The cut comes first, so that the steps after it work on a short text however long the
    // message is.
    const QString shown =
        BidiText::withoutOverrides(StringUtil::cut(message.text(), maxShownLength));
    // The same operator logged in elsewhere is another session: no prefix.
    if (message.senderSessionId() == model->myOperatorSessionId())
        setText(RoomTabPaneTexts::youPrefixedMessage().arg(shown));
    else
        setText(shown);
}

void LastMessageTextLabel::handleModelEvent(const ModelEvent& event)
{
    if (changesLastMessage(event))
        updateText();
}

LastMessageTimeLabel::LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, parent)
{
    setContrastLevel(2);
    updateText();
}

void LastMessageTimeLabel::updateText()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        setText(QString::number(m_roomId));
        return;
    }
    const TextMessage message = room->textMessagePool()->lastTextMessage();
    if (message.isNull())
        return;
    // The stored time counts milliseconds in UTC and is shown in the operator's zone, without a
    // date: 3,600,000 is 01:00 UTC and reads 03:00 where local time is two hours ahead.
    const QTime time =
        QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis()).toLocalTime().time();
    setText(QLocale().toString(time, QLocale::ShortFormat));
}

void LastMessageTimeLabel::handleModelEvent(const ModelEvent& event)
{
    // The same test as for the message text, so text and time move on to a new last message
    // together.
    if (changesLastMessage(event))
        updateText();
}

} // namespace room_tab_pane_impl
