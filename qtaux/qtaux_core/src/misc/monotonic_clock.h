#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds on a clock that system time changes do not move.
using MonotonicClock = std::function<qint64()>;

MonotonicClock systemMonotonicClock();
