#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class Args;

namespace network_core_impl {

// Reads the script blocks of the chat server's stream and poll replies and
// writes the network string of outgoing commands.
class HttpChannelUtil
{
public:
    // An unfinished script block longer than this is not waited for any more.
    static constexpr qsizetype maxPendingScriptLength = 4 * 1024 * 1024;

    // Appends the command of every "<script>" block; a malformed block ends the
    // extraction of that text.
    static void extractJavaScriptCommands(const QString& html, QList<QString>& jsCommands);
    static void extractJavaScriptCommands(QStringView html, QList<QString>& jsCommands);
    // The same; a text that holds one command becomes that command without a
    // copy of its characters (a visitor's message may be megabytes long).
    static void extractJavaScriptCommands(QString&& html, QList<QString>& jsCommands);
    // Takes every complete block out of a reply; an incomplete tail stays. A
    // stream that reads on keeps a ScriptBlockReader instead, which does not
    // look at the tail again on every read.
    static void takeJavaScriptCommands(QString& buffer, QList<QString>& jsCommands);
    static bool extractJSCommandArgs(const QString& jsCommand, QList<QString>* args);
    // The decoded unit string of a "top.frame(" or "top.conf(" command; the
    // output is untouched on failure.
    static bool extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString);
    // False only when the checksum field is missing or no 32-bit integer; a
    // checksum that does not match is logged and accepted.
    static bool isChecksumOk(const QString& networkUnitString);
    // The debug line of commands read from a stream or a poll, each cut to
    // the log's bound: a visitor's message may be megabytes long.
    static QString receivedCommandsLine(const QList<QString>& jsCommands);
    static bool extractPingId(const QString& pingJSCommand, qint64* pingId);
    // Draws a new transaction id from the process-wide counter.
    static QString createCommandNetworkString(const QString& command, const Args& args);
    // A script block too long to read whole stands among the commands, in its
    // place, as the head of its code behind a mark no command begins with.
    static QString oversizedCommand(QStringView head);
    // The head of such a block; false for any other command.
    static bool isOversizedCommand(const QString& jsCommand, QString* head);
    // Of the head of an oversized "top.frame(" or "top.conf(" block: the frame's
    // id, its synchronized mark and the start of its network string.
    static bool extractOversizedFrameHead(const QString& head, qint64* dataFrameId,
                                          bool* isSynchronized, QString* networkStringHead);
    // The first place at or after `from` where `tag` (which begins with "<") begins, or -1.
    static qsizetype indexOfTag(QStringView text, QStringView tag, qsizetype from);
};

} // namespace network_core_impl
