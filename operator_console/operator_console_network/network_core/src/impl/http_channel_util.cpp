#include "impl/http_channel_util.h"

#include "args.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/script_block_reader.h"
#include "prime/log_text.h"
#include "prime/string_util.h"

#include <QDebug>
#include <QStringView>

#include <utility>

namespace network_core_impl {

namespace {

constexpr QStringView openTag = u"<script>";
constexpr QStringView closeTag = u"</script>";

qsizetype indexOfTag(QStringView text, QStringView tag, qsizetype from)
{
    return HttpChannelUtil::indexOfTag(text, tag, from);
}

// U+FFFF is no character: the text of a script block cannot begin with it.
constexpr QStringView oversizedMark = u"\uFFFFoversized:";

// Shared by every profile, so transaction ids are unique within a run.
qint64 s_lastTransactionId = 0;

// The first "<script>" or "</script>" at or after `from`; -1 when there is none.
qsizetype indexOfEitherTag(QStringView text, qsizetype from, bool* isOpenTag)
{
    while (true) {
        const qsizetype pos = text.indexOf(QLatin1Char('<'), from);
        if (pos < 0)
            return -1;
        const QStringView rest = text.mid(pos);
        if (rest.startsWith(openTag) || rest.startsWith(closeTag)) {
            *isOpenTag = rest.startsWith(openTag);
            return pos;
        }
        from = pos + 1;
    }
}

// The text is cut at both tags, which never overlap: the block that follows a
// "<script>" must be non-empty code and then "</script>". The codes are views
// of `html`.
void extractCodes(QStringView html, QList<QStringView>& codes)
{
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = indexOfTag(html, openTag, pos);
        if (open < 0)
            return;
        const qsizetype codeBegin = open + openTag.size();
        bool nextIsOpenTag = false;
        const qsizetype codeEnd = indexOfEitherTag(html, codeBegin, &nextIsOpenTag);
        if (codeEnd <= codeBegin || nextIsOpenTag) {
            // The text may be megabytes of the server's reply: a long one shows
            // its start and its length.
            QString printed = LogText::cut(html.left(LogText::maxPrintedFormLength + 1).toString());
            if (html.size() > LogText::maxPrintedFormLength)
                printed += QStringLiteral(" (%1 characters)").arg(html.size());
            qCritical().noquote() << "Cannot extract JavaScript code from:" << printed;
            return;
        }
        QStringView code = html.mid(codeBegin, codeEnd - codeBegin).trimmed();
        while (code.endsWith(QLatin1Char(';')))
            code.chop(1);
        codes.append(code);
        pos = codeEnd + closeTag.size();
    }
}

void extractCommands(QStringView html, QList<QString>& jsCommands)
{
    QList<QStringView> codes;
    extractCodes(html, codes);
    for (QStringView code : std::as_const(codes))
        jsCommands.append(code.toString());
}

// The text between the first "(" and the first ")".
bool argsText(const QString& jsCommand, QStringView* text, bool logFailure)
{
    const qsizetype open = jsCommand.indexOf(QLatin1Char('('));
    const qsizetype close = jsCommand.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open) {
        if (logFailure) {
            qCritical().noquote() << "Cannot extract command arguments from jsCommand=" + jsCommand;
        }
        return false;
    }
    *text = QStringView(jsCommand).mid(open + 1, close - open - 1);
    return true;
}

// The pieces between the first "(" and the first ")", split at ",", empty ones
// dropped and the others trimmed; views into `jsCommand`.
bool commandArgs(const QString& jsCommand, QList<QStringView>* args, bool logFailure = true)
{
    QStringView text;
    if (!argsText(jsCommand, &text, logFailure))
        return false;
    *args = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QStringView& piece : *args)
        piece = piece.trimmed();
    return true;
}

