/*
 * Tests the create and rename widgets by typing into their field and clicking their button, then
 * looking the profiles up in the configuration. "Alpha" exists at the start of each test, as the
 * name to clash with or to rename. The widgets delete themselves after success, so a QPointer
 * tells whether one is gone once the deferred deletions have been run.
 */
#include "generous_wait.h"
#include "impl/profile_name_entry_widget.h"
#include "impl/profile_name_field.h"
#include "profile_manager_fixture.h"

#include "application_config.h"
#include "info_button/info_button.h"
#include "mbutton/m_button.h"
#include "profile.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

using profile_manager_impl::CreateProfileWidget;
using profile_manager_impl::ProfileNameEntryWidget;
using profile_manager_impl::RenameProfileWidget;

namespace profile_name_entry_test {

// Clears the field first, since key clicks add to what is there and the rename field starts with
// the profile's name. Typing goes through the editor, so the button is updated as it would be for
// a user.
void typeName(ProfileNameEntryWidget* widget, const QString& name)
{
    widget->field()->editor()->clear();
    QTest::keyClicks(widget->field()->editor(), name);
}

// deleteLater() normally waits for the event loop, which these tests do not enter at this point.
// Without this call the widget would still exist when the QPointer is checked.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace profile_name_entry_test

using namespace profile_name_entry_test;

class ProfileNameEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_config = makeProfileManagerTestConfig(QStringLiteral("profile_name_entry"));
    }
    void init()
    {
        deleteEveryProfile(m_config.get());
        m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }
    void cleanupTestCase() { m_config.reset(); }

    void createsTheProfile()
    {
        RecordingProfileManagerNeeds needs;
        QPointer<CreateProfileWidget> widget = new CreateProfileWidget(&needs, nullptr);
        QCOMPARE(widget->windowTitle(), "Create a new Profile");
        QCOMPARE(widget->button()->text(), "Create Profile");
        QCOMPARE(widget->field()->infoButton()->infoText(), "One profile per account.");
        // The field is empty, which is below the least length of 1.
        QVERIFY(!widget->button()->isEnabled());
        // Differs from the existing "Alpha" only in letter case, so it counts as taken.
        typeName(widget, "alpha");
        QVERIFY(!widget->button()->isEnabled());
        typeName(widget, "Sales-EU (2)");
        QVERIFY(widget->button()->isEnabled());

        QTest::mouseClick(widget->button(), Qt::LeftButton);
        QVERIFY(m_config->findProfile("Sales-EU (2)"));
        runDeferredDeletes();
        QVERIFY(widget.isNull());
    }

    void nameTakenMeanwhileCreatesNothing()
    {
        RecordingProfileManagerNeeds needs;
        QPointer<CreateProfileWidget> widget = new CreateProfileWidget(&needs, nullptr);
        typeName(widget, "Beta");
        QVERIFY(widget->button()->isEnabled());
        // Takes the name behind the widget's back: the text does not change, so the button stays
        // enabled and only the check in onClicked() can stop the creation.
        m_config->getOrCreateProfile("BETA");
        emit widget->button()->clicked();
        // "BETA" exists at this point, so the check relies on findProfile() telling letter case
        // apart.
        QVERIFY(!m_config->findProfile("Beta"));
        QVERIFY(!widget->button()->isEnabled());
        runDeferredDeletes();
        // A refused click returns before deleteLater(), leaving the widget for another try. It has
        // no parent, so the test deletes it.
        QVERIFY(!widget.isNull());
        delete widget;
    }

    void renamesTheProfile()
    {
        RecordingProfileManagerNeeds needs;
        QPointer<RenameProfileWidget> widget = new RenameProfileWidget("Alpha", &needs);
        QCOMPARE(widget->windowTitle(), "Rename Profile: Alpha");
        QCOMPARE(widget->field()->text(), "Alpha");
        QCOMPARE(widget->button()->text(), "Rename");
        // The validator's own hint, not the program's.
        QVERIFY(widget->field()->infoButton()->infoText().startsWith("Profile name must be"));
        // The unchanged name is already taken, by the profile itself; the same holds for "ALPHA"
        // below.
        QVERIFY(!widget->button()->isEnabled());
        typeName(widget, "ALPHA");
        QVERIFY(!widget->button()->isEnabled());
        typeName(widget, "Gamma");
        QVERIFY(widget->button()->isEnabled());

        QTest::mouseClick(widget->button(), Qt::LeftButton);
        QVERIFY(m_config->findProfile("Gamma"));
        QVERIFY(!m_config->findProfile("Alpha"));
        runDeferredDeletes();
        QVERIFY(widget.isNull());
    }

    void tabStaysInside()
    {
        RecordingProfileManagerNeeds needs;
        QWidget window;
        // A neighbour that can take the focus, which Tab or Backtab could reach if the widget let
        // the focus out.
        auto* before = new QLineEdit(&window);
        auto* widget = new RenameProfileWidget("Alpha", &needs, &window);
        // A valid new name enables the button; a disabled one could not take the focus and would
        // drop out of the round.
        typeName(widget, "Gamma");
        widget->move(0, 40);
        window.show();
        // Key focus is only given within the active window, so the test has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
        widget->field()->editor()->setFocus();
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(widget->isAncestorOf(QApplication::focusWidget()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(widget->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!before->hasFocus());
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(ProfileNameEntryTest)
#include "tst_profile_name_entry.moc"
