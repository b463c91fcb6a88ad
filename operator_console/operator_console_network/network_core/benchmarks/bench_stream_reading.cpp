#include "impl/http_channel_util.h"
#include "impl/script_block_reader.h"
#include "impl/utf8_stream_decoder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

using network_core_impl::HttpChannelUtil;
using network_core_impl::ScriptBlockReader;
using network_core_impl::Utf8StreamDecoder;

namespace {

constexpr qsizetype readSize = 1024;

void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The stream's bytes: typical blocks of about 200 bytes with line breaks between
// them, or one block that keeps growing until its very end.
QByteArray streamBytes(qsizetype size, bool oneBlock)
{
    QByteArray bytes;
    if (oneBlock) {
        bytes = "<script>top.frame(\"" + QByteArray(size - 40, 'a') + "\");</script>";
        return bytes;
    }
    const QByteArray block = "<script>top.frame(\"" + QByteArray(160, 'b') + "\");</script><br>";
    while (bytes.size() < size)
        bytes += block;
    return bytes;
}

// What the stream does with each read: decode, append, take the complete blocks.
qsizetype readAsTheStreamDoes(const QByteArray& bytes)
{
    Utf8StreamDecoder decoder;
    ScriptBlockReader reader;
    QList<QString> commands;
    for (qsizetype pos = 0; pos < bytes.size(); pos += readSize) {
        const QString text = decoder.decode(bytes.mid(pos, readSize));
        reader.append(text);
        reader.takeJavaScriptCommands(commands);
    }
    return commands.size();
}

// The one-buffer form, which looks at the whole unfinished tail on every read.
qsizetype readIntoOneBuffer(const QByteArray& bytes)
{
    QString buffer;
    QList<QString> commands;
    for (qsizetype pos = 0; pos < bytes.size(); pos += readSize) {
        buffer += QString::fromUtf8(bytes.mid(pos, readSize));
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
    }
    return commands.size();
}

template <qsizetype (*read)(const QByteArray&)>
void run(benchmark::State& state, bool oneBlock)
{
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    const QByteArray bytes = streamBytes(state.range(0) * 1024, oneBlock);
    if (read(bytes) == 0)
        state.SkipWithError("no command read");
    for (auto _ : state)
        benchmark::DoNotOptimize(read(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetComplexityN(bytes.size());
    qInstallMessageHandler(previous);
}

void BM_StreamManyBlocks(benchmark::State& state)
{
    run<readAsTheStreamDoes>(state, false);
}
BENCHMARK(BM_StreamManyBlocks)->RangeMultiplier(2)->Range(512, 2048)->Complexity();

// 2 MiB that form one block: the worst case for rescanning.
void BM_StreamOneLongBlock(benchmark::State& state)
{
    run<readAsTheStreamDoes>(state, true);
}
BENCHMARK(BM_StreamOneLongBlock)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(1536)
    ->Arg(2048)
    ->Arg(3072)
    ->Complexity();

void BM_OneBufferOneLongBlock(benchmark::State& state)
{
    run<readIntoOneBuffer>(state, true);
}
BENCHMARK(BM_OneBufferOneLongBlock)->RangeMultiplier(2)->Range(512, 2048)->Complexity();

} // namespace
