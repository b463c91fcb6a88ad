/*
 * Checks the text MainWindowTitle gives the main window: operator login, company login, an
 * optional diagnostics mark and the presence, joined by " - ". Each test gets a fresh fixture,
 * stores logins in its profile, creates the title object and reads the window's title, some after
 * a network or profile change. The diagnostics rows need a program argument, so they run in a
 * child process, and the file has its own main that hides that argument from Qt Test.
 */
#include "child_test_run.h"
#include "config_sections.h"
#include "fake_network.h"
#include "generous_wait.h"
#include "impl/main_window_title.h"
#include "internationalization/tr.h"
#include "login_config.h"
#include "model.h"
#include "palette_settings/palette_config.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <cstring>
#include <memory>
#include <vector>

using main_window_impl::MainWindowTitle;

namespace {

// Shared by the child's command line, the checks on the application's arguments and the filter in
// main, which must all agree on the spelling.
const char* const DiagnosticsOption = "--diagnostics";

// Reads the stored section first and changes two fields, so the rest of the login settings are
// saved back as they were.
void setLogins(Profile* profile, const QString& operatorLogin, const QString& companyLogin)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.m_szOperatorLogin = operatorLogin;
    login.m_szCompanyLogin = companyLogin;
    login.saveTo(profile);
}

} // namespace

class MainWindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    // The language is set before the fixture is built, since the expected titles hold English
    // presence words such as "Offline".
    void init()
    {
        Tr::setCurrentLanguageId(Tr::English);
        m_fixture = std::make_unique<ViewContextFixture>();
    }
    void cleanup() { m_fixture.reset(); }

    void loginsThenPresence_data()
    {
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("companyLogin");
        QTest::addColumn<QString>("title");
        // An empty login drops out together with its separator: "op" and "co" give "op - co -
        // Offline", an empty operator gives "co - Offline", and with neither the presence stands
        // alone.
        QTest::newRow("both logins") << "op"
                                     << "co"
                                     << "op - co - Offline";
        QTest::newRow("no operator") << ""
                                     << "co"
                                     << "co - Offline";
        QTest::newRow("no company") << "op"
                                    << ""
                                    << "op - Offline";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Offline";
    }
    void loginsThenPresence()
    {
        QFETCH(QString, operatorLogin);
        QFETCH(QString, companyLogin);
        QFETCH(QString, title);
        setLogins(m_fixture->profile(), operatorLogin, companyLogin);
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        QCOMPARE(m_fixture->window()->windowTitle(), title);
    }

    // Qt reads "[*]" in a title as the unsaved-changes marker and drops it.
    void loginWithMarkerShownAsTyped()
    {
        setLogins(m_fixture->profile(), "a[*]b", "[[*]]");
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        // The window is not shown in this test, so asking for its id makes Qt create the native
        // window; before that windowHandle() would be null. The handle's title is the text after
        // Qt has handled the marker, whereas windowTitle() returns the text as it was set.
        m_fixture->window()->winId();
        QCOMPARE(m_fixture->window()->windowHandle()->title(), "a[*]b - [[*]] - Offline");
    }

    void presenceChangeRewritesIt()
    {
        setLogins(m_fixture->profile(), "op", "co");
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        m_fixture->network()->setState(NetworkState::Connecting);
        // Compared without running the event loop, so the title has to be rewritten during the
        // state change itself.
        QCOMPARE(m_fixture->window()->windowTitle(), "op - co - Connecting");
        m_fixture->logIn(3, 3);
        QCOMPARE(m_fixture->window()->windowTitle(), "op - co - Away");
    }

    void profileUpdateRewritesIt()
    {
        Profile* profile = m_fixture->profile();
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        setLogins(profile, "ann", "acme");
        // Unlike a presence change, a profile change is given time to arrive: the macro runs the
        // event loop until the title matches or its timeout ends.
        QTRY_COMPARE(m_fixture->window()->windowTitle(), "ann - acme - Offline");

        // Any section will do, even one the title never reads.
        m_fixture->window()->setWindowTitle("stale");
        // With the title overwritten by hand, only a real rewrite can bring the expected text
        // back. The profile is reloaded with the palette section before that section is read and
        // saved.
        profile->reload(ConfigSections({new PaletteConfig}));
        PaletteConfig palette = PaletteConfig::getFrom(profile);
        // Flipping the value makes the save a real change whatever was stored before.
        palette.m_isDarkMode = !palette.m_isDarkMode;
        palette.saveTo(profile);
        QTRY_COMPARE(m_fixture->window()->windowTitle(), "ann - acme - Offline");
    }

    void diagnosticsOptionInEveryTitle_data()
    {
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("companyLogin");
        QTest::addColumn<QString>("title");
        QTest::newRow("both logins") << "op"
                                     << "co"
                                     << "op - co - FULL DIAGNOSTICS - Offline";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "FULL DIAGNOSTICS - Offline";
    }
    void diagnosticsOptionInEveryTitle()
    {
        QFETCH(QString, operatorLogin);
        QFETCH(QString, companyLogin);
        QFETCH(QString, title);
        if (!isChildTestRun()) {
            // The program's arguments are fixed at its start: a child starts with the option.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Tells the child that it is one, so it goes on to the checks below instead of
            // starting another child.
            env.insert("QM_CHILD_TEST_RUN", "1");
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The function name with the row's tag limits the child to this one row, for example
            // "diagnosticsOptionInEveryTitle:neither".
            child.start(QCoreApplication::applicationFilePath(),
                        {QString("diagnosticsOptionInEveryTitle:") + QTest::currentDataTag(),
                         DiagnosticsOption});
            QVERIFY(child.waitForFinished(childRunWaitMs));
            // A Qt Test program returns the number of failed tests, so zero means the row passed.
            // With the channels merged, the message also holds what the child wrote to its error
            // output.
            QVERIFY2(child.exitCode() == 0, child.readAll().constData());
            return;
        }
        // Makes sure the option reached the application, so a failing title is not blamed on a
        // lost argument.
        QVERIFY(QCoreApplication::arguments().contains(DiagnosticsOption));
        setLogins(m_fixture->profile(), operatorLogin, companyLogin);
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        QCOMPARE(m_fixture->window()->windowTitle(), title);
    }

    void withoutTheOptionNoDiagnostics()
    {
        QVERIFY(!QCoreApplication::arguments().contains(DiagnosticsOption));
        new MainWindowTitle(m_fixture->context(), m_fixture->window());
        QVERIFY(!m_fixture->window()->windowTitle().contains("DIAGNOSTICS"));
    }

private:
    std::unique_ptr<ViewContextFixture> m_fixture;
};

// The application sees every argument; Qt Test would refuse the console's own option.
int main(int argc, char** argv)
{
    // Must be built from the full argument list before the filtering below, because
    // QCoreApplication::arguments() has to report the option.
    QApplication app(argc, argv);
    std::vector<char*> testArguments;
    // Copies pointers, not strings, and keeps the program name at index 0, which Qt Test expects.
    // Program name, "diagnosticsOptionInEveryTitle:neither" and the option become a list of two.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], DiagnosticsOption) != 0)
            testArguments.push_back(argv[i]);
    }
    MainWindowTitleTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}

#include "tst_main_window_title.moc"
