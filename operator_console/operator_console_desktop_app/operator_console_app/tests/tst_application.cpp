/*
 * Runs the one Application object of the process through its start-up identity, exit, the profile
 * manager, web links, the message from a second instance and the switch of display language. The
 * tests open main windows through the registry, trigger global actions or store settings, and then
 * let the event loop run until windows, prompts or dialogs appear or go. They share the
 * application, Config and the current language. cleanup() therefore closes the windows after each
 * test, while a test that changes the language puts English back itself, since the others compare
 * English texts.
 */
#include "application_test_main.h"
#include "impl/application.h"
#include "impl/global_actions_impl.h"
#include "impl/main_window_registry.h"
#include "impl/restart_for_new_display_language_dialog.h"
#include "impl/show_profile_manager_message_box.h"

#include "common_config.h"
#include "config.h"
#include "general_config.h"
#include "global_actions.h"
#include "live_update.h"
#include "main_window.h"
#include "options_dialog.h"
#include "profile.h"
#include "profile_manager_widget.h"

#include "generous_wait.h"
#include "impl/live_update_impl.h"
#include "internationalization/tr.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "options_widget/impl/options_page_tab.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

using operator_console_app_impl::Application;
using operator_console_app_impl::MainWindowRegistry;
using operator_console_app_impl::RestartForNewDisplayLanguageDialog;
using operator_console_app_impl::ShowProfileManagerMessageBox;

namespace application_test {

// The cast is unchecked and callers use the result as it is, so this may only be called while the
// process's application object exists and is an Application.
Application* app()
{
    return static_cast<Application*>(QCoreApplication::instance());
}

// Without auto-login: a second after the window opens it would find no login
// data, open the login box and raise the window, taking the activation and the
// focus from what a slow test still looks at.
QList<QPointer<MainWindow>> openWindows(int count)
{
    // Guarded pointers, so that a test can watch its windows go: an entry turns null when its
    // window is destroyed, not when it is merely hidden.
    QList<QPointer<MainWindow>> windows;
    // The names start again at application-0 on every call, so the tests share profiles, and
    // nextOptionsDialogSpeaksTheNewLanguage() finds its window's profile by that name.
    for (int i = 0; i < count; ++i) {
        Profile* profile =
            Config::instance()->getOrCreateProfile(QStringLiteral("application-%1").arg(i));
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.m_bAutologin = false;
        // Saved before the window is opened, so that the window never meets the profile with
        // auto-login still on.
        general.saveTo(profile);
        windows.append(app()->mainWindowRegistry()->openMainWindow(profile));
    }
    return windows;
}

// Also true for an empty list, so it says something only about windows that were really opened.
bool allGone(const QList<QPointer<MainWindow>>& windows)
{
    return std::all_of(windows.begin(), windows.end(),
                       [](const QPointer<MainWindow>& w) { return w.isNull(); });
}

// Also for widgets without a meta object of their own.
template <typename T>
T* findWidget()
{
    // allWidgets() lists hidden and child widgets too, so a hit means that the widget exists, not
    // that it is on screen. With several of the type, which one comes back is left open.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = dynamic_cast<T*>(widget))
            return found;
    }
    return nullptr;
}

// Titles come in the order of the tab bar, which lets a test name a page by its index.
QStringList tabTitles(OptionsWidget* widget)
{
    QStringList titles;
    for (const auto* tab : widget->impl()->tabBarScrollArea()->tabBar()->tabs())
        titles << tab->optionsPage()->title();
    return titles;
}

// Reads the whole section first, so that the other common settings keep their values. Saving only
// queues the announcement: a caller has to run the event loop before the application reacts.
void storeDisplayLanguage(Tr::LanguageId language)
{
    CommonConfig common = CommonConfig::getFrom(Config::instance());
    common.m_displayLanguage = language;
    common.saveTo(Config::instance());
}

} // namespace application_test

using namespace application_test;

