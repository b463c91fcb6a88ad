/*
 * Checks the status bar's network diagnostics label with the console's diagnostics option set,
 * against a fake network whose report text the tests write themselves. One test compares the label
 * with the report before and after the changed signal; the other renders a logged-in bar in light
 * and dark and saves the pictures. Both rely on main to pass the option, which initTestCase
 * confirms before they run.
 */
#include "impl/status_bar_labels.h"
#include "impl/status_bar_widget.h"
#include "status_bar.h"
#include "status_bar_test_helpers.h"

#include "console_option_main.h"
#include "diagnostics_config.h"
#include "fake_network.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mstyle/m_style.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QTest>

using namespace status_bar_impl;

// This program runs as the console does when started with "--diagnostics".
class StatusBarDiagnosticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this check fails Qt Test runs none of the test functions, so a missing option is
        // reported here and not as a missing label.
        QVERIFY(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
        QApplication::setStyle(MStyle::create(QApplication::style()));
    }

    void reportFollowsTheDiagnostics()
    {
        ViewContextFixture fixture;
        FakeNetworkDiagnostics& diagnostics = fixture.network()->diagnostics;
        // Set before the bar is made: the label must take its first text without a changed signal.
        diagnostics.report = "SteadyOffline, Idle, 0";
        StatusBar bar(fixture.context(), nullptr);
        StatusBarWidget* widget = bar.statusBarWidget();
        QVERIFY(widget->networkDiagnosticsLabel());
        const QString profileText = widget->profileLabel()->text();
        // Logged out it still stands, last, after the status.
        QCOMPARE(shownStatusBarTexts(widget),
                 (QStringList{profileText, "Status: Offline", "SteadyOffline, Idle, 0"}));

        // Writing the field emits nothing, so the label must keep the old text until the emit
        // below.
        diagnostics.report = "LoggedIn, Stream:280, S1[3:1]:170, 1";
        QCOMPARE(widget->networkDiagnosticsLabel()->text(), "SteadyOffline, Idle, 0");
        emit diagnostics.changed();
        QCOMPARE(widget->networkDiagnosticsLabel()->text(), "LoggedIn, Stream:280, S1[3:1]:170, 1");
    }

    // For a person to look at: logged in, with the report at the right end.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            return statusBarImage(palette, [](ViewContextFixture& fixture) {
                fixture.network()->setSslSecured(true);
                fixture.network()->diagnostics.report = "LoggedIn, Stream:280, S1[3:1]:170, 1";
                fixture.logIn(10);
                fixture.createRoom(100);
            });
        };
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "status_bar_diagnostics.png",
                                          [&render] { return lightAndDarkSheet(render); });
        // An empty string means the pictures were saved; anything else becomes the failure
        // message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

int main(int argc, char** argv)
{
    return execWithConsoleOption<StatusBarDiagnosticsTest>(argc, argv, "--diagnostics");
}

#include "tst_status_bar_diagnostics.moc"
