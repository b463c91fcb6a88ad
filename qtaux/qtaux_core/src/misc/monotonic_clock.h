#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds on a clock that system time changes do not move; only
// differences between two readings mean anything.
qint64 monotonicMillis();

using MonotonicClock = std::function<qint64()>;

MonotonicClock systemMonotonicClock();