// The application object runs the whole start-up, so it is the test's own:
// built once here, its windows opened and closed by each test.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // it must cope with whatever state a test stopped in.
    void cleanup()
    {
        // webPages() installs a backend that refers to a list on its own stack. Dropping it here
        // keeps a later link from writing to a list that no longer exists.
        LinkOpener::setBackend(nullptr);
        app()->mainWindowRegistry()->closeAllMainWindows();
        QTRY_VERIFY(app()->mainWindowRegistry()->mainWindows().isEmpty());
        // Objects waiting after deleteLater() are destroyed now; otherwise findWidget() could come
        // upon them in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void identityIsSetAtStart()
    {
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quillmere"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("QuillmereConsole"));
        QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("quillmere.example"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quillmere Console"));
        // With this on, Qt would start to quit as soon as the last visible window closed, which
        // happens between tests whenever cleanup() has windows to close.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(!Application::applicationIcon().isNull());
        QVERIFY(Application::applicationIcon().availableSizes().contains(QSize(32, 32)));
    }

    // Also guards the rest of the run: start-up has configured live update by now, and its server
    // has to be this machine, so that its update requests stay here.
    void liveUpdateAsksOnlyTheLoopbackFake()
    {
        const QUrl server(LiveUpdate::instance()->impl()->liveUpdateConfig().liveUpdateServerPath);
        QCOMPARE(server.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(server.scheme(), QStringLiteral("http"));
    }

    void exitEndsOnlyAfterTheLastWindow()
    {
        // Three windows, so that a signal sent once per window would be counted as 3 and not as
        // the expected 1.
        const QList<QPointer<MainWindow>> windows = openWindows(3);
        app()->showProfileManager();
        QPointer<ProfileManagerWidget> manager = app()->profileManagerWidget();
        QVERIFY(manager);
        QSignalSpy last(app()->mainWindowRegistry(), &MainWindowRegistry::lastMainWindowDestroyed);
        QSignalSpy quitting(app(), &QCoreApplication::aboutToQuit);
        app()->globalActions()->exitAction()->trigger();
        QTRY_VERIFY(allGone(windows));
        QCOMPARE(last.size(), 1);
        // Either end will do: the manager may already be deleted, which the guarded pointer shows
        // as null, or it may only be hidden.
        QTRY_VERIFY2(!manager || !manager->isVisible(),
                     "the profile manager closes with the last window");
    }

    void liveUpdateQuitRequestRunsExit()
    {
        const QList<QPointer<MainWindow>> windows = openWindows(2);
        QSignalSpy exit(app()->globalActions()->exitAction(), &QAction::triggered);
        // The signal is emitted by hand, in place of a real update that asks the application to
        // quit.
        emit LiveUpdate::instance()->applicationQuitRequired();
        // Compared without waiting: the exit action has to be triggered within the emit itself,
        // and just once. Only the closing of the windows may take longer.
        QCOMPARE(exit.size(), 1);
        QTRY_VERIFY(allGone(windows));
    }

    void profileManagerSizeAndBox_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("Open Profile Manager") << true;
        QTest::newRow("Close") << false;
    }
    void profileManagerSizeAndBox()
    {
        QFETCH(bool, open);
        openWindows(1);
        // Starts without a manager, whatever ran before, so that one found after the box was
        // answered must have been opened by it. Deleting null is harmless.
        delete app()->profileManagerWidget();
        QVERIFY(!app()->profileManagerWidget());
        auto* box = new ShowProfileManagerMessageBox(nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Quillmere Console Already Running"));
        QCOMPARE(box->text(),
                 QStringLiteral("You can't run more than one instance of Quillmere Console."));
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box->defaultButton(), box->openProfileManagerButton());
        QPushButton* answer = open ? box->openProfileManagerButton() : box->closeButton();
        // exec() blocks until the box is answered, so the click is queued first and is delivered
        // by the box's own event loop.
        QTimer::singleShot(0, answer, &QPushButton::click);
        // The test never deletes the box. The guard turning null after the deferred deletions
        // shows that the box disposes of itself once answered.
        QPointer<ShowProfileManagerMessageBox> guard = box;
        box->exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QCOMPARE(bool(app()->profileManagerWidget()), open);
        if (!open)
            return;
        ProfileManagerWidget* manager = app()->profileManagerWidget();
        QVERIFY(manager->isVisible());
        QCOMPARE(manager->size(), QSize(405, 490));
        // With this attribute close() also deletes the manager, but through a posted event, which
        // is why the deferred deletions are flushed before the pointer is checked.
        QVERIFY(manager->testAttribute(Qt::WA_DeleteOnClose));
        manager->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app()->profileManagerWidget());
        // A QSettings without arguments uses the organisation and application names checked in
        // identityIsSetAtStart(), so this shows that settings were written to that store.
        QVERIFY(QSettings().childGroups().contains(QStringLiteral("common")));
    }

    void actionsShortcutsAndRoles()
    {
        auto* actions = app()->globalActions();
        QCOMPARE(actions->exitAction()->text(), QStringLiteral("Exit"));
        // The explicit role lets macOS put the action in the application menu without going by its
        // text, which changes with the language.
        QCOMPARE(actions->exitAction()->menuRole(), QAction::QuitRole);
        QCOMPARE(actions->profileManagerAction()->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(actions->profileManagerAction()->text(), QStringLiteral("Profile Manager"));
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("url");
        const int en = Tr::English;
        QTest::newRow("manual") << "onlineUserManualAction" << en
                                << "https://www.quillmere.example/manual/index.html";
        QTest::newRow("faq") << "faqAction" << en << "https://www.quillmere.example/home/faq.html";
        QTest::newRow("shortcuts")
            << "faqShortcutsAction" << en << "https://www.quillmere.example/manual/shortcuts.htm";
        // German gets the same address as English; of the languages tried here, only Chinese leads
        // to a page of its own.
        QTest::newRow("shortcuts in German")
            << "faqShortcutsAction" << int(Tr::German)
            << "https://www.quillmere.example/manual/shortcuts.htm";
        QTest::newRow("shortcuts in Chinese")
            << "faqShortcutsAction" << int(Tr::Chinese)
            << "https://cn.quillmere.example/manual/shortcuts-cn.htm";
        QTest::newRow("home page") << "homePageAction" << en << "https://www.quillmere.example/";
        QTest::newRow("prices") << "pricesAction" << en
                                << "https://www.quillmere.example/prices/index.html";
    }
    void webPages()
    {
        QFETCH(QString, action);
        QFETCH(int, language);
        QFETCH(QString, url);
        CommonConfig common = CommonConfig::getFrom(Config::instance());
        const Tr::LanguageId before = common.m_displayLanguage;
        // Only the stored setting changes, and the action is triggered before any event pass, so
        // the address has to follow the stored language and not the one the interface is running
        // in.
        common.m_displayLanguage = Tr::LanguageId(language);
        common.saveTo(Config::instance());
        QList<QUrl> opened;
        LinkOpener::setBackend([&opened](const QUrl& u) {
            opened.append(u);
            return true;
        });
        // Data rows name the action as text, and this table turns the name into a getter. A name
        // that is not listed gives a null member pointer, which must not be called, so a new row
        // with a new action needs an entry here.
        const QHash<QString, QAction* (GlobalActions::*)()> getters = {
            {QStringLiteral("onlineUserManualAction"), &GlobalActions::onlineUserManualAction},
            {QStringLiteral("faqAction"), &GlobalActions::faqAction},
            {QStringLiteral("faqShortcutsAction"), &GlobalActions::faqShortcutsAction},
            {QStringLiteral("homePageAction"), &GlobalActions::homePageAction},
            {QStringLiteral("pricesAction"), &GlobalActions::pricesAction},
        };
        GlobalActions* actions = app()->globalActions();
        (actions->*getters.value(action))()->trigger();
        // Put back before the comparison, because a failed QCOMPARE leaves the function at once
        // and the changed language would reach the following tests.
        common.m_displayLanguage = before;
        common.saveTo(Config::instance());
        // The change is announced on the next pass; no window is there to ask over.
        QCoreApplication::processEvents();
        QCOMPARE(opened, QList<QUrl>{QUrl(url)});
    }

    void languageMenuChecksOnlyTheCurrent()
    {
        QWidget parent;
        QMenu* menu = app()->globalActions()->createLanguageMenu(&parent);
        QStringList names;
        QStringList checkable;
        // The current language is the only entry that is checkable at all; the others have to be
        // plain entries and not just unchecked ones. With English running, names holds all five
        // codes in alphabetical order and checkable holds only "en".
        for (QAction* action : menu->actions()) {
            names << Tr::toLanguageCode(Tr::LanguageId(action->property("LanguageId").toInt()));
            if (action->isCheckable() && action->isChecked())
                checkable << names.last();
            else
                QVERIFY(!action->isCheckable() && !action->isChecked());
        }
        QCOMPARE(names, QStringList({"de", "en", "fr", "ru", "zh"}));
        QCOMPARE(checkable, QStringList{Tr::toLanguageCode(Tr::currentLanguageId())});
    }

    void onlyTheWakeUpMessageShowsTheBox_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wake_up!") << QByteArray("wake_up!") << true;
        // One byte more than the real message, which shows that the whole text is compared and not
        // just its beginning.
        QTest::newRow("wake_up! and a byte") << QByteArray("wake_up!x") << false;
        QTest::newRow("another text") << QByteArray("hello") << false;
    }
    void onlyTheWakeUpMessageShowsTheBox()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, shown);
        const QList<QPointer<MainWindow>> windows = openWindows(1);
        windows.first()->showMinimized();
        QStringList seen;
        // Queued before the message is handed over: a modal box holds that call until it is
        // answered, so the timer has to fire inside the box's loop. When no box comes, it fires in
        // processEvents() below, finds no modal widget and leaves seen empty.
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle();
                box->reject();
            }
        });
        // Called by name through the meta object, so the method must stay invokable under this
        // name with a QByteArray. The result is not checked; after a rename, the wake_up! row
        // would fail for want of a box.
        QMetaObject::invokeMethod(app(), "handleSecondaryAppMsg", Q_ARG(QByteArray, message));
        QCoreApplication::processEvents();
        QCOMPARE(seen, shown ? QStringList{QStringLiteral("Quillmere Console Already Running")}
                             : QStringList());
        // The right message also brings the minimised window back, even though the box is then
        // rejected. Other messages leave it minimised.
        QCOMPARE(windows.first()->isMinimized(), !shown);
    }

    void noPromptWithoutAChangeOrAWindow_data()
    {
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<int>("language");
        QTest::newRow("same language") << true << int(Tr::English);
        QTest::newRow("no active window") << false << int(Tr::German);
    }
    void noPromptWithoutAChangeOrAWindow()
    {
        QFETCH(bool, withWindow);
        QFETCH(int, language);
        // Delivers what an earlier test may have left queued, so that only the change made below
        // could raise a prompt.
        QCoreApplication::processEvents();
        if (withWindow) {
            QPointer<MainWindow> window = openWindows(1).first();
            QApplication::setActiveWindow(window);
            QTRY_COMPARE(QApplication::activeWindow(), window.data());
        } else {
            QApplication::setActiveWindow(nullptr);
            QVERIFY(!QApplication::activeWindow());
        }
        CommonConfig common = CommonConfig::getFrom(Config::instance());
        common.m_displayLanguage = Tr::LanguageId(language);
        common.saveTo(Config::instance());
        QCoreApplication::processEvents();
        // Only noted here and checked at the end: English is stored again first, so that a failure
        // does not leave German behind for the next test.
        const bool prompted = findWidget<RestartForNewDisplayLanguageDialog>() != nullptr;
        common.m_displayLanguage = Tr::English;
        common.saveTo(Config::instance());
        QCoreApplication::processEvents();
        QVERIFY(!prompted);
        QCOMPARE(Tr::currentLanguageId(), Tr::English);
    }

    void restartLaterOnlyClosesThePrompt()
    {
        QCoreApplication::processEvents();
        const QList<QPointer<MainWindow>> windows = openWindows(1);
        QApplication::setActiveWindow(windows.first());
        QTRY_COMPARE(QApplication::activeWindow(), windows.first().data());
        storeDisplayLanguage(Tr::Russian);
        RestartForNewDisplayLanguageDialog* prompt = nullptr;
        // The assignment is part of the condition and is repeated on each try, so prompt is set as
        // soon as the widget exists.
        QTRY_VERIFY((prompt = findWidget<RestartForNewDisplayLanguageDialog>()));
        QCOMPARE(prompt->restartLaterButton()->text(), QStringLiteral("No, restart later"));
        prompt->restartLaterButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!findWidget<RestartForNewDisplayLanguageDialog>() ||
                    !findWidget<RestartForNewDisplayLanguageDialog>()->isVisible());
        // The window is still the same object, so the refusal rebuilt nothing.
        QVERIFY(windows.first());
        QCOMPARE(Tr::currentLanguageId(), Tr::English);
        // Stored and running language agree again, so this change raises no new prompt, as in the
        // "same language" row above.
        storeDisplayLanguage(Tr::English);
        QCoreApplication::processEvents();
    }

    // The options dialog open before the switch speaks the old language;
    // "Yes" ends it, and the next one is built in the new language.
    void nextOptionsDialogSpeaksTheNewLanguage()
    {
        QCoreApplication::processEvents();
        const QList<QPointer<MainWindow>> windows = openWindows(1);
        Profile* profile = Config::instance()->findProfile(QStringLiteral("application-0"));
        QPointer<OptionsDialog> before = OptionsDialog::instance();
        before->popup(profile);
        QCOMPARE(tabTitles(before->optionsWidget()).first(), QStringLiteral("General"));
        // The dialog that just popped up may have taken the activation, while the prompt is asked
        // over the active main window, so that window is activated again.
        QApplication::setActiveWindow(windows.first());
        QTRY_COMPARE(QApplication::activeWindow(), windows.first().data());

        storeDisplayLanguage(Tr::German);
        RestartForNewDisplayLanguageDialog* prompt = nullptr;
        QTRY_VERIFY((prompt = findWidget<RestartForNewDisplayLanguageDialog>()));
        prompt->restartNowButton()->click();
        // The dialog has to be destroyed and not just closed, because OptionsDialog::instance()
        // could otherwise hand out the same one with its English tabs.
        QTRY_VERIFY(before.isNull());
        // The prompt goes with the windows the rebuild replaces.
        QTRY_VERIFY(allGone(windows));
        OptionsDialog* after = OptionsDialog::instance();
        after->popup(profile);
        const QStringList titles = tabTitles(after->optionsWidget());
        QCOMPARE(titles.size(), 15);
        QCOMPARE(titles.at(0), QStringLiteral("Allgemein"));
        QCOMPARE(titles.at(3), QStringLiteral("Anmeldung"));
        QCOMPARE(titles.at(4), QStringLiteral("Proxyeinstellungen"));
        QCOMPARE(titles.at(14), QStringLiteral("Diagnose"));

        // Deleted by hand, so that a later call of instance() does not return this German dialog.
        delete after;
        // Back in English with no window to ask over: no prompt is left behind.
        QApplication::setActiveWindow(nullptr);
        storeDisplayLanguage(Tr::English);
        QCoreApplication::processEvents();
        QVERIFY(!findWidget<RestartForNewDisplayLanguageDialog>());
        // Storing a language does not change the running one, so it is set directly. The global
        // actions outlive the windows and keep their translated texts until they are retranslated.
        Tr::setCurrentLanguageId(Tr::English);
        app()->globalActions()->retranslate();
    }

    void newLanguageAsksOverTheActiveWindowAndRebuilds()
    {
        QCoreApplication::processEvents();
        const QList<QPointer<MainWindow>> windows = openWindows(2);
        // The last window and not the first, so that a prompt simply placed over the first window
        // in the list would be noticed.
        QPointer<MainWindow> active = windows.last();
        QApplication::setActiveWindow(active);
        QTRY_COMPARE(QApplication::activeWindow(), active.data());
        QWidget menuParent;
        QMenu* menu = app()->globalActions()->createLanguageMenu(&menuParent);
        QAction* french = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->property("LanguageId").toInt() == Tr::French)
                french = action;
        }
        QVERIFY(french);
        french->trigger();
        // The check mark moves at once, although the running language is still English until the
        // prompt is answered, as checked below: the menu follows the stored choice.
        QTRY_VERIFY(french->isCheckable() && french->isChecked());
        RestartForNewDisplayLanguageDialog* prompt = nullptr;
        QTRY_VERIFY((prompt = findWidget<RestartForNewDisplayLanguageDialog>()));
        // window() returns the top-level widget that a child sits in, so the prompt has to lie
        // inside the active window and not be a window of its own.
        QCOMPARE(prompt->window(), active.data());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Application restart required"));
        QVERIFY(prompt->html().contains(
            QStringLiteral("Language settings will be applied after Quillmere Console restart")));
        QCOMPARE(prompt->restartNowButton()->text(), QStringLiteral("Yes, restart now "));
        // The prompt takes the focus once its window is active, which a loaded machine delays.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), prompt->restartNowButton(),
                                  generousWaitMs);
        QCOMPARE(Tr::currentLanguageId(), Tr::English);

        prompt->restartNowButton()->click();
        // The language changes within the click itself, whereas the old windows need further event
        // passes to go.
        QCOMPARE(Tr::currentLanguageId(), Tr::French);
        QTRY_VERIFY(allGone(windows));
        // The old pointers are null and the registry again holds two windows, so each old window
        // was replaced and not just closed.
        QCOMPARE(app()->mainWindowRegistry()->mainWindows().size(), 2);
        QCOMPARE(app()->globalActions()->exitAction()->text(), QStringLiteral("Quitter"));

        // Both are set before the next event pass. When the change is announced, stored and
        // running language already agree, so the rebuilt windows are not asked over.
        storeDisplayLanguage(Tr::English);
        Tr::setCurrentLanguageId(Tr::English);
        app()->globalActions()->retranslate();
    }
};

// QTEST_MAIN would create a plain QApplication, while app() relies on an Application.
int main(int argc, char** argv)
{
    return runApplicationTest<ApplicationTest>(argc, argv);
}
#include "tst_application.moc"
