// Included first by every generated test batch file. A test file's
// QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN then registers its
// class under the test's name (QM_TEST_BATCH_NAME, set by the batch file
// before it includes the test) instead of defining main.
#pragma once

#include <QtTest/qtest.h>

namespace qm_test_batch {
using TestMain = int (*)(int argc, char* argv[]);
struct Registration
{
    Registration(const char* name, TestMain testMain);
};
} // namespace qm_test_batch

#define QM_TEST_BATCH_JOIN2(a, b) a##b
#define QM_TEST_BATCH_JOIN(a, b) QM_TEST_BATCH_JOIN2(a, b)
#define QM_TEST_BATCH_STRING2(a) #a
#define QM_TEST_BATCH_STRING(a) QM_TEST_BATCH_STRING2(a)

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    static int QM_TEST_BATCH_JOIN(qmTestBatchMain_, QM_TEST_BATCH_NAME)(int argc, char* argv[])    \
    {                                                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    static const qm_test_batch::Registration QM_TEST_BATCH_JOIN(qmTestBatchRegistration_,          \
                                                                QM_TEST_BATCH_NAME)(               \
        QM_TEST_BATCH_STRING(QM_TEST_BATCH_NAME),                                                  \
        &QM_TEST_BATCH_JOIN(qmTestBatchMain_, QM_TEST_BATCH_NAME));
