#include "time/duration_formatter.h"

namespace {

QString padded(qint64 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

} // namespace

QString DurationFormatter::format(qint64 durationMillis, const QString& pattern)
{
    const qint64 days = durationMillis / 86400000;
    const int r = int(durationMillis % 86400000);
    const int hours = r / 3600000;
    const int m = r % 3600000;
    const int minutes = m / 60000;
    const int s = m % 60000;
    const int seconds = s / 1000;
    const int millis = s % 1000;

    // Longer tokens first, so "dd" is never read as two "d". The digits put in
    // contain no letters, so later tokens cannot match inside them.
    const struct
    {
        const char* token;
        qint64 value;
        int digits;
    } tokens[] = {
        {"dddd", days, 4},  {"ddd", days, 3},  {"dd", days, 2},    {"d", days, 1},
        {"hh", hours, 2},   {"h", hours, 1},   {"mm", minutes, 2}, {"m", minutes, 1},
        {"ss", seconds, 2}, {"s", seconds, 1}, {"zzz", millis, 3}, {"z", millis, 1},
    };
    QString result = pattern;
    for (const auto& token : tokens) {
        const QLatin1String text(token.token);
        if (result.contains(text))
            result.replace(text, padded(token.value, token.digits));
    }
    return result;
}
