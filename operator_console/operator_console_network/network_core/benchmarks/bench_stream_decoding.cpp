#include "args.h"
#include "impl/chat_server_network_event_factory.h"
#include "impl/data_frame.h"
#include "impl/http_channel_util.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/network_unit_string_praser.h"
#include "network_event.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

using namespace network_core_impl;

namespace {

// The console's log sink drops debug lines below its threshold; so does this one.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// A new chat message in a room, as the stream carries it: about 200 characters
// once encoded, the size of a typical unit.
QString typicalScriptBlock(
    qint64 dataFrameId,
    const QString& text = QStringLiteral("Hello, I would like to know whether my order has "
                                         "shipped yet."))
{
    Args args;
    args.addInt64(4711);
    args.addInt64(1712345678 + dataFrameId);
    args.add(QStringLiteral("visitor"));
    args.add(text);
    args.addInt64(1712345678901);
    const QString networkString = QStringLiteral("MessageCreatedEvent ") +
                                  QString::number(dataFrameId % 100000) + QLatin1Char(' ') +
                                  args.toArgsString();
    const QString unit = DataFrame(dataFrameId, networkString, false).toNetworkUnitString();
    return QStringLiteral("<script>top.frame(\"") + NetworkUnitStringEncoder::encode(unit) +
           QStringLiteral("\");</script><br>");
}

QString replyOf(int units)
{
    QString reply;
    for (int i = 0; i < units; ++i)
        reply += typicalScriptBlock(1712345678901 + i);
    return reply;
}

// What one reply costs from the received text to the chat-server events, the
// strings moved on from stage to stage as the console does.
int decodeReply(const QString& reply)
{
    QString buffer = reply;
    QList<QString> jsCommands;
    HttpChannelUtil::takeJavaScriptCommands(buffer, jsCommands);
    int events = 0;
    ChatServerNetworkEvent event(QString(), 0, QString());
    for (const QString& jsCommand : std::as_const(jsCommands)) {
        QString unitString;
        if (!HttpChannelUtil::extractNetworkUnitString(jsCommand, &unitString))
            continue;
        std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(std::move(unitString)));
        if (!unit || unit->type() != NetworkUnit::DataFrameUnit)
            continue;
        auto* dataFrame = static_cast<DataFrame*>(unit.get());
        if (ChatServerNetworkEventFactory::createChatServerNetworkEvent(
                dataFrame->takeNetworkString(), &event))
            ++events;
    }
    return events;
}

void decode(benchmark::State& state, int unitsPerReply)
{
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    const QString reply = replyOf(unitsPerReply);
    if (decodeReply(reply) != unitsPerReply)
        state.SkipWithError("the reply did not decode into one event per unit");
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReply(reply));
    state.SetItemsProcessed(state.iterations() * unitsPerReply);
    state.SetBytesProcessed(state.iterations() * reply.size() * 2);
    state.counters["chars/unit"] = double(reply.size()) / unitsPerReply;
    qInstallMessageHandler(previous);
}

// The stream delivers units one by one as the server writes them.
void BM_OneUnitPerRead(benchmark::State& state)
{
    decode(state, 1);
}
BENCHMARK(BM_OneUnitPerRead);

// A poll reply or a busy stream read holds many units at once.
void BM_FiftyUnitsPerRead(benchmark::State& state)
{
    decode(state, 50);
}
BENCHMARK(BM_FiftyUnitsPerRead);

// A visitor's message of that many KiB in one unit, words in one paragraph:
// the one turn that reads it.
void BM_OneLargeUnit(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    QString text;
    for (int i = 0; text.size() < state.range(0) * 1024; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    const QString reply = typicalScriptBlock(1712345678901, text);
    if (decodeReply(reply) != 1)
        state.SkipWithError("the reply did not decode into one event");
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReply(reply));
    state.SetBytesProcessed(state.iterations() * reply.size() * 2);
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_OneLargeUnit)->Arg(1024)->Arg(3072)->Unit(benchmark::kMillisecond);

// The stages one by one, to see where the time goes.
constexpr int stageUnits = 50;

void BM_StageScriptBlocks(benchmark::State& state)
{
    const QString reply = replyOf(stageUnits);
    for (auto _ : state) {
        QString buffer = reply;
        QList<QString> jsCommands;
        HttpChannelUtil::takeJavaScriptCommands(buffer, jsCommands);
        benchmark::DoNotOptimize(jsCommands);
    }
    state.SetItemsProcessed(state.iterations() * stageUnits);
}
BENCHMARK(BM_StageScriptBlocks);

void BM_StageUnitString(benchmark::State& state)
{
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    QString buffer = replyOf(1);
    QList<QString> jsCommands;
    HttpChannelUtil::takeJavaScriptCommands(buffer, jsCommands);
    for (auto _ : state) {
        QString unitString;
        benchmark::DoNotOptimize(
            HttpChannelUtil::extractNetworkUnitString(jsCommands.first(), &unitString));
    }
    state.SetItemsProcessed(state.iterations());
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_StageUnitString);

void BM_StageParseAndEvent(benchmark::State& state)
{
    QString buffer = replyOf(1);
    QList<QString> jsCommands;
    HttpChannelUtil::takeJavaScriptCommands(buffer, jsCommands);
    QString unitString;
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    HttpChannelUtil::extractNetworkUnitString(jsCommands.first(), &unitString);
    qInstallMessageHandler(previous);
    ChatServerNetworkEvent event(QString(), 0, QString());
    for (auto _ : state) {
        std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
        benchmark::DoNotOptimize(ChatServerNetworkEventFactory::createChatServerNetworkEvent(
            static_cast<const DataFrame*>(unit.get())->networkString(), &event));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StageParseAndEvent);

} // namespace
