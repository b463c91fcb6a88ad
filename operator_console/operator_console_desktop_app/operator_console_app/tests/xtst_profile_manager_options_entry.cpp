#include "application_test_main.h"
#include "impl/application.h"
#include "impl/main_window_registry.h"
#include "impl/profile_item_widget.h"

#include "config.h"
#include "main_window.h"
#include "options_dialog.h"
#include "profile.h"
#include "profile_manager_widget.h"

#include "generous_wait.h"
#include "options_widget/options_widget.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QTest>

using operator_console_app_impl::Application;
using profile_manager_impl::ProfileItemContextMenu;
using profile_manager_impl::ProfileItemWidget;

namespace profile_manager_options_entry_test {

Application* app()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

ProfileItemWidget* rowOf(QWidget* manager, const QString& profileName)
{
    for (ProfileItemWidget* row : manager->findChildren<ProfileItemWidget*>()) {
        if (row->profileName() == profileName)
            return row;
    }
    return nullptr;
}

// The row's menu as the operator opens it, clicking the row with the pointer
// there: an open profile's menu comes through the program, at the cursor.
ProfileItemContextMenu* clickForMenu(ProfileItemWidget* row)
{
    const QPoint local(20, 10);
    const QPoint global = row->mapToGlobal(local);
    // With no window manager a main window raised meanwhile may cover the
    // row, and the request at the cursor would reach that window instead.
    row->window()->raise();
    QCursor::setPos(global);
    const auto rowIsUnderCursor = [&] {
        QWidget* under = QApplication::widgetAt(global);
        return QCursor::pos() == global && under && (under == row || row->isAncestorOf(under));
    };
    if (!QTest::qWaitFor(rowIsUnderCursor, generousWaitMs))
        return nullptr;
    QTest::mouseClick(row, Qt::LeftButton, {}, local);
    ProfileItemContextMenu* menu = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            menu = row->window()->findChild<ProfileItemContextMenu*>();
            return menu != nullptr;
        },
        generousWaitMs);
    return shown ? menu : nullptr;
}

QAction* actionOf(const QObject* menu, const QString& text)
{
    for (QAction* action : menu->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace profile_manager_options_entry_test

using namespace profile_manager_options_entry_test;

// The profile manager's "Options..." in the running program, on a real screen.
class ProfileManagerOptionsEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void optionsEntryOpensTheDialogOnThatProfile()
    {
        Profile* open = Config::instance()->getOrCreateProfile(QStringLiteral("options-open"));
        Profile* closed = Config::instance()->getOrCreateProfile(QStringLiteral("options-closed"));
        // A new profile opens its window; closing it takes a turn of the loop.
        closed->setActive(false);
        QPointer<MainWindow> window = app()->mainWindowRegistry()->openMainWindow(open);
        QVERIFY(open->isActive());
        QTRY_VERIFY(!app()->mainWindowRegistry()->mainWindowOf(closed));
        app()->showProfileManager();
        QPointer<ProfileManagerWidget> manager = app()->profileManagerWidget();
        QVERIFY(manager);
        QVERIFY(QTest::qWaitForWindowExposed(manager, generousWaitMs));

        // The second entry, for another profile, replaces the first's options.
        for (Profile* profile : {open, closed}) {
            ProfileItemWidget* row = rowOf(manager, profile->profileName());
            QVERIFY(row);
            ProfileItemContextMenu* menu = clickForMenu(row);
            QVERIFY2(menu, qPrintable(profile->profileName()));
            QAction* options = actionOf(menu, QStringLiteral("Options..."));
            QVERIFY(options);
            options->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            OptionsDialog* dialog = OptionsDialog::instance();
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->optionsWidget());
            QCOMPARE(dialog->optionsWidget()->profile(), profile);
            QVERIFY(dialog->windowTitle().contains(QStringLiteral(" - ") + profile->profileName() +
                                                   QStringLiteral(" - ")));
            QVERIFY(QTest::qWaitForWindowActive(dialog, generousWaitMs));
        }

        delete OptionsDialog::instance();
        delete manager.data();
        app()->mainWindowRegistry()->closeAllMainWindows();
        QTRY_VERIFY(!window);
    }
};

int main(int argc, char** argv)
{
    return runApplicationTest<ProfileManagerOptionsEntryTest>(argc, argv);
}
#include "xtst_profile_manager_options_entry.moc"