// The first argument commandArgs would give, found without splitting the rest: every
// frame asks for it. `found` tells whether there is one.
bool firstCommandArg(const QString& jsCommand, QStringView* first, bool* found)
{
    QStringView text;
    if (!argsText(jsCommand, &text, true))
        return false;
    *found = false;
    for (qsizetype from = 0; from < text.size() && !*found;) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), from);
        const qsizetype end = comma < 0 ? text.size() : comma;
        if (end > from) {
            *first = text.mid(from, end - from).trimmed();
            *found = true;
        }
        from = end + 1;
    }
    return true;
}

} // namespace

QString HttpChannelUtil::oversizedCommand(QStringView head)
{
    QString command;
    command.reserve(oversizedMark.size() + head.size());
    command += oversizedMark;
    command += head;
    return command;
}

bool HttpChannelUtil::isOversizedCommand(const QString& jsCommand, QString* head)
{
    if (!jsCommand.startsWith(oversizedMark))
        return false;
    *head = jsCommand.mid(oversizedMark.size());
    return true;
}

bool HttpChannelUtil::extractOversizedFrameHead(const QString& head, qint64* dataFrameId,
                                                bool* isSynchronized, QString* networkStringHead)
{
    QStringView encoded(head);
    if (encoded.startsWith(u"top.frame("))
        encoded = encoded.mid(10);
    else if (encoded.startsWith(u"top.conf("))
        encoded = encoded.mid(9);
    else
        return false;
    encoded = encoded.trimmed();
    if (encoded.startsWith(QLatin1Char('"')))
        encoded = encoded.mid(1);
    // An escape the cut went through is left out.
    for (qsizetype back = 1; back <= 4 && back <= encoded.size(); ++back) {
        const QChar c = encoded.at(encoded.size() - back);
        if ((c == QLatin1Char('_') && back < 3) || c == QLatin1Char('*')) {
            encoded.chop(back);
            break;
        }
    }
    QString decoded;
    NetworkUnitStringEncoder::decode(encoded, &decoded);
    const qsizetype space = decoded.indexOf(QLatin1Char(' '));
    bool ok = false;
    const qint64 id = space > 0 ? QStringView(decoded).left(space).toLongLong(&ok) : 0;
    if (!ok)
        return false;
    QString rest = decoded.mid(space + 1).trimmed();
    *isSynchronized = rest.startsWith(QLatin1Char('!'));
    if (*isSynchronized)
        rest.remove(0, 1);
    *dataFrameId = id;
    *networkStringHead = rest;
    return true;
}

qsizetype HttpChannelUtil::indexOfTag(QStringView text, QStringView tag, qsizetype from)
{
    while (true) {
        const qsizetype pos = text.indexOf(QLatin1Char('<'), from);
        if (pos < 0)
            return -1;
        if (text.mid(pos).startsWith(tag))
            return pos;
        from = pos + 1;
    }
}

void HttpChannelUtil::extractJavaScriptCommands(const QString& html, QList<QString>& jsCommands)
{
    extractCommands(html, jsCommands);
}

void HttpChannelUtil::extractJavaScriptCommands(QStringView html, QList<QString>& jsCommands)
{
    extractCommands(html, jsCommands);
}

void HttpChannelUtil::extractJavaScriptCommands(QString&& html, QList<QString>& jsCommands)
{
    QList<QStringView> codes;
    extractCodes(html, codes);
    if (codes.size() != 1) {
        for (QStringView code : std::as_const(codes))
            jsCommands.append(code.toString());
        return;
    }
    // Cutting a detached string at its front moves its start, not its text.
    const qsizetype begin = codes.first().data() - html.constData();
    const qsizetype size = codes.first().size();
    QString code = std::move(html);
    code.truncate(begin + size);
    code.remove(0, begin);
    jsCommands.append(std::move(code));
}

void HttpChannelUtil::takeJavaScriptCommands(QString& buffer, QList<QString>& jsCommands)
{
    ScriptBlockReader reader;
    reader.append(buffer);
    reader.takeJavaScriptCommands(jsCommands);
    buffer = reader.pendingText();
}

