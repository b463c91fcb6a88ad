#include "waiting_texts.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "time/clock.h"

WaitingTexts::WaitingTexts(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(model, &Model::modelEvent, this, &WaitingTexts::onModelEvent);
}

void WaitingTexts::add(qint64 roomId, const QString& text)
{
    m_textsByRoomId[roomId].append(Text{text, Clock::monotonicMillis()});
    emit changed(roomId);
}

int WaitingTexts::totalCount() const
{
    qsizetype total = 0;
    for (const QList<Text>& texts : m_textsByRoomId)
        total += texts.size();
    return int(total);
}

void WaitingTexts::forget(qint64 roomId)
{
    if (m_textsByRoomId.remove(roomId))
        emit changed(roomId);
}

void WaitingTexts::forgetAll()
{
    const QList<qint64> roomIds = m_textsByRoomId.keys();
    m_textsByRoomId.clear();
    for (const qint64 roomId : roomIds)
        emit changed(roomId);
}

void WaitingTexts::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::TextMessageCreated)
        return;
    const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
    const auto found = m_textsByRoomId.find(created.roomId());
    if (found == m_textsByRoomId.end())
        return;
    const Room* room = m_model->roomPool()->findRoomById(created.roomId());
    if (!room)
        return;
    const TextMessage message =
        room->textMessagePool()->findTextMessageById(created.textMessageId());
    if (message.isNull())
        return;
    // The controller lists the texts it gave up in a notice of their room.
    if (message.isLocal()) {
        forget(created.roomId());
        return;
    }
    if (message.type() != TextMessageType::Operator ||
        message.senderOperatorNumber() != m_model->myOperatorNumber())
        return;
    // A text that arrived while the connection broke comes back with the
    // room's history after the next login, from an earlier session.
    qsizetype index = -1;
    for (qsizetype i = 0; i < found->size() && index == -1; ++i) {
        if (found->at(i).text == message.text())
            index = i;
    }
    // Otherwise a new message of this session answers the oldest text: the
    // service keeps the order of one session's commands, and may change how
    // a text reads (emoticons, entities).
    if (index == -1 && room->isRoomStateLoaded() &&
        message.senderSessionId() == m_model->myOperatorSessionId())
        index = 0;
    if (index == -1)
        return;
    found->removeAt(index);
    if (found->isEmpty())
        m_textsByRoomId.erase(found);
    emit changed(created.roomId());
}
