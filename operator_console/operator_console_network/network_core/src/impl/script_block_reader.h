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
    // Appends the command of every complete block; an unfinished block stays,
    // unless it has grown beyond HttpChannelUtil::maxPendingScriptLength.
    void takeJavaScriptCommands(QList<QString>& jsCommands);
    // The text not yet cut into blocks.
    QString pendingText() const { return m_text + m_lineBreakStart; }
    void clear();

private:
    // Line breaks removed.
    QString m_text;
    // The end of the last read when it may be the beginning of a "<br>".
    QString m_lineBreakStart;
    // No "</script>" begins in m_text before this position.
    qsizetype m_scanFrom = 0;
};

} // namespace network_core_impl
