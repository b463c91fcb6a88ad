#pragma once

#include <QApplication>
#include <QTest>

#include <vector>

// Runs a Qt Test object in an application whose command line carries one of
// the console's own options (such as "--diagnostics"), as if the console had
// been started with it. Qt Test itself would refuse the option, so only the
// application sees it. Child runs of the program (pictures at ratio 2) get it
// too.
template <typename TestObject>
int execWithConsoleOption(int argc, char** argv, const char* option)
{
    std::vector<char*> applicationArguments(argv, argv + argc);
    applicationArguments.push_back(const_cast<char*>(option));
    int applicationArgc = int(applicationArguments.size());
    applicationArguments.push_back(nullptr);
    QApplication application(applicationArgc, applicationArguments.data());
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}
