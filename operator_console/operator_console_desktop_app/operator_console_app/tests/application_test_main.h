#pragma once

#include "impl/application.h"

#include "application_config.h"
#include "diagnostics_config.h"

#include "loopback_live_update.h"

#include <QTest>

#include <vector>

// The application object runs the whole start-up, so a test of it builds the
// real one. Its live-update checks go to a fake on 127.0.0.1 through the stored
// test-case overrides, which the program applies only with "--diagnostics" and
// applies again whenever it reads its settings anew.
template <typename Test>
int runApplicationTest(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    char diagnosticsOption[] = "--diagnostics";
    arguments.push_back(diagnosticsOption);
    arguments.push_back(nullptr);
    int applicationArgc = argc + 1;
    operator_console_app_impl::Application application(applicationArgc, arguments.data());

    FakeHttpServer liveUpdateFeed;
    if (!liveUpdateFeed.listen())
        return 1;
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
    diagnostics.m_applyTestCaseConfig = true;
    diagnostics.m_testCaseConfigData = loopbackLiveUpdateOverride(liveUpdateFeed);
    diagnostics.saveTo(ApplicationConfig::instance());
    // The change is announced on the next pass, long before the first check.
    QCoreApplication::processEvents();

    Test test;
    return QTest::qExec(&test, argc, argv);
}
