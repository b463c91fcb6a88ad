/*
 * Cuts a stream of text, arriving in arbitrary pieces, into script blocks and collects their
 * commands. append removes line break tags and buffers the rest; takeJavaScriptCommands then hands
 * over each finished block and keeps the unfinished end for the next call. If that end grows too
 * long, its bulk is dropped and the reader skips to the closing tag, where one command made from
 * the saved head takes the place of the block.
 */
#include "impl/script_block_reader.h"

#include "impl/http_channel_util.h"

#include <QDebug>

#include <utility>

namespace network_core_impl {

namespace {

constexpr QStringView scriptOpenTag = u"<script>";
constexpr QStringView scriptCloseTag = u"</script>";
constexpr QStringView lineBreakTag = u"<br>";

// The length of the longest end of `text` that a "<br>" could continue.
qsizetype lineBreakStartLength(QStringView text)
{
    for (qsizetype length = qMin<qsizetype>(lineBreakTag.size() - 1, text.size()); length > 0;
         --length) {
        if (lineBreakTag.startsWith(text.last(length)))
            return length;
    }
    return 0;
}

} // namespace

void ScriptBlockReader::append(QStringView text)
{
    // Declared outside the branch because `text` becomes a view of it and is read until the end of
    // the method.
    QString joined;
    if (!m_lineBreakStart.isEmpty()) {
        joined = m_lineBreakStart + text;
        m_lineBreakStart.clear();
        text = joined;
    }
    // A tag split between two pieces must not reach the buffer: "abc<b" stores "abc" and holds
    // "<b", and a following "r>def" then joins to "<br>def" and adds only "def".
    const qsizetype held = lineBreakStartLength(text);
    const QStringView whole = text.first(text.size() - held);
    qsizetype from = 0;
    while (true) {
        const qsizetype found = HttpChannelUtil::indexOfTag(whole, lineBreakTag, from);
        if (found < 0)
            break;
        m_text.append(whole.mid(from, found - from));
        from = found + lineBreakTag.size();
    }
    m_text.append(whole.mid(from));
    m_lineBreakStart = text.last(held).toString();
}

void ScriptBlockReader::takeJavaScriptCommands(QList<QString>& jsCommands)
{
    if (m_skipping && !skipToBlockEnd(jsCommands))
        return;
    // Each block ends its own piece, so a malformed block loses only itself.
    qsizetype taken = 0;
    // Text searched before is not searched again: if 100 characters were left over, the search
    // resumes at 92, since 8 of the 9 characters of the closing tag may already be there.
    qsizetype from = m_scanFrom;
    while (true) {
        const qsizetype close = HttpChannelUtil::indexOfTag(m_text, scriptCloseTag, from);
        if (close < 0)
            break;
        const qsizetype end = close + scriptCloseTag.size();
        // Possible only while no earlier block waits for removal at the front of the buffer, since
        // the whole buffer is given away. Offsets start again at 0 because m_text then begins
        // after the block.
        if (taken == 0 && end >= movedBlockLength) {
            // The block leaves in the buffer that holds it; what follows is copied.
            QString block = std::exchange(m_text, QStringView(m_text).mid(end).toString());
            block.truncate(end);
            HttpChannelUtil::extractJavaScriptCommands(std::move(block), jsCommands);
            from = 0;
            continue;
        }
        HttpChannelUtil::extractJavaScriptCommands(QStringView(m_text).mid(taken, end - taken),
                                                   jsCommands);
        taken = end;
        from = end;
    }
    if (taken > 0)
        m_text.remove(0, taken);
    // A tag that begins in the last characters may still be completed.
    m_scanFrom = qMax<qsizetype>(0, m_text.size() - (scriptCloseTag.size() - 1));
    // Measured after the finished blocks are gone, so many short blocks in one piece do not count
    // as an oversized one.
    if (m_text.size() > HttpChannelUtil::maxPendingScriptLength)
        startSkipping();
}

bool ScriptBlockReader::skipToBlockEnd(QList<QString>& jsCommands)
{
    const qsizetype close = HttpChannelUtil::indexOfTag(m_text, scriptCloseTag, 0);
    m_scanFrom = 0;
    if (close < 0) {
        // Only what may begin the closing tag is kept.
        m_text.remove(0, qMax<qsizetype>(0, m_text.size() - (scriptCloseTag.size() - 1)));
        return false;
    }
    // What follows the closing tag stays, and the caller goes on to read it as normal blocks.
    m_text.remove(0, close + scriptCloseTag.size());
    m_skipping = false;
    jsCommands.append(HttpChannelUtil::oversizedCommand(std::exchange(m_oversizedHead, {})));
    return true;
}

void ScriptBlockReader::startSkipping()
{
    const qsizetype open = HttpChannelUtil::indexOfTag(m_text, scriptOpenTag, 0);
    if (open < 0) {
        qCritical() << "Text outside script blocks longer than"
                    << HttpChannelUtil::maxPendingScriptLength << "characters dropped.";
        clear();
        return;
    }
    qWarning() << "Script block longer than" << HttpChannelUtil::maxPendingScriptLength
               << "characters: skipped to its end.";
    // Copied out before the removal below discards the text it is taken from.
    m_oversizedHead = QStringView(m_text)
                          .mid(open + scriptOpenTag.size(), oversizedHeadLength)
                          .trimmed()
                          .toString();
    m_skipping = true;
    m_text.remove(0, m_text.size() - (scriptCloseTag.size() - 1));
    m_scanFrom = 0;
}

void ScriptBlockReader::clear()
{
    m_text.clear();
    m_lineBreakStart.clear();
    m_scanFrom = 0;
    m_skipping = false;
    m_oversizedHead.clear();
}

} // namespace network_core_impl
