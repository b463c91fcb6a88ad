/*
 * Holds one frame's text together with its delivery record, and turns it into wire form or log
 * form. An outgoing frame draws its id from a counter seeded once from the wall clock, while an
 * incoming one keeps the id it is given. The log form passes through the login masking; the wire
 * form does not.
 */
#include "impl/data_frame.h"

#include "prime/to_string_builder.h"

#include "time/clock.h"
#include "undelivered_command_handler.h"

namespace network_core_impl {

namespace {

// Shared by every profile; starts at the time of the first outgoing frame so
// that ids stay unique across runs of the program.
qint64 s_lastDataFrameId = 0;
bool s_dataFrameIdStarted = false;

// The clock is read once: if it shows 1000 at the first call, the ids run 1001, 1002, 1003,
// however the clock moves later. The counter is plain static data, so outgoing frames must be
// built on one thread.
qint64 nextDataFrameId()
{
    if (!s_dataFrameIdStarted) {
        s_lastDataFrameId = DataFrame::currentTimeMillis();
        s_dataFrameIdStarted = true;
    }
    return ++s_lastDataFrameId;
}

// Compares a prefix, so a longer command name with the same beginning is masked as well.
bool isLoginNetworkString(const QString& networkString)
{
    return networkString.startsWith(QLatin1String("OPLOGIN"));
}

// The login command carries the password among its arguments: only the command
// name and the transaction id may reach a log.
QString shownNetworkString(const QString& networkString)
{
    if (!isLoginNetworkString(networkString))
        return networkString;
    // "OPLOGIN 7 name word" becomes "OPLOGIN 7 ******". Skipping empty parts keeps a double space
    // from taking one of the two places.
    const QStringList fields = networkString.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return fields.mid(0, 2).join(QLatin1Char(' ')) + QLatin1String(" ******");
}

} // namespace

// Copying a frame does not come through here, so a copy draws no new id.
DataFrame::DataFrame(const QString& networkString)
    : NetworkUnit(DataFrameUnit, nextDataFrameId())
    , m_networkString(networkString)
    , m_givenMonotonicMillis(Clock::monotonicMillis())
{}

DataFrame::DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized)
    : NetworkUnit(DataFrameUnit, dataFrameId)
    , m_networkString(networkString)
    , m_isSynchronized(isSynchronized)
{}

// A send counter of 0 is enough to make the pool treat the frame as due. The failure mark must go
// too, since it describes a request of the earlier session. The text and the time the command was
// given stay.
void DataFrame::startOver()
{
    m_sendCounter = 0;
    m_lastSendAttemptTimeMillis = 0;
    m_lastSendAttemptMonotonicMillis = 0;
    m_isDueAtOnce = false;
    m_lastSendFailed = false;
}

UndeliveredCommand DataFrame::undeliveredCommand() const
{
    // "NAME transaction-id arguments"
    return UndeliveredCommand{m_networkString.section(QLatin1Char(' '), 0, 0),
                              m_networkString.section(QLatin1Char(' '), 2)};
}

QString DataFrame::toNetworkUnitString() const
{
    return appendChecksum(QString::number(m_dataFrameId) + QLatin1Char(' ') + m_networkString);
}

QString DataFrame::toString() const
{
    ToStringBuilder builder(QStringLiteral("DataFrame"));
    builder.addInt64(QStringLiteral("m_dataFrameId"), m_dataFrameId);
    builder.add(QStringLiteral("m_networkString"),
                QLatin1Char('"') + shownNetworkString(m_networkString) + QLatin1Char('"'));
    builder.addBool(QStringLiteral("m_isSynchronized"), m_isSynchronized);
    builder.addInt(QStringLiteral("m_sendCounter"), m_sendCounter);
    builder.addInt64(QStringLiteral("m_lastSendAttemptTimeMillis"), m_lastSendAttemptTimeMillis);
    return builder.toString();
}

bool DataFrame::isLoginCommand() const
{
    return isLoginNetworkString(m_networkString);
}

qint64 DataFrame::currentTimeMillis()
{
    return Clock::currentMSecsSinceEpoch();
}

} // namespace network_core_impl
