#include "console_road_fixture.h"

#include <QPointer>

using namespace console_road;

namespace login_refusals_test {

// Which refusal the service is told to give, from the run's environment:
// QM_SIM_REFUSAL "no-such-account" (the default) or "refuse-login".
struct Refusal
{
    QString option;
    // The box that says why, and a text it shows.
    const char* boxClass;
    QString shownText;
};

Refusal refusalOfThisRun()
{
    if (qEnvironmentVariable("QM_SIM_REFUSAL") == QLatin1String("refuse-login"))
        return {QStringLiteral("--refuse-login"), "main_window_impl::OperatorLoginErrorMessageBox",
                QStringLiteral("Wrong account, login or password.")};
    return {QStringLiteral("--no-such-account"), "main_window_impl::NoSuchAccountMessageBox",
            QStringLiteral("Quillmere account")};
}

} // namespace login_refusals_test

using namespace login_refusals_test;

// The service refuses the console's login, the dispatchers by not knowing
// the account or the chat server by refusing the operator: the console's
// main window shows the box that says so.
class ConsoleLoginRefusalsTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleLoginRefusalsTest(ConsoleRoad& road)
        : m_road(road)
    {}

private slots:
    void refusalOpensItsBox()
    {
        const Refusal refusal = refusalOfThisRun();
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow(), generousWaitMs);
        m_window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, generousWaitMs));
        QVERIFY(m_road.choosePalette(m_window));
        QWidget* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box =
                 visibleWidgets<QWidget>(
                     m_window, [&](QWidget* widget) { return widget->inherits(refusal.boxClass); })
                     .value(0)),
            generousWaitMs);
        QVERIFY2(anyTextShows(box, refusal.shownText), qPrintable(shownTexts(box)));
        QVERIFY(!widgetShowing(m_window, QStringLiteral("Status: Online")));
        QCOMPARE(ConsoleRoad::saveWindowPicture(
                     m_window, m_road.pictureName(QStringLiteral("console_login_refusal"),
                                                  refusal.option.mid(2))),
                 QString());
    }

    void cleanupTestCase() { QVERIFY(exitThroughFileMenu(m_window)); }

private:
    ConsoleRoad& m_road;
    QPointer<MainWindow> m_window;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleLoginRefusalsTest>(argc, argv, {refusalOfThisRun().option});
}
#include "xtst_console_login_refusals.moc"
