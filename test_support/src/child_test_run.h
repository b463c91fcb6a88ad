#pragma once

#include "generous_wait.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Some cases need a process set up differently from the start, such as a
// screen of another DPI: the test function runs again in a child process of
// the same program, which sees isChildTestRun() and does the checks.
struct ChildTestRun
{
    int exitCode = -1;
    QString output;
};

inline bool isChildTestRun()
{
    return qEnvironmentVariableIsSet("QM_CHILD_TEST_RUN");
}

// `program` runs in place of this one when given: a copy of it elsewhere.
// `arguments` follow the function's name, for options the program reads itself.
inline ChildTestRun runTestFunctionInChild(const QString& function,
                                           const QList<QPair<QString, QString>>& environment,
                                           const QString& program = QString(),
                                           const QStringList& arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_CHILD_TEST_RUN"), QStringLiteral("1"));
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
                  QStringList{function} + arguments);
    ChildTestRun run;
    if (!process.waitForFinished(childRunWaitMs)) {
        process.kill();
        process.waitForFinished();
        run.output = QStringLiteral("the child did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}
