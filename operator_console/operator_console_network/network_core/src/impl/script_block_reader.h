#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace network_core_impl {

// Cuts the growing text of a stream reply into script commands. Each character
// is looked at a bounded number of times however the text is split into reads,
// and the result does not depend on the split: "<br>" is removed from the text
// as if it had come in one piece, and blocks are cut at each "</script>".
class ScriptBlockReader
{
public:
    void append(QStringView text);
    // Of a block too long to read, this much of its code is kept: the frame's
    // id, the event's name and its first arguments.
    static constexpr qsizetype oversizedHeadLength = 1024;
    // A block at least this long that begins the text is handed on in the
    // text's own buffer rather than copied.
    static constexpr qsizetype movedBlockLength = 64 * 1024;

    // Appends the command of every complete block; an unfinished block stays.
    // One that grows beyond HttpChannelUtil::maxPendingScriptLength is not
    // held: the rest of it is skipped as it comes, and at its end its head
    // takes its place among the commands (HttpChannelUtil::oversizedCommand).
    void takeJavaScriptCommands(QList<QString>& jsCommands);
    // The text not yet cut into blocks; none while an oversized block is skipped.
    QString pendingText() const { return m_skipping ? QString() : m_text + m_lineBreakStart; }
    void clear();

private:
    // False while the end of an oversized block has not come yet.
    bool skipToBlockEnd(QList<QString>& jsCommands);
    void startSkipping();

    // Line breaks removed.
    QString m_text;
    // The end of the last read when it may be the beginning of a "<br>".
    QString m_lineBreakStart;
    // No "</script>" begins in m_text before this position.
    qsizetype m_scanFrom = 0;
    // Inside a block too long to hold: only its head is kept.
    bool m_skipping = false;
    QString m_oversizedHead;
};

} // namespace network_core_impl
