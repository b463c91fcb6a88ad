/*
 * Splits a decoded unit string at its first and last space and builds the matching unit object.
 * The text after the last space is dropped unread, so a wrong checksum goes unnoticed here. Each
 * malformed input ends in fail, which logs the reason and gives null.
 */
#include "impl/network_unit_string_praser.h"

#include "impl/data_frame.h"
#include "prime/log_text.h"

#include <QDebug>
#include <QStringView>

namespace network_core_impl {

namespace {

// A malformed frame may be megabytes long: the log holds its head.
NetworkUnit* fail(const QString& networkUnitString, const QString& reason)
{
    qCritical().noquote() << "Unable to parse networkUnitString=" +
                                 LogText::cut(networkUnitString) + ";" + reason;
    return nullptr;
}

} // namespace

NetworkUnit* NetworkUnitStringPraser::prase(QString networkUnitString)
{
    const QStringView unit(networkUnitString);
    const qsizetype lastSpace = unit.lastIndexOf(QLatin1Char(' '));
    if (lastSpace < 0) {
        return fail(networkUnitString, QStringLiteral("At the least two space chars expected:"
                                                      "first space char after dataFrameId and "
                                                      "last space char before checksum."));
    }
    const QStringView body = unit.left(lastSpace).trimmed();
    const qsizetype firstSpace = body.indexOf(QLatin1Char(' '));
    // Catches a string with an id and a checksum but no payload: "12 345" leaves the body "12",
    // which has no space.
    if (firstSpace < 0) {
        return fail(networkUnitString, QStringLiteral("At the least two space chars expected:"
                                                      " first space char after dataFrameId and "
                                                      "last space char before checksum."));
    }
    const QStringView dataFrameIdStr = body.left(firstSpace);
    bool ok = false;
    const qint64 dataFrameId = dataFrameIdStr.toLongLong(&ok, 10);
    if (!ok) {
        return fail(networkUnitString,
                    QStringLiteral("An error happen during parsing of dataFrameIdStr=") +
                        dataFrameIdStr + QLatin1Char('.'));
    }
    QStringView payload = body.mid(firstSpace + 1).trimmed();
    const bool isSynchronized = payload.startsWith(QLatin1Char('!'));
    if (isSynchronized)
        payload = payload.mid(1);
    // Trimming the body leaves something after its first space, so the payload is empty here only
    // if it was a lone "!".
    if (payload.isEmpty())
        return fail(networkUnitString, QStringLiteral("Data frame string or \"OK\" expected."));
    if (payload == QLatin1String("OK"))
        return new NetworkUnit(dataFrameId);
    // Taken before the string changes, because truncate may move its data and leave the views
    // behind. For "12 !abc 345" begin is 4 and the size 3: truncating to 7 gives "12 !abc", and
    // removing 4 characters leaves "abc".
    const qsizetype begin = payload.data() - unit.data();
    networkUnitString.truncate(begin + payload.size());
    networkUnitString.remove(0, begin);
    return new DataFrame(dataFrameId, networkUnitString, isSynchronized);
}

} // namespace network_core_impl
