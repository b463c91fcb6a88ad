#pragma once

// Every test program includes this header first (the build passes it with
// -include), so that the default bounds of Qt Test's QTRY_ macros are ours.
#include <QtTest/qtestcase.h>

#include <QByteArray>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// How far the bounds below stretch: QM_TEST_TIME_SCALE, default 1. The
// default holds on a machine loaded eight runs per core; a slower one (an
// emulator, a valgrind run) sets a larger factor.
inline double testTimeScale()
{
    static const double scale = [] {
        const char* text = std::getenv("QM_TEST_TIME_SCALE");
        if (!text || !*text)
            return 1.0;
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        // Bounded so that the largest bound below still fits an int.
        if (*end || !std::isfinite(value) || value <= 0 || value > 1000) {
            std::fprintf(stderr, "QM_TEST_TIME_SCALE=%s is no factor from 0 to 1000; using 1\n",
                         text);
            return 1.0;
        }
        return value;
    }();
    return scale;
}

// How long a test waits for what another thread, a child process or a socket
// brings about: ample for sanitized builds on a machine loaded eight runs per
// core, where one step of a whole chat took 36 s. Such waits end as soon as
// their condition holds, so a quick run costs nothing; the bound only decides
// how soon a failure shows.
inline const int generousWaitMs = int(std::lround(60000 * testTimeScale()));

// A whole test function run again in a child process, or a program started
// to run to its end: many waits of the kind above in a row.
inline const int childRunWaitMs = 8 * generousWaitMs;

// Qt Test ends a test function after 5 minutes; on such a machine a function
// with child runs takes longer. Set before main, so that child runs inherit it.
inline const bool testFunctionTimeoutSet = [] {
    if (!qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        return false;
    return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(3 * childRunWaitMs));
}();

// How long a check that something does not happen gives it to happen. Fixed,
// not stretched: on a busy machine such a check gets weaker, never red; where
// the awaited time is the program's own, the test drives the injected clock.
constexpr int settleMs = 100;

// The QTRY_ macros without a bound wait as long as the others.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, generousWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, generousWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, generousWaitMs)
#undef QTRY_COMPARE_EQ
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, generousWaitMs)
#undef QTRY_COMPARE_NE
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, generousWaitMs)
#undef QTRY_COMPARE_LT
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, generousWaitMs)
#undef QTRY_COMPARE_LE
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, generousWaitMs)
#undef QTRY_COMPARE_GT
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, generousWaitMs)
#undef QTRY_COMPARE_GE
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, generousWaitMs)
