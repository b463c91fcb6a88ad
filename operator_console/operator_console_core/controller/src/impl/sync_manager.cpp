#include "sync_manager.h"

#include "args.h"
#include "controller_needs.h"
#include "model.h"
#include "network.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "prime/string_util.h"

#include <QSet>
#include <QStringList>
#include <QTimer>

namespace controller_impl {

namespace {

// The id list of "SYNC": the first id, then the others as offsets from it.
// Unsigned arithmetic, as the sums may wrap.
QList<qint64> idList(const TextMessageList& messages)
{
    QList<qint64> ids;
    ids.reserve(messages.size());
    for (const TextMessage& message : messages) {
        if (message.isLocal())
            continue;
        if (ids.isEmpty())
            ids.append(message.textMessageId());
        else
            ids.append(qint64(quint64(message.textMessageId()) - quint64(ids.constFirst())));
    }
    return ids;
}

QList<qint64> updateValueList(const TextMessageList& messages)
{
    QList<qint64> values;
    values.reserve(messages.size());
    for (const TextMessage& message : messages) {
        if (!message.isLocal())
            values.append(message.updateValue());
    }
    return values;
}

} // namespace

SyncManager::SyncManager(ControllerNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &SyncManager::onDigestTimer);
    timer->start(digestPeriodMillis);
}

qint64 SyncManager::digest(const Room* room)
{
    // The sum of the two lists a "SYNC" would carry: the first id, the other
    // ids as offsets from it, and the update values.
    const TextMessagePool* pool = room->textMessagePool();
    const TextMessagePool::ServerMessageSums& sums = pool->serverMessageSums();
    if (sums.count == 0)
        return 0;
    const quint64 first = quint64(pool->firstServerTextMessageId());
    return qint64(sums.textMessageIds - quint64(sums.count - 1) * first + sums.updateValues);
}

void SyncManager::onDigestTimer()
{
    const RoomPool* roomPool = m_needs->model()->roomPool();
    if (roomPool->isEmpty())
        return;
    QStringList parts;
    for (const Room* room : roomPool->rooms()) {
        parts.append(QString::number(room->roomId()));
        parts.append(QString::number(digest(room)));
    }
    Args args;
    args.add(parts.join(QLatin1Char(',')));
    m_needs->network()->sendCommandToServer(QStringLiteral("ASK_SYNC"), args);
}

void SyncManager::onSyncEvent(const QList<qint64>& roomIds)
{
    // Each room once, however often the server names it: its lists would
    // only repeat, and the command grow with the repeats.
    QList<const Room*> rooms;
    QSet<qint64> named;
    for (qint64 roomId : roomIds) {
        if (named.contains(roomId))
            continue;
        named.insert(roomId);
        if (const Room* room = m_needs->model()->roomPool()->findRoomById(roomId))
            rooms.append(room);
    }
    Args inner;
    inner.addInt64(rooms.size());
    for (const Room* room : std::as_const(rooms)) {
        const TextMessageList& messages = room->textMessagePool()->textMessages();
        inner.addInt64(room->roomId());
        inner.add(StringUtil::joinNumbers(idList(messages), 10));
        inner.add(StringUtil::joinNumbers(updateValueList(messages), 10));
    }
    Args outer;
    outer.addArgs(inner);
    m_needs->network()->sendCommandToServer(QStringLiteral("SYNC"), outer);
}

} // namespace controller_impl
