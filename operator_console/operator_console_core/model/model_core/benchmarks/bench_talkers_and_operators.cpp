/*
 * Measures replacing a whole list of talkers or operators by another that shares no member with
 * it. Each benchmark builds two lists of N entries with separate id ranges and swaps them in turn,
 * so that each timed update removes N entries and adds N others. Two sizes, one four times the
 * other, show how the cost grows: about four times the time if it is linear, about sixteen times
 * if it is quadratic.
 */
#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_talkers_and_operators";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Drops Qt's log output, so that printing does not enter the times.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

RoomTalkerList onlineTalkers(qint64 firstSessionId, qsizetype count)
{
    RoomTalkerList talkers;
    talkers.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        talkers.append(
            RoomTalker(firstSessionId + i, QStringLiteral("Guest"), TalkerDetails(), true));
    return talkers;
}

QList<Operator> operators(qint64 firstNumber, qsizetype count)
{
    QList<Operator> list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // The two numbers of an operator stay apart: with 16000 entries the first reaches 32000 at
        // most, and the second starts at 100001.
        list.append(Operator(firstNumber + i, 100000 + firstNumber + i, QStringLiteral("login"),
                             QStringLiteral("Op"), QString(), QString(), QString(), 0,
                             OperatorPresenceStatus::Offline));
    }
    return list;
}

// A room of N online talkers gets N others: each update matches N against N.
void BM_SetOnlineTalkers(benchmark::State& state)
{
    application();
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    Model model;
    model.roomPool()->createOrUpdateRoom(1, RoomRelationType::Talker, "Room", QString(),
                                         RoomStatus::Regular, QString(), true);
    Room* room = model.roomPool()->findRoomById(1);
    const RoomTalkerList first = onlineTalkers(1, state.range(0));
    // Starts right after the first range: for N = 10000 the ids are 1 to 10000 and 10001 to 20000.
    const RoomTalkerList second = onlineTalkers(1 + state.range(0), state.range(0));
    bool useFirst = true;
    // The room starts with the second list, so the first timed update already replaces everything.
    room->setOnlineTalkers(second);
    for (auto _ : state) {
        room->setOnlineTalkers(useFirst ? first : second);
        useFirst = !useFirst;
    }
    state.SetComplexityN(state.range(0));
    // The handler is global to the process, so the previous one is put back for what runs next.
    qInstallMessageHandler(previous);
}
// Complexity() fits a growth curve to the times, using the N that SetComplexityN() reported for
// each size.
BENCHMARK(BM_SetOnlineTalkers)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// N operators replaced by N others: every one leaves and every other comes.
void BM_SetOperators(benchmark::State& state)
{
    application();
    Model model;
    const QList<Operator> first = operators(1, state.range(0));
    const QList<Operator> second = operators(1 + state.range(0), state.range(0));
    bool useFirst = true;
    model.operatorPool()->setOperators(second);
    for (auto _ : state) {
        model.operatorPool()->setOperators(useFirst ? first : second);
        // Without this change of list, later updates would set what is already there and measure
        // something else.
        useFirst = !useFirst;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SetOperators)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
