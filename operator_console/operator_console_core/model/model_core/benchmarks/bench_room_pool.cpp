/*
 * Measures adding messages to rooms that already hold many, once with new messages and once with a
 * repeated one. Both benchmarks fill a model of their own before the timed loop, so the filling
 * does not count. The new messages go round the rooms in turn, while the repeated one goes to a
 * single room and leaves its size as it was.
 */
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int roomCount = 50;
constexpr int messagesPerRoom = 2000;

// Created at the first call and shared afterwards, as a process may have one QCoreApplication and
// benchmarks are called repeatedly. It keeps references to argc and argv, so these must be static
// too.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_room_pool";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

TextMessage visitorMessage(qint64 roomId, qint64 textMessageId)
{
    return TextMessage(textMessageId, roomId, -2, 1700000000000 + textMessageId, 0, 900 + roomId,
                       "Visitor", 0, QStringLiteral("Hello, is my order on its way yet?"),
                       QString(), TextMessageType::Visitor, 1);
}

// 50 loaded rooms of 2,000 messages each, and a receiver on the model.
void fill(Model& model)
{
    model.setOperatorConsoleIdentity(1, 10, QString(), QString(), false);
    for (qint64 roomId = 1; roomId <= roomCount; ++roomId) {
        model.roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", QString(),
                                             RoomStatus::Regular, QString(), true);
        TextMessagePool* pool = model.roomPool()->findRoomById(roomId)->textMessagePool();
        // Rising ids put each message at the end of its room.
        for (qint64 id = 1; id <= messagesPerRoom; ++id)
            pool->addTextMessage(visitorMessage(roomId, id));
    }
}

// A new message arrives in one of the rooms and raises its count of new ones.
void BM_AddNewestMessage(benchmark::State& state)
{
    application();
    Model model;
    fill(model);
    qint64 unread = 0;
    // Connected after fill(), so the events of the filling are not counted.
    QObject::connect(&model, &Model::modelEvent, &model, [&](const ModelEvent&) { ++unread; });
    qint64 roomId = 1;
    qint64 nextId = messagesPerRoom + 1;
    for (auto _ : state) {
        Room* room = model.roomPool()->findRoomById(roomId);
        room->textMessagePool()->addTextMessage(visitorMessage(roomId, nextId));
        benchmark::DoNotOptimize(room->newIncomingMessagesCount());
        // All 50 rooms get id 2001 before the next round uses 2002, so no message is ever a
        // repeat.
        if (++roomId > roomCount) {
            roomId = 1;
            ++nextId;
        }
    }
    benchmark::DoNotOptimize(unread);
}
BENCHMARK(BM_AddNewestMessage);

// The same message delivered again (a resent frame): found and ignored.
void BM_AddRepeatedMessage(benchmark::State& state)
{
    application();
    Model model;
    fill(model);
    Room* room = model.roomPool()->findRoomById(roomCount);
    // Id 1000 lies in the middle of the list, not at an end. It is built before the loop, so that
    // only the adding is timed.
    const TextMessage repeated = visitorMessage(roomCount, messagesPerRoom / 2);
    for (auto _ : state)
        room->textMessagePool()->addTextMessage(repeated);
}
BENCHMARK(BM_AddRepeatedMessage);

} // namespace
