/*
 * Drives the login options page inside a shown OptionsWidget and compares three places: the page's
 * fields, the LoginConfig held for the profile, and the values written to QSettings. The first
 * step names a settings store for the test, clears it and builds the Config whose "default"
 * profile the tests share. Before each test a default LoginConfig is saved over what the last one
 * left, openPage() builds a new widget and page, and cleanup deletes them. A message recorder runs
 * from the first step to the last, where its lines are searched for the password.
 */
#include "impl/login_options_page.h"

#include "config.h"
#include "login_config.h"
#include "mcheck_box/m_check_box.h"
#include "message_recorder.h"
#include "options_page_picture.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

using options_dialog_impl::LoginOptionsPage;

namespace {

// Searched for as a substring in log lines and stored values, so it must be a text that nothing
// else would contain. It has no blanks at its ends, because the trimming test expects it back
// unchanged.
const QString kPassword = QStringLiteral("Tr0ub4dor-secret");

// Reads what was written to the settings, not what the Config holds in memory. A missing key gives
// an empty string, so callers cannot tell it from a stored empty value.
QString storedValue(const QString& key)
{
    return QSettings().value(QStringLiteral("profile/default/login/") + key).toString();
}

} // namespace

class TestLoginOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every line logged during the test, to prove the password never reaches one.
        m_messages = std::make_unique<MessageRecorder>();
        // The last step looks for this line to know that the recorder was catching messages;
        // without it an empty list would pass the password check.
        qInfo("Login options page test started");
        // Both names must be set before the first QSettings() below, since they choose the store
        // it opens. Set later, clear() would wipe another store.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("login_options_page"));
        QSettings().clear();
        // Built after the clear, so that values from an earlier run cannot be read into it.
        m_config = std::make_unique<Config>(nullptr);
        m_profile = m_config->findProfile(QStringLiteral("default"));
        QVERIFY(m_profile);
    }

    // Tests that expect a page with nothing stored, or compare with LoginConfig(), depend on this
    // reset.
    void init() { LoginConfig().saveTo(m_profile); }
    // Runs after a failed test too. The QPointer turns null here, so the delete in the next
    // openPage() does nothing.
    void cleanup() { delete m_widget; }

    void cleanupTestCase()
    {
        // The Config goes first, while the recorder still listens, so lines logged as it is
        // destroyed are searched as well.
        m_config.reset();
        const QStringList lines = m_messages->texts();
        // Released before the checks, because a failing QVERIFY returns at once and would leave it
        // in place.
        m_messages.reset();
        QVERIFY(lines.contains(QStringLiteral("Login options page test started")));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(kPassword), qPrintable(line));
    }

    void identityAndLayout()
    {
        LoginOptionsPage* page = openPage();
        QCOMPARE(page->saveMode(), int(OptionsPage::DeferredSaveMode));
        QCOMPARE(page->title(), QStringLiteral("Login"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("LoginConfig"));
        QVERIFY(!page->icon().isNull());
        QCOMPARE(page->showPasswordCheckBox()->text(), QStringLiteral("Show password"));
        QCOMPARE(page->rememberPasswordCheckBox()->text(),
                 QStringLiteral("Remember my operator password on this computer"));
        // 160 px, or 32 average characters where those are wider.
        const int expected = std::max(160, 32 * page->fontMetrics().averageCharWidth());
        // With an average character of 6 px, 32 * 6 = 192 decides; with 4 px the product is 128
        // and the floor of 160 holds. The widths can be read because openPage() has shown the
        // widget and run the events.
        for (QLineEdit* field :
             {page->accountNameEdit(), page->operatorLoginEdit(), page->operatorPasswordEdit()})
            QCOMPARE(field->width(), expected);
        QCOMPARE(page->operatorPasswordEdit()->echoMode(), QLineEdit::Password);
    }

    // Each row must trim to the same three values, so the expected texts stand in the test and not
    // in a column. The rows put blanks at both ends, at one end and at neither.
    void blanksAreTrimmedOnSave_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("spaces") << "  acme  "
                                << " jane_doe "
                                << "  " + kPassword + "  ";
        QTest::newRow("tabs and line breaks") << "\tacme\n"
                                              << "jane_doe\t"
                                              << "\n" + kPassword;
        QTest::newRow("none") << "acme"
                              << "jane_doe" << kPassword;
    }

    // Calls save() on the page itself, with no Apply in between. The load() after it fills the
    // fields from the stored values, so the blanks must be gone from the page as well as from the
    // config.
    void blanksAreTrimmedOnSave()
    {
        QFETCH(QString, account);
        QFETCH(QString, login);
        QFETCH(QString, password);
        LoginOptionsPage* page = openPage();
        page->accountNameEdit()->setText(account);
        page->operatorLoginEdit()->setText(login);
        page->operatorPasswordEdit()->setText(password);
        page->save();
        const LoginConfig& stored = LoginConfig::getFrom(m_profile);
        QCOMPARE(stored.m_szCompanyLogin, QStringLiteral("acme"));
        QCOMPARE(stored.m_szOperatorLogin, QStringLiteral("jane_doe"));
        QCOMPARE(stored.m_szOperatorPassword, kPassword);
        page->load();
        QCOMPARE(page->accountNameEdit()->text(), QStringLiteral("acme"));
        QCOMPARE(page->operatorLoginEdit()->text(), QStringLiteral("jane_doe"));
        QCOMPARE(page->operatorPasswordEdit()->text(), kPassword);
    }

    // Controls 0 to 2 are positions in the test's list of fields; 3 lies past its end and means
    // the check box.
    void editsMarkThePage_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("account name") << 0;
        QTest::newRow("operator login") << 1;
        QTest::newRow("operator password") << 2;
        QTest::newRow("remember") << 3;
    }

    void editsMarkThePage()
    {
        QFETCH(int, control);
        LoginOptionsPage* page = openPage();
        QVERIFY(!page->hasUnsavedChanges());
        const QList<QLineEdit*> fields{page->accountNameEdit(), page->operatorLoginEdit(),
                                       page->operatorPasswordEdit()};
        // The list has three fields, so control 3 takes the else branch. The fields get key
        // events, as from a user, and not setText().
        if (control < fields.size())
            QTest::keyClicks(fields.at(control), QStringLiteral("x"));
        else
            page->rememberPasswordCheckBox()->setCheckedWithNotify(false, false);
        QVERIFY(page->hasUnsavedChanges());
    }

    // Showing the password is a matter of view and not part of the config: each toggle may change
    // the echo mode but must leave the page without unsaved changes. The password is stored before
    // the page opens, so the field has one to show.
    void showPasswordOnlyShows()
    {
        LoginConfig config;
        config.setOperatorPassword(kPassword);
        config.saveTo(m_profile);
        LoginOptionsPage* page = openPage();
        page->showPasswordCheckBox()->setCheckedWithNotify(true, false);
        QCOMPARE(page->operatorPasswordEdit()->echoMode(), QLineEdit::Normal);
        QVERIFY(!page->hasUnsavedChanges());
        // A reload keeps what the operator chose to see.
        page->load();
        QCOMPARE(page->operatorPasswordEdit()->echoMode(), QLineEdit::Normal);
        page->showPasswordCheckBox()->setCheckedWithNotify(false, false);
        QCOMPARE(page->operatorPasswordEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(!page->hasUnsavedChanges());
    }

    void nothingIsStoredBeforeApplyInTheCompactLayout()
    {
        LoginOptionsPage* page = openPage(QSize(400, 600));
        // Makes sure the width of 400 gave the compact layout; in the wide one the test would pass
        // without trying what it is for.
        QVERIFY(m_widget->impl()->carouselWidget());
        m_widget->showOptionsPage(QStringLiteral("LoginConfig"));
        QCoreApplication::processEvents();
        QTest::keyClicks(page->accountNameEdit(), QStringLiteral("acme"));
        page->rememberPasswordCheckBox()->setCheckedWithNotify(false, false);
        // Gives a queued save the chance to run, so that the checks below would catch one.
        QCoreApplication::processEvents();
        QVERIFY(page->hasUnsavedChanges());
        // Neither the config in memory nor the settings may have changed yet; an empty stored
        // value stands for a key that was not written.
        QVERIFY(LoginConfig::getFrom(m_profile) == LoginConfig());
        QCOMPARE(storedValue(QStringLiteral("m_szCompanyLogin")), QString());

        m_widget->impl()->apply();
        QCOMPARE(LoginConfig::getFrom(m_profile).m_szCompanyLogin, QStringLiteral("acme"));
        QCOMPARE(storedValue(QStringLiteral("m_szCompanyLogin")), QStringLiteral("acme"));
    }

    void aForgottenPasswordIsKeptForThisRunOnly_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("forgotten") << false;
    }

    // The config in memory keeps the password in both rows; only the settings differ. With
    // remember true the stored value must not be empty, with false it must be.
    void aForgottenPasswordIsKeptForThisRunOnly()
    {
        QFETCH(bool, remember);
        LoginOptionsPage* page = openPage();
        page->operatorPasswordEdit()->setText(kPassword);
        page->rememberPasswordCheckBox()->setCheckedWithNotify(remember, false);
        page->save();
        QCOMPARE(LoginConfig::getFrom(m_profile).m_szOperatorPassword, kPassword);
        const QString stored = storedValue(QStringLiteral("m_szOperatorPassword"));
        // Remembered, it is stored scrambled, never in the clear.
        QCOMPARE(stored.isEmpty(), !remember);
        QVERIFY(!stored.contains(kPassword));
        // With no keys at all the loop below would check nothing and still pass.
        QVERIFY(!QSettings().allKeys().isEmpty());
        // Goes through every key, in case the password was written in the clear under another one.
        for (const QString& key : QSettings().allKeys())
            QVERIFY2(!QSettings().value(key).toString().contains(kPassword), qPrintable(key));
        page->load();
        // In the forgotten row the settings hold no password, yet the reloaded field must still
        // show it.
        QCOMPARE(page->operatorPasswordEdit()->text(), kPassword);
    }

    // Light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        // Stored first, because the pictures are taken of new pages that fill themselves from the
        // profile.
        LoginConfig config;
        config.setCompanyLogin(QStringLiteral("acme"));
        config.setOperatorLogin(QStringLiteral("jane_doe"));
        config.setOperatorPassword(kPassword);
        config.saveTo(m_profile);
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("login_page.png"), [this] {
                // The page is made by a factory, since the widget it belongs to is handed in by
                // renderOptionsPage().
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [](OptionsWidget* widget) { return new LoginOptionsPage(widget); }, palette,
                        560);
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Deletes the last widget, then builds the page, adds it and shows the widget. The size
    // decides between the wide and the compact layout. The page belongs to the widget, so the
    // returned pointer is good until the next openPage() or cleanup().
    LoginOptionsPage* openPage(const QSize& size = QSize(900, 700))
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* page = new LoginOptionsPage(m_widget);
        m_widget->addOptionsPage(page);
        m_widget->resize(size);
        m_widget->show();
        QCoreApplication::processEvents();
        return page;
    }

    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<Config> m_config;
    // Found in m_config and not owned here; not to be used once that is reset.
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(TestLoginOptionsPage)
#include "tst_login_options_page.moc"
