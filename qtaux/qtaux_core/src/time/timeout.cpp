/*
 * Holds a deadline as three numbers, the start, the nominal length and a random offset, and
 * compares their sum with the monotonic clock whenever the owner asks. Setting the length ends in
 * restart(), which draws a new offset and takes the current time as the start. The sums that form
 * a deadline saturate, so a huge length stays far in the future.
 */
#include "time/timeout.h"

#include "time/clock.h"

#include <QDebug>
#include <QRandomGenerator>

#include <limits>

namespace {

quint64 globalRandom()
{
    return QRandomGenerator::global()->generate64();
}

Timeout::RandomFunction s_random = nullptr;

// Huge time-outs stand for "never": clamp instead of wrapping around.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace

Timeout::Timeout(qint64 timeoutMillis, float dispersion, QObject* parent)
    : QObject(parent)
{
    setTimeoutMillis(timeoutMillis, dispersion);
}

void Timeout::setTimeoutMillis(qint64 timeoutMillis, float dispersion)
{
    if (timeoutMillis < 0) {
        qCritical() << "Invalid timeoutMillis=" << timeoutMillis
                    << "; 0 value will be used instead.";
        timeoutMillis = 0;
    }
    // Written so that NaN is refused too.
    if (!(dispersion >= 0 && dispersion <= 1)) {
        qCritical() << "Invalid dispersion=" << dispersion << "; 0 value will be used instead.";
        dispersion = 0;
    }
    // Both members must be set before restart(), which computes the offset from them.
    m_timeoutMillis = timeoutMillis;
    m_dispersion = dispersion;
    restart();
}

void Timeout::setTimeoutSeconds(int seconds, float dispersion)
{
    setTimeoutMillis(qint64(seconds) * 1000, dispersion);
}

void Timeout::restart()
{
    m_offset = 0;
    if (m_dispersion != 0 && m_timeoutMillis != 0) {
        // The remainder keeps the sign of the draw, so the deadline spreads to both sides.
        const qint64 r = qint64(s_random ? s_random() : globalRandom());
        // With a length of 1000, a remainder of -400 and a dispersion of 0.5, the offset is -200
        // and the deadline comes 800 ms after the start.
        m_offset = qint64(float(r % m_timeoutMillis) * m_dispersion);
    }
    m_start = Clock::monotonicMillis();
}

void Timeout::expireAfterMillis(qint64 millis)
{
    const qint64 target = saturatingAdd(Clock::monotonicMillis(), saturatingAdd(millis, -1));
    // The start is moved back so that deadline() gives the target: at time 1000, with millis 50,
    // length 200 and offset 0, the target is 1049 and the start 849.
    m_start = saturatingAdd(target, -saturatingAdd(m_timeoutMillis, m_offset));
}

bool Timeout::isExpired() const
{
    return Clock::monotonicMillis() >= deadline();
}

qint64 Timeout::deadline() const
{
    return saturatingAdd(m_start, saturatingAdd(m_timeoutMillis, m_offset));
}

void Timeout::setRandomForTesting(RandomFunction random)
{
    s_random = random;
}

#include "moc_timeout.cpp"
