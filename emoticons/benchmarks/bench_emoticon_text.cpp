// What finding and replacing emoticons costs on message-sized text and on
// hostile text of the size the editor lets one paste.

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_prefix_tree.h"
#include "emoticon_renderer.h"
#include "emoticon_text_util.h"
#include "impl/emoticon_renderer_impl.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// A code point above 0xFFFF takes two UTF-16 units: 0x1F600 becomes a surrogate pair, 0x2764 a
// single unit. The emoji used below thus cover both lengths.
QString ucs4(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// A chat message of about 200 characters with a code and two emoji.
QString typicalMessage()
{
    return "Hello, thanks for waiting :) I have checked your order " + ucs4(0x1F600) +
           " and it left our store this morning, so it should arrive by Thursday. Anything else "
           "I can help you with? " +
           ucs4(0x2764);
}

// Appends whole pieces only, so the result can be longer than asked: a piece of 3 units and a
// length of 4 give 6. The piece must not be empty, or the loop would not end.
QString repeated(const QString& piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text;
}

// Counted in UTF-16 units, 65536 of them, not in bytes.
constexpr int hostileLength = 64 * 1024;

// The cursor refers to the document, so each caller keeps the document alive beside it.
QTextCursor selectAll(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

void BM_PrefixTreeScan(benchmark::State& state)
{
    const QString text = repeated(typicalMessage(), int(state.range(0)));
    // Fetched before the timed loop, so that building the tree on first use is not measured.
    const EmoticonPrefixTree& tree = EmoticonPrefixTree::instance();
    for (auto _ : state) {
        int found = 0;
        // Starts a match at every unit, even inside an emoji just found, whereas
        // matchEmoticonCodes jumps past a hit.
        for (qsizetype i = 0; i < text.size(); ++i)
            found += tree.match(text, i).emoticon != nullptr;
        // Keeps the compiler from dropping a scan whose result nothing else uses.
        benchmark::DoNotOptimize(found);
    }
    // Each UTF-16 unit is two bytes.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_PrefixTreeScan)->Arg(200)->Arg(hostileLength);

void BM_SearchCodesTypicalMessage(benchmark::State& state)
{
    QTextDocument document(typicalMessage());
    const QTextCursor all = selectAll(&document);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmoticonTextUtil::searchEmoticonCodes(all));
}
BENCHMARK(BM_SearchCodesTypicalMessage);

// One paragraph of nothing but codes: every match is a new search step.
void BM_SearchCodesHostileParagraph(benchmark::State& state)
{
    // 65536 units in pieces of two make 32768 codes within a single block.
    QTextDocument document(repeated(QStringLiteral(":)"), hostileLength));
    const QTextCursor all = selectAll(&document);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmoticonTextUtil::searchEmoticonCodes(all));
}
BENCHMARK(BM_SearchCodesHostileParagraph)->Unit(benchmark::kMillisecond);

// Codes in a paragraph of many formatting runs: each match looks for the run
// that holds it.
void BM_SearchCodesManyRuns(benchmark::State& state)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Alternating the formats keeps neighbouring insertions from merging, so each of the 16384
    // stays a run of its own. At three units each they make 49152 units.
    for (int i = 0; i < hostileLength / 4; ++i)
        cursor.insertText(QStringLiteral(":) "), i % 2 ? bold : QTextCharFormat());
    const QTextCursor all = selectAll(&document);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmoticonTextUtil::searchEmoticonCodes(all));
}
BENCHMARK(BM_SearchCodesManyRuns)->Unit(benchmark::kMillisecond);

void BM_SubstituteTypicalMessage(benchmark::State& state)
{
    const QString message = typicalMessage();
    for (auto _ : state) {
        // Substitution changes the document in place, so each round needs a fresh one, and its
        // construction is part of the measured time.
        QTextDocument document(message);
        EmoticonTextUtil::substituteEmoticons(&document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_SubstituteTypicalMessage);

void BM_SubstituteHostileEmoji(benchmark::State& state)
{
    // One piece is three units, a surrogate pair and a single unit, so the argument 4096 gives
    // 1366 pieces: 4098 units with 2732 emoji.
    const QString text = repeated(ucs4(0x1F600) + ucs4(0x2764), int(state.range(0)));
    for (auto _ : state) {
        QTextDocument document(text);
        EmoticonTextUtil::substituteEmoticons(&document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_SubstituteHostileEmoji)->Arg(4096)->Arg(hostileLength)->Unit(benchmark::kMillisecond);

void BM_ExportSymbolicText(benchmark::State& state)
{
    QTextDocument document(repeated("ab " + ucs4(0x1F600), hostileLength));
    // Done once, outside the timed loop, because the export only reads the document. The text
    // consists of 13108 pieces of five units, each with one emoji.
    EmoticonTextUtil::substituteEmoticons(&document);
    const QTextCursor all = selectAll(&document);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmoticonTextUtil::toSymbolicText(all));
}
BENCHMARK(BM_ExportSymbolicText)->Unit(benchmark::kMillisecond);

void BM_LookupByUnicode(benchmark::State& state)
{
    const EmoticonList* list = EmoticonList::instance();
    // The last entry is the far end for a lookup that walks the table from the front. last() needs
    // a catalogue that is not empty.
    const QString last = list->emoticons().last()->unicode;
    for (auto _ : state)
        benchmark::DoNotOptimize(list->emoticonByUnicode(last));
}
BENCHMARK(BM_LookupByUnicode);

void BM_LookupByLegacyImageUrl(benchmark::State& state)
{
    const EmoticonList* list = EmoticonList::instance();
    // The whole image tag is passed, not just its URL; the code word is "girl", between "smile/"
    // and the next dot.
    const QString tag =
        QStringLiteral("<img src=\"https://chat.quillmere.example/room/smile/girl.gif\">");
    for (auto _ : state)
        benchmark::DoNotOptimize(list->emoticonByLegacyImageUrl(tag));
}
BENCHMARK(BM_LookupByLegacyImageUrl);

void BM_RenderCached(benchmark::State& state)
{
    const Emoticon* emoticon = EmoticonList::instance()->emoticons().first();
    // Draws the picture once before the timing starts, so the loop measures only repeated requests
    // for the same emoticon and height.
    EmoticonRenderer::instance()->render(emoticon, 40);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmoticonRenderer::instance()->render(emoticon, 40));
}
BENCHMARK(BM_RenderCached);

// Every picture parsed and drawn once, as a picker showing all of them would.
void BM_RenderAllFirstTime(benchmark::State& state)
{
    const QList<const Emoticon*>& all = EmoticonList::instance()->emoticons();
    for (auto _ : state) {
        // A new renderer each round has drawn nothing yet; the shared instance would still hold
        // the pictures of the round before.
        emoticons_impl::EmoticonRendererImpl renderer;
        for (const Emoticon* emoticon : all)
            benchmark::DoNotOptimize(renderer.render(emoticon, 32));
    }
}
BENCHMARK(BM_RenderAllFirstTime)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must happen before QGuiApplication is constructed, since that is when the platform plugin is
    // chosen. The offscreen platform needs no display, and a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
