// What one keystroke costs the undo history when it completes an emoticon
// code at the end of a long message full of emoticons.

#include "impl/undo_stack.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using text_message_editor_gui_impl::UndoStack;

namespace {

// 21 characters, 20 once its code is an emoticon.
const QString piece = QStringLiteral("Thanks, all good! :) ");
constexpr int emoticonCount = 500;

// A text edit wired as the editor wires it: the document's own undo off,
// changes recorded except while the stack itself edits.
struct RecordedEdit
{
    RecordedEdit()
        : stack(&edit, nullptr)
    {
        edit.setUndoRedoEnabled(false);
        QObject::connect(edit.document(), &QTextDocument::contentsChange, &stack,
                         [this](int position, int removed, int added) {
                             if (recording)
                                 stack.recordContentsChange(position, removed, added);
                         });
    }

    QTextEdit edit;
    UndoStack stack;
    bool recording = true;
};

void BM_KeystrokeCompletingACode(benchmark::State& state)
{
    RecordedEdit editor;
    QTextCursor cursor(editor.edit.document());
    editor.stack.setProgrammaticInsert(true);
    cursor.insertText(piece.repeated(emoticonCount) + QStringLiteral(":"));
    editor.stack.setProgrammaticInsert(false);
    editor.stack.clearHistory();
    const int end = editor.edit.document()->characterCount() - 1;
    if (end != emoticonCount * int(piece.size() - 1) + 1) {
        state.SkipWithError("the emoticons were not substituted");
        return;
    }

    // The keystroke must really substitute: ":)" becomes one character.
    cursor.setPosition(end);
    cursor.insertText(QStringLiteral(")"));
    const bool substituted = editor.edit.document()->characterCount() - 1 == end;
    editor.recording = false;
    editor.stack.undo();
    editor.recording = true;
    editor.stack.clearHistory();
    if (!substituted) {
        state.SkipWithError("the keystroke substituted nothing");
        return;
    }

    for (auto _ : state) {
        cursor.setPosition(end);
        cursor.insertText(QStringLiteral(")"));
        state.PauseTiming();
        editor.recording = false;
        editor.stack.undo();
        editor.recording = true;
        editor.stack.clearHistory();
        state.ResumeTiming();
    }
    if (editor.edit.document()->characterCount() - 1 != end)
        state.SkipWithError("undo did not restore the text");
}
BENCHMARK(BM_KeystrokeCompletingACode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
