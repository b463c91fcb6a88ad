/*
 * Checks which command lines count as asking for diagnostics. One executable plays two roles: as
 * the test it starts itself again for each data row, and as the child it prints the answer for its
 * own arguments and exits. The two halves agree on a leading switch and on the exact words written
 * to standard output.
 */
#include "diagnostics_config.h"
#include "generous_wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The parent puts this first and main() looks for it only there. It stays in the child's
// arguments, so it must not itself equal the option under test, or the "no arguments" row would
// read as set.
const char* const ChildSwitch = "--answer-diagnostics-option";

// The program's arguments are fixed when its application object is made: each
// case runs in a child with its own command line.
int answerInChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No newline follows, because the parent compares the whole output byte for byte.
    std::fputs(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet() ? "set" : "not set", stdout);
    return 0;
}

} // namespace

class DiagnosticsOptionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by the _data suffix, and the column names must match the
    // QFETCH names. The row "among others" runs the child with the switch, --autostart,
    // --diagnostics and x, and expects "set".
    void wholeCaseSensitiveArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("set");
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("the option") << QStringList{"--diagnostics"} << true;
        QTest::newRow("among others") << QStringList{"--autostart", "--diagnostics", "x"} << true;
        QTest::newRow("upper case") << QStringList{"--DIAGNOSTICS"} << false;
        QTest::newRow("one dash") << QStringList{"-diagnostics"} << false;
        QTest::newRow("with a value") << QStringList{"--diagnostics=1"} << false;
        QTest::newRow("inside another argument") << QStringList{"x--diagnostics"} << false;
        QTest::newRow("trailing blank") << QStringList{"--diagnostics "} << false;
    }
    void wholeCaseSensitiveArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, set);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QString::fromLatin1(ChildSwitch)} + arguments);
        // False on a timeout and also when the child could not be started, so the exit code below
        // is read only after a finished run.
        QVERIFY(child.waitForFinished(childRunWaitMs));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), set ? QByteArray("set") : QByteArray("not set"));
    }
};

int main(int argc, char** argv)
{
    // Must come before QTest::qExec, which would reject the switch as an unknown option.
    if (argc >= 2 && std::strcmp(argv[1], ChildSwitch) == 0)
        return answerInChild(argc, argv);
    QCoreApplication app(argc, argv);
    DiagnosticsOptionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics_option.moc"