bool HttpChannelUtil::extractJSCommandArgs(const QString& jsCommand, QList<QString>* args)
{
    QList<QStringView> pieces;
    if (!commandArgs(jsCommand, &pieces))
        return false;
    QList<QString> result;
    result.reserve(pieces.size());
    for (QStringView piece : std::as_const(pieces))
        result.append(piece.toString());
    *args = std::move(result);
    return true;
}

QString HttpChannelUtil::receivedCommandsLine(const QList<QString>& jsCommands)
{
    QStringList printed;
    printed.reserve(jsCommands.size());
    for (const QString& jsCommand : jsCommands)
        printed.append(LogText::cut(jsCommand));
    return QLatin1String("Received: jsCommands=") + printed.join(QStringLiteral(", "));
}

bool HttpChannelUtil::extractNetworkUnitString(const QString& jsCommand, QString* networkUnitString)
{
    QStringView encoded;
    bool found = false;
    if (!firstCommandArg(jsCommand, &encoded, &found)) {
        qCritical().noquote() << "Error happen while ChannelUtil::extractJSCommandArgs(" +
                                     jsCommand + ", &args)";
        return false;
    }
    if (!found) {
        qCritical().noquote() << "Cannot extract js command args jsCommand=" + jsCommand;
        return false;
    }
    while (encoded.startsWith(QLatin1Char('"')))
        encoded = encoded.mid(1);
    while (encoded.endsWith(QLatin1Char('"')))
        encoded.chop(1);
    // The line ends at a NUL character, as the printf form it replaces did.
    const qsizetype nul = encoded.indexOf(QChar(0));
    QM_DEBUG_LINE(QLatin1String("encodedNetworkUnitString=") +
                  LogText::cut((nul < 0 ? encoded : encoded.first(nul))
                                   .left(LogText::maxPrintedFormLength + 1)
                                   .toString()));
    QString decoded;
    // A malformed escape is logged by the decoder and the unit still read: the
    // server sends the same text again, so refusing it would lose the event for good.
    NetworkUnitStringEncoder::decode(encoded, &decoded);
    if (!isChecksumOk(decoded)) {
        qCritical().noquote() << "Wrong checksum of networkUnitString=" + LogText::cut(decoded);
        return false;
    }
    *networkUnitString = std::move(decoded);
    return true;
}

bool HttpChannelUtil::isChecksumOk(const QString& networkUnitString)
{
    const qsizetype space = networkUnitString.lastIndexOf(QLatin1Char(' '));
    if (space < 0) {
        qCritical().noquote() << "Cannot extract checksum from networkUnitString " +
                                     networkUnitString + "; Space character expected.";
        return false;
    }
    const QStringView checksumStr = QStringView(networkUnitString).mid(space + 1);
    bool ok = false;
    const int checksum = checksumStr.toInt(&ok, 10);
    if (!ok) {
        qCritical().noquote() << "Cannot parse checksumStr=" + checksumStr.toString() +
                                     ". int32 expected.";
        return false;
    }
    // A view of the body, hashed without copying it.
    const int expected =
        StringUtil::hashCode(QString::fromRawData(networkUnitString.constData(), space));
    if (expected != checksum) {
        qCritical().noquote() << "Wrong checksum of networkUnitString=" + networkUnitString + ":" +
                                     QString::number(checksum) + ". Expected checksum is " +
                                     QString::number(expected) + ".";
    }
    return true;
}

bool HttpChannelUtil::extractPingId(const QString& pingJSCommand, qint64* pingId)
{
    // Silent: the stream logs a ping it cannot answer in its own words.
    QList<QStringView> args;
    if (!commandArgs(pingJSCommand, &args, false) || args.isEmpty())
        return false;
    bool ok = false;
    const qint64 id = args.first().toLongLong(&ok, 10);
    if (ok)
        *pingId = id;
    return ok;
}

QString HttpChannelUtil::createCommandNetworkString(const QString& command, const Args& args)
{
    ++s_lastTransactionId;
    QString result = command + QLatin1Char(' ') + QString::number(s_lastTransactionId);
    if (!args.isEmpty())
        result += QLatin1Char(' ') + args.toArgsString();
    return result;
}

} // namespace network_core_impl
