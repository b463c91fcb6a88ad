/*
 * Checks, once without and once with `--diagnostics` on the command line, whether the menu bar's
 * sixth title and the network entry in it are shown. One executable plays both parts: started
 * plainly it is the Qt Test runner, and started with the child switch as its first argument it
 * builds a menu bar, prints one line and exits. The runner compares that line byte for byte, so
 * the printf format and the expected rows have to change together.
 */
#include "generous_wait.h"
#include "main_menu_bar.h"

#include "config.h"
#include "core_actions.h"
#include "diagnostics_config.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const ChildSwitch = "--show-diagnostics-menu";

// The program's arguments are fixed when its application object is made, so
// each case builds its menu bar in a child with its own command line and
// prints whether the Diagnostics menu and its network entry are shown.
int answerInChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewContextFixture views;
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::instance());
    // The stored setting is switched off first, so a value left in the configuration can't be what
    // shows the menu.
    config.m_isDiagnosticToolsEnabled = false;
    config.saveTo(Config::instance());
    QCoreApplication::processEvents();

    ViewContext* context = views.context();
    context->setGlobalActions(new TestGlobalActions(context));
    context->setMainWindowActions(new TestMainWindowActions(context));
    CoreActions* core = CoreActions::create(context, context);
    context->setCoreActions(core);
    MainMenuBar bar(context, views.window());
    const QList<QAction*> titles = bar.actions();
    // The size is tested before titles[5] is read; a bar with any other number of titles prints 0
    // for both.
    const bool menuShown = titles.size() == 6 && titles[5]->isVisible();
    const bool networkShown =
        titles.size() == 6 &&
        titles[5]->menu()->actions().contains(core->networkDiagnosticsAction()) &&
        core->networkDiagnosticsAction()->isVisible();
    std::printf("menu %d network %d", int(menuShown), int(networkShown));
    return 0;
}

} // namespace

class MainMenuDiagnosticsOptionTest : public QObject
{
    Q_OBJECT

private slots:
    void theOptionShowsTheMenuAndItsNetworkEntry_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("without") << QStringList{} << QByteArray("menu 0 network 0");
        QTest::newRow("with") << QStringList{"--diagnostics"} << QByteArray("menu 1 network 1");
    }
    void theOptionShowsTheMenuAndItsNetworkEntry()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, shown);
        QProcess child;
        // The switch goes before the row's arguments because main() looks for it in argv[1] alone.
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QString::fromLatin1(ChildSwitch)} + arguments);
        QVERIFY(child.waitForFinished(childRunWaitMs));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        QCOMPARE(child.readAllStandardOutput(), shown);
    }
};

int main(int argc, char** argv)
{
    // Decided before an application object exists: a process may hold just one, and the child
    // needs a QApplication for its widgets.
    if (argc >= 2 && std::strcmp(argv[1], ChildSwitch) == 0)
        return answerInChild(argc, argv);
    QCoreApplication app(argc, argv);
    MainMenuDiagnosticsOptionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_menu_diagnostics_option.moc"
