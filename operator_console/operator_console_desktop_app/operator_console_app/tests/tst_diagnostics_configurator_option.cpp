/*
 * Builds a DiagnosticsConfigurator over settings written by the test and looks at what it leaves
 * in the shared TestCaseConfig. The diagnostics option has to count as set before the slots run,
 * so main starts the test through execWithConsoleOption and initTestCase stops the run early if
 * the option was not seen. Both objects under test are reached through global instances, so the
 * test puts each into a known state before building the configurator.
 */
#include "impl/diagnostics_configurator.h"

#include "config.h"
#include "console_option_main.h"
#include "diagnostics_config.h"

#include "test_case/test_case_config.h"

#include <QCoreApplication>
#include <QTest>

using operator_console_app_impl::DiagnosticsConfigurator;

// Started as the console is with "--diagnostics": the stored test-case data
// applies when the settings ask for it, and only then.
class DiagnosticsConfiguratorOptionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QVERIFY(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
    }

    void testCaseDataAppliesWhenAsked_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("asked to apply") << true;
        QTest::newRow("not asked") << false;
    }
    void testCaseDataAppliesWhenAsked()
    {
        QFETCH(bool, apply);
        DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::instance());
        config.m_applyTestCaseConfig = apply;
        config.m_testCaseConfigData = QStringLiteral("[dispatchers]\nhost.example\n");
        config.saveTo(Config::instance());
        QCoreApplication::processEvents();
        // One stale section tells the outcomes apart: it must give way to the stored "dispatchers"
        // section (size 1) or be cleared altogether (size 0).
        TestCaseConfig::instance()->setData(QStringLiteral("[stale]\nkey = 1\n"));
        DiagnosticsConfigurator configurator(nullptr);
        const TestCaseConfigData& data = TestCaseConfig::instance()->data();
        QCOMPARE(data.sections.size(), apply ? 1 : 0);
        if (apply)
            QCOMPARE(data.sections.first().name, QStringLiteral("dispatchers"));
    }
};

int main(int argc, char** argv)
{
    return execWithConsoleOption<DiagnosticsConfiguratorOptionTest>(argc, argv, "--diagnostics");
}

#include "tst_diagnostics_configurator_option.moc"
