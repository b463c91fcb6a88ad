/*
 * Checks the two adapters that hand a profile's settings to the network side and to the controller
 * side. The settings tests build a new profile, write sections through update(), and read them
 * back through a NetworkNeedsImpl or ControllerNeedsImpl that holds the same profile. The
 * controller test also collects the adapter's signals in one list, so both their number and their
 * order count. Another test covers the notice window, which has to open without stopping the
 * caller.
 */
#include "config.h"
#include "config_sections.h"
#include "general_config.h"
#include "generous_wait.h"
#include "impl/controller_needs_impl.h"
#include "impl/network_needs_impl.h"
#include "login_config.h"
#include "message_recorder.h"
#include "profile.h"
#include "text_message_pane_config.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace view_context_impl;

namespace {

// Contains the fragment "Pass 1" that the message check at the end of
// changesAnnounceAwayBeforeLogin() searches for. If this value changes, that fragment has to
// change with it, or the check passes without testing anything.
const QString password = QStringLiteral("Secret-Pass 1");

using Change = std::function<void(LoginConfig&, GeneralConfig&, TextMessagePaneConfig&)>;

// The static counter lives as long as the process, so the names run needs-1, needs-2 and so on,
// and two data rows do not share a profile name. The three sections created here are the ones
// update() loads.
std::unique_ptr<Profile> newProfile()
{
    static int count = 0;
    return std::make_unique<Profile>(
        QStringLiteral("needs-%1").arg(++count),
        ConfigSections({new GeneralConfig, new LoginConfig, new TextMessagePaneConfig}));
}

// Stores the changed sections in one update and waits for its announcement.
bool update(Profile* profile, const Change& change)
{
    // These are copies, so the change edits local values and the profile sees nothing until
    // setConfigSections().
    LoginConfig login = LoginConfig::getFrom(profile);
    GeneralConfig general = GeneralConfig::getFrom(profile);
    TextMessagePaneConfig pane = TextMessagePaneConfig::getFrom(profile);
    change(login, general, pane);
    // Starting from the profile's current sections carries over whatever the three copies do not
    // replace.
    ConfigSections sections = profile->configSections();
    login.copyTo(sections);
    general.copyTo(sections);
    pane.copyTo(sections);
    bool updated = false;
    // Declared after the flag and therefore destroyed before it. Its destruction drops the
    // connection, so a later announcement cannot write to a flag that has gone out of scope.
    QObject context;
    // Connected before the sections are stored, so an announcement made during setConfigSections()
    // itself is caught too.
    QObject::connect(profile, &Profile::profileUpdated, &context, [&updated] { updated = true; });
    profile->setConfigSections(sections);
    // Runs the event loop until the flag is set, and returns false on timeout. Callers wrap
    // update() in QVERIFY so that a missing announcement ends the test.
    return QTest::qWaitFor([&updated] { return updated; }, generousWaitMs);
}

void logInAs(LoginConfig& login, const QString& company, const QString& op, const QString& pw)
{
    login.setCompanyLogin(company);
    login.setOperatorLogin(op);
    login.setOperatorPassword(pw);
}

} // namespace

// Lets QTest keep a std::function in a data column and QFETCH take it out again. The macro has to
// stand outside any namespace and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(Change)

class ViewContextNeedsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the first test, so the names are set before any profile exists.
    // Qt builds its default QSettings and QStandardPaths locations from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("view_context_needs"));
    }

    // One complete login, then four rows that each spoil a single part. A password of three spaces
    // counts as missing, just like an empty one, and a slash makes the account name invalid.
    void connectionReadsTheLoginAtEachCall_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("operatorPassword");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << "acme"
                                  << "ann" << password << true;
        QTest::newRow("empty password") << "acme"
                                        << "ann"
                                        << "" << false;
        QTest::newRow("blank password") << "acme"
                                        << "ann"
                                        << "   " << false;
        QTest::newRow("no operator") << "acme"
                                     << "" << password << false;
        QTest::newRow("slash in account") << "ac/me"
                                          << "ann" << password << false;
    }
    // The adapter is created before the login is stored and has to be invalid at that point. The
    // same object must then report the new values, which fails if it keeps a copy from its
    // construction.
    void connectionReadsTheLoginAtEachCall()
    {
        QFETCH(QString, company);
        QFETCH(QString, operatorLogin);
        QFETCH(QString, operatorPassword);
        QFETCH(bool, valid);
        const auto profile = newProfile();
        NetworkNeedsImpl needs(profile.get(), nullptr);
        QVERIFY(!needs.isLoginInfoValid());
        QVERIFY(
            update(profile.get(), [&](LoginConfig& login, GeneralConfig&, TextMessagePaneConfig&) {
                logInAs(login, company, operatorLogin, operatorPassword);
            }));
        // Compared for the invalid rows as well: "ac/me" comes back unchanged even though the
        // login as a whole is rejected.
        QCOMPARE(needs.accountName(), company);
        QCOMPARE(needs.isLoginInfoValid(), valid);
    }

    void connectionGetsTheApplicationsVersionAndPlatform()
    {
        const auto profile = newProfile();
        NetworkNeedsImpl needs(profile.get(), nullptr);
        QCOMPARE(needs.applicationTargetPlatformId(), QStringLiteral("linux-x64"));
        // The equality test alone would not show the values on failure; the text comparison after
        // it prints both versions.
        QVERIFY(needs.applicationVersion() == Config::instance()->applicationVersion());
        QCOMPARE(needs.applicationVersion().toString(),
                 Config::instance()->applicationVersion().toString());
    }

    // Each row is applied to a profile that already holds acme, ann and the test password. The
    // expected list gives the signals in order, and an empty list means that neither signal may
    // come.
    void changesAnnounceAwayBeforeLogin_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        // Relies on a default other than 16; with 16 as the default nothing would change and no
        // signal would be due.
        QTest::newRow("15 to 16 minutes")
            << Change([](LoginConfig&, GeneralConfig& general, TextMessagePaneConfig&) {
                   general.m_iShowAwayWhenInactiveMin = 16;
               })
            << QStringList{"away"};
        // Both sections change in a single update, so this row fixes the order: away first, then
        // login.
        QTest::newRow("password and away on login")
            << Change([](LoginConfig& login, GeneralConfig& general, TextMessagePaneConfig&) {
                   login.setOperatorPassword(QStringLiteral("Other-Pass 2"));
                   general.m_bShowAwayWhenLogin = true;
               })
            << QStringList{"away", "login"};
        // The stored name is "ann", so "Ann" differs only in case and still has to count as a
        // change.
        QTest::newRow("operator login in other letter case")
            << Change([](LoginConfig& login, GeneralConfig&, TextMessagePaneConfig&) {
                   login.setOperatorLogin(QStringLiteral("Ann"));
               })
            << QStringList{"login"};
        QTest::newRow("account") << Change([](LoginConfig& login, GeneralConfig&,
                                              TextMessagePaneConfig&) {
            login.setCompanyLogin(QStringLiteral("acme-two"));
        }) << QStringList{"login"};
        // Two away options are written in one update, yet a single signal is expected rather than
        // one for each option.
        QTest::newRow("away while locked and inactive")
            << Change([](LoginConfig&, GeneralConfig& general, TextMessagePaneConfig&) {
                   general.m_showAwayWhenSystemIsLocked = true;
                   general.m_bShowAwayWhenInactive = false;
               })
            << QStringList{"away"};
        QTest::newRow("away with the screen saver")
            << Change([](LoginConfig&, GeneralConfig& general, TextMessagePaneConfig&) {
                   general.m_showAwayWhenScreenSaverIsActive = true;
               })
            << QStringList{"away"};
        // These members sit in the watched sections but must stay silent, so comparing whole
        // sections would be too coarse.
        QTest::newRow("other members of both sections")
            << Change([](LoginConfig& login, GeneralConfig& general, TextMessagePaneConfig&) {
                   login.m_bRememberPassword = false;
                   general.m_bAutologin = true;
                   general.m_bHideWhenClose = true;
               })
            << QStringList{};
        // Writes the same three login values that the test stored beforehand. The zoom step makes
        // the update differ whatever the default is, so there is a real change to announce while
        // the login stays equal.
        QTest::newRow("identical login saved, another section changed")
            << Change([](LoginConfig& login, GeneralConfig&, TextMessagePaneConfig& pane) {
                   logInAs(login, QStringLiteral("acme"), QStringLiteral("ann"), password);
                   pane.m_zoomPercent += 10;
               })
            << QStringList{};
    }
    void changesAnnounceAwayBeforeLogin()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        // Set up before the profile and the password exist, so the check at the end covers the
        // preparation as well.
        MessageRecorder messages;
        const auto profile = newProfile();
        QVERIFY(
            update(profile.get(), [](LoginConfig& login, GeneralConfig&, TextMessagePaneConfig&) {
                logInAs(login, QStringLiteral("acme"), QStringLiteral("ann"), password);
            }));
        // Created after the first update, so the stored login is its starting point and only the
        // row's own change should be announced.
        ControllerNeedsImpl needs(profile.get(), nullptr, nullptr, nullptr);
        // Both handlers append to this one list, so a wrong order or a repeated signal shows up as
        // a mismatch.
        QStringList announced;
        connect(&needs, &ControllerNeeds::awayOptionsChanged, this,
                [&announced] { announced << "away"; });
        connect(&needs, &ControllerNeeds::loginOptionsChanged, this,
                [&announced] { announced << "login"; });
        QVERIFY(update(profile.get(), change));
        QCOMPARE(announced, expected);

        // The getters read the sections as they are now.
        const LoginConfig& login = LoginConfig::getFrom(profile.get());
        const GeneralConfig& general = GeneralConfig::getFrom(profile.get());
        // The expected values come from the profile instead of literals, so the same checks serve
        // every row, including those that leave the login alone.
        QCOMPARE(needs.companyLogin(), login.m_szCompanyLogin);
        QCOMPARE(needs.operatorLogin(), login.m_szOperatorLogin);
        QCOMPARE(needs.operatorPassword(), login.m_szOperatorPassword);
        QCOMPARE(needs.isShowAwayWhenInactive(), general.m_bShowAwayWhenInactive);
        QCOMPARE(needs.showAwayWhenInactiveMinutes(), general.m_iShowAwayWhenInactiveMin);
        QCOMPARE(needs.isShowAwayWhenLogin(), general.m_bShowAwayWhenLogin);
        QCOMPARE(needs.isShowAwayWhenScreenSaverIsActive(),
                 general.m_showAwayWhenScreenSaverIsActive);
        QCOMPARE(needs.isShowAwayWhenSystemIsLocked(), general.m_showAwayWhenSystemIsLocked);

        // Neither password may turn up in a recorded message. Searching for the endings also finds
        // a password whose beginning was cut off.
        for (const QString& text : messages.texts()) {
            QVERIFY2(!text.contains(QLatin1String("Pass 1")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("Pass 2")), qPrintable(text));
        }
    }

    void noticesBlockNothingAndShowPlainText()
    {
        const auto profile = newProfile();
        ControllerNeedsImpl needs(profile.get(), nullptr, nullptr, nullptr);
        // The text looks like markup on purpose. QMessageBox::text() returns the string as it was
        // set in any format, so it is the textFormat() check below that proves the tags are shown
        // literally.
        needs.informUser(QStringLiteral("Chat invitation is blocked"),
                         QStringLiteral("<b>acme</b> & co"));
        // informUser() hands back no pointer, so the box is looked up among the top-level widgets;
        // the first match is kept.
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            box = box ? box : qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("Chat invitation is blocked"));
        QCOMPARE(box->text(), QStringLiteral("<b>acme</b> & co"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // Becomes null when the box is destroyed, which makes the deletion after close()
        // observable.
        QPointer<QMessageBox> guard(box);
        box->close();
        // No event loop runs here to carry out a deleteLater(), so the deferred deletion is
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }
};

// Supplies main() with the application object that the message box needs. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ViewContextNeedsTest)
#include "tst_view_context_needs.moc"
