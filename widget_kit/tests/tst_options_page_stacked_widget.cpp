/*
 * Tests adding pages to the stack and finding them by section name, and that a page with an empty
 * title, an empty section or a section already taken ends the process. That last part needs a
 * second process: badPagesEndTheProcess() starts itself again in a child, names the data row in
 * QM_ROW, and then judges the child by its exit code and output.
 */
#include "child_test_run.h"
#include "options_widget/impl/options_page_stacked_widget.h"
#include "options_widget/options_page.h"

#include "application_logger.h"
#include "application_logger_config.h"

#include <QTest>
#include <QVBoxLayout>

using options_widget_impl::OptionsPageStackedWidget;

namespace {

OptionsPage* page(const QString& title, const QString& section)
{
    auto* page = new OptionsPage(nullptr);
    page->setTitle(title);
    page->setConfigSectionClassName(section);
    // Installs itself on the page, which then owns it. pagesAreFoundBySection() reads the margins
    // through layout(), which would be null without this.
    new QVBoxLayout(page);
    return page;
}

// In a child: the logger writes to the console and ends fatal messages with 1.
void addBadPageInChild(const QString& title, const QString& section)
{
    ApplicationLogger::instance()->setConfig(ApplicationLoggerConfig(
        true, false, LogSeverity::Debug, 1048576, 1, false, QString(), QString()));
    OptionsPageStackedWidget stack;
    // This valid page takes AlphaConfig first, so that the "duplicate section" row has something
    // to collide with.
    stack.addOptionsPage(page(QStringLiteral("Alpha"), QStringLiteral("AlphaConfig")));
    stack.addOptionsPage(page(title, section));
}

} // namespace

class OptionsPageStackedWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesAreFoundBySection()
    {
        OptionsPageStackedWidget stack;
        OptionsPage* alpha = page(QStringLiteral("Alpha"), QStringLiteral("AlphaConfig"));
        OptionsPage* beta = page(QStringLiteral("Beta"), QStringLiteral("BetaConfig"));
        stack.addOptionsPage(alpha);
        stack.addOptionsPage(beta);
        QCOMPARE(stack.optionsPages(), QList<OptionsPage*>({alpha, beta}));
        QCOMPARE(stack.currentOptionsPage(), alpha);
        QCOMPARE(stack.indexOfOptionsPage(QStringLiteral("BetaConfig")), 1);
        QCOMPARE(stack.indexOfOptionsPage(QStringLiteral("GammaConfig")), -1);
        stack.setCurrentOptionsPage(QStringLiteral("BetaConfig"));
        QCOMPARE(stack.currentOptionsPage(), beta);
        // An unknown section is ignored: Beta stays current rather than the stack falling back to
        // the first page or to none.
        stack.setCurrentOptionsPage(QStringLiteral("GammaConfig"));
        QCOMPARE(stack.currentOptionsPage(), beta);
        QCOMPARE(alpha->layout()->contentsMargins(), QMargins(10, 6, 6, 6));
        // Has to come before the call that logs, and the test fails if the message never arrives.
        // With two pages the valid indexes are 0 and 1, so 2 is the first bad one.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid options page index: 2");
        QCOMPARE(stack.optionsPage(2), nullptr);
    }

    void badPagesEndTheProcess_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty title")
            << QString() << QStringLiteral("BetaConfig")
            << QStringLiteral("OptionsPage::title() is empty for OptionsPage");
        QTest::newRow("empty section")
            << QStringLiteral("Beta") << QString()
            << QStringLiteral("OptionsPage::configSectionClassName() is empty for OptionsPage");
        QTest::newRow("duplicate section")
            << QStringLiteral("Beta") << QStringLiteral("AlphaConfig")
            << QStringLiteral("This OptionsDialogBase already contains OptionsPage with the "
                              "configSectionClassName() \"AlphaConfig\" for OptionsPage");
    }

    void badPagesEndTheProcess()
    {
        QFETCH(QString, title);
        QFETCH(QString, section);
        QFETCH(QString, message);
        if (isChildTestRun()) {
            // The function name alone does not say which row is meant, so the tag picks the one
            // row that may add its page.
            if (qEnvironmentVariable("QM_ROW") == QLatin1String(QTest::currentDataTag()))
                addBadPageInChild(title, section);
            return;
        }
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("badPagesEndTheProcess"),
            {{QStringLiteral("QM_ROW"), QLatin1String(QTest::currentDataTag())}});
        // One failed check in the child would also give exit code 1, so the message is checked as
        // well.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(message), qPrintable(run.output));
    }
};

QTEST_MAIN(OptionsPageStackedWidgetTest)
#include "tst_options_page_stacked_widget.moc"
