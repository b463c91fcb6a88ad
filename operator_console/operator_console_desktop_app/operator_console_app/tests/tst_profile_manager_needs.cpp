/*
 * Checks what ProfileManagerNeedsImpl supplies to the profile manager: a line about the login, a
 * hint for new profiles, and the command that shows a profile's window. The login line is built
 * from the profile's stored LoginConfig, and the window comes from the fixture's registry, whose
 * created list shows whether a new one was made.
 */
#include "impl/profile_manager_needs_impl.h"
#include "registry_fixture.h"

#include "login_config.h"
#include "main_window.h"
#include "profile.h"

#include "internationalization/tr.h"
#include "mstyle/m_style.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using operator_console_app_impl::ProfileManagerNeedsImpl;

class ProfileManagerNeedsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        // The hint is compared word for word with its English text, so the language must be fixed
        // before any test runs.
        Tr::setCurrentLanguageId(Tr::English);
    }

    void loginInfoText_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("text");
        // The separator is left out only when both names are empty; a single name keeps it, as in
        // "co - " or " - op".
        QTest::newRow("both empty") << QString() << QString() << QString();
        QTest::newRow("both set") << QStringLiteral("co") << QStringLiteral("op")
                                  << QStringLiteral("co - op");
        QTest::newRow("operator only")
            << QString() << QStringLiteral("op") << QStringLiteral(" - op");
        QTest::newRow("company only")
            << QStringLiteral("co") << QString() << QStringLiteral("co - ");
    }
    void loginInfoText()
    {
        QFETCH(QString, company);
        QFETCH(QString, operatorLogin);
        QFETCH(QString, text);
        RegistryFixture f(1);
        LoginConfig login = LoginConfig::getFrom(f.profiles[0]);
        login.m_szCompanyLogin = company;
        login.m_szOperatorLogin = operatorLogin;
        // The values must be saved first, because loginInfoText is given only the profile and has
        // to find them there.
        login.saveTo(f.profiles[0]);
        ProfileManagerNeedsImpl needs(f.registry, nullptr);
        const QString shown = needs.loginInfoText(f.profiles[0]);
        QCOMPARE(shown, text);
    }

    void newProfileHintNamesTheProgram()
    {
        RegistryFixture f(0);
        ProfileManagerNeedsImpl needs(f.registry, nullptr);
        QCOMPARE(needs.newProfileHintText(),
                 QStringLiteral("The new Quillmere Console window will open when a new profile is "
                                "created. You will be able to enter your operator credentials and "
                                "go online"));
    }

    void showMainWindowOpensOnceAndBringsToFront()
    {
        RegistryFixture f(1);
        ProfileManagerNeedsImpl needs(f.registry, nullptr);
        needs.showMainWindow(f.profiles[0]);
        QCOMPARE(f.created.size(), 1);
        QPointer<MainWindow> window = f.created.first();
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());

        // Minimizing gives the second call something to undo: it has to restore the same window,
        // with the created count still at 1, rather than open another.
        window->showMinimized();
        QVERIFY(window->isMinimized());
        needs.showMainWindow(f.profiles[0]);
        QCOMPARE(f.created.size(), 1);
        QCOMPARE(f.registry->mainWindowOf(f.profiles[0]), window.data());
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(ProfileManagerNeedsTest)
#include "tst_profile_manager_needs.moc"
