#include "child_test_run.h"
#include "generous_wait.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// Counts the checks a QTRY_ macro makes of a condition that never holds, and
// prints them when the failing test function returns.
struct CheckCount
{
    int checks = 0;
    bool never()
    {
        ++checks;
        return false;
    }
    ~CheckCount()
    {
        std::printf("checks: %d\n", checks);
        std::fflush(stdout);
    }
};

int printedNumber(const QString& output, const QString& label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(label + QStringLiteral(": (\\d+)")).match(output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// The bounds of waits for events, and QM_TEST_TIME_SCALE that stretches them,
// as a test program run with that setting sees them.
class GenerousWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void theScaleStretchesEveryBound_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("refused");
        QTest::newRow("unset") << QString() << 60000 << false;
        QTest::newRow("twice") << QStringLiteral("2") << 120000 << false;
        QTest::newRow("a fraction") << QStringLiteral("0.25") << 15000 << false;
        QTest::newRow("not a number") << QStringLiteral("slow") << 60000 << true;
        QTest::newRow("number and text") << QStringLiteral("3x") << 60000 << true;
        QTest::newRow("zero") << QStringLiteral("0") << 60000 << true;
        QTest::newRow("negative") << QStringLiteral("-2") << 60000 << true;
        QTest::newRow("beyond an int") << QStringLiteral("1e9") << 60000 << true;
        QTest::newRow("infinite") << QStringLiteral("inf") << 60000 << true;
    }

    void theScaleStretchesEveryBound()
    {
        if (isChildTestRun()) {
            std::printf("wait: %d\nchild run: %d\nfunction: %s\n", generousWaitMs, childRunWaitMs,
                        qgetenv("QTEST_FUNCTION_TIMEOUT").constData());
            std::fflush(stdout);
            return;
        }
        QFETCH(QString, scale);
        QFETCH(int, waitMs);
        QFETCH(bool, refused);
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("theScaleStretchesEveryBound:unset"),
                                   {{QStringLiteral("QM_TEST_TIME_SCALE"), scale},
                                    {QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QString()}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(printedNumber(run.output, QStringLiteral("wait")), waitMs);
        QCOMPARE(printedNumber(run.output, QStringLiteral("child run")), 8 * waitMs);
        // Qt Test's own bound on a test function, unless the run sets one.
        QCOMPARE(printedNumber(run.output, QStringLiteral("function")), 24 * waitMs);
        QCOMPARE(run.output.contains(QStringLiteral("QM_TEST_TIME_SCALE=") + scale +
                                     QStringLiteral(" is no factor")),
                 refused);
    }

    // Qt's own default bound is 5 s whatever the machine; a QTRY_ macro
    // without a bound waits the shared bound instead. At a scale that makes
    // it 120 ms, a condition that never holds is given up after a few dozen
    // checks, where 5 s would take more than a hundred.
    void aTryWithoutABoundWaitsTheSharedBound_data()
    {
        QTest::addColumn<QString>("macro");
        for (const char* macro :
             {"QTRY_VERIFY", "QTRY_VERIFY2", "QTRY_COMPARE", "QTRY_COMPARE_EQ", "QTRY_COMPARE_NE",
              "QTRY_COMPARE_LT", "QTRY_COMPARE_LE", "QTRY_COMPARE_GT", "QTRY_COMPARE_GE"})
            QTest::newRow(macro) << QString::fromLatin1(macro);
    }

    void aTryWithoutABoundWaitsTheSharedBound()
    {
        QFETCH(QString, macro);
        if (isChildTestRun()) {
            CheckCount count;
            if (macro == QLatin1String("QTRY_VERIFY"))
                QTRY_VERIFY(count.never());
            else if (macro == QLatin1String("QTRY_VERIFY2"))
                QTRY_VERIFY2(count.never(), "never");
            else if (macro == QLatin1String("QTRY_COMPARE"))
                QTRY_COMPARE(count.never(), true);
            else if (macro == QLatin1String("QTRY_COMPARE_EQ"))
                QTRY_COMPARE_EQ(count.never(), true);
            else if (macro == QLatin1String("QTRY_COMPARE_NE"))
                QTRY_COMPARE_NE(count.never(), false);
            else if (macro == QLatin1String("QTRY_COMPARE_LT"))
                QTRY_COMPARE_LT(int(count.never()), 0);
            else if (macro == QLatin1String("QTRY_COMPARE_LE"))
                QTRY_COMPARE_LE(int(count.never()), -1);
            else if (macro == QLatin1String("QTRY_COMPARE_GT"))
                QTRY_COMPARE_GT(int(count.never()), 0);
            else if (macro == QLatin1String("QTRY_COMPARE_GE"))
                QTRY_COMPARE_GE(int(count.never()), 1);
            return;
        }
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("aTryWithoutABoundWaitsTheSharedBound:") + macro,
            {{QStringLiteral("QM_TEST_TIME_SCALE"), QStringLiteral("0.002")}});
        QVERIFY2(run.output.contains(QStringLiteral("FAIL!")), qPrintable(run.output));
        const int checks = printedNumber(run.output, QStringLiteral("checks"));
        QVERIFY2(checks > 0, qPrintable(run.output));
        QVERIFY2(checks < 100, qPrintable(run.output));
    }
};

QTEST_GUILESS_MAIN(GenerousWaitTest)
#include "tst_generous_wait.moc"
