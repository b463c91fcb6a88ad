/*
 * Tests the options dialog as a whole: the one shared OptionsDialog and its deferred deletion, the
 * fifteen pages of its widget, and when an edit reaches the store. The helpers find pages through
 * the tab bar and edit them with clicks and keys, and the tests compare what the pages show with
 * what is stored. All tests share one config store, and the three sections they write are put back
 * to defaults before each. Deletions and notices of changes are queued, so a test has to run the
 * events before it checks their effect.
 */
#include "general_config.h"
#include "impl/general_options_page.h"
#include "impl/login_options_page.h"
#include "impl/network_proxy_options_page.h"
#include "login_config.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "network_proxy_config.h"
#include "operator_console_options_widget.h"
#include "options_dialog.h"
#include "options_page_fixture.h"
#include "options_widget/impl/options_page_tab.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "profile.h"
#include "unsaved_changes_question.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using options_dialog_impl::GeneralOptionsPage;
using options_dialog_impl::LoginOptionsPage;
using options_dialog_impl::NetworkProxyOptionsPage;
using options_dialog_impl::OperatorConsoleOptionsWidget;

namespace {

// Goes through the tab bar, so the order is the one a user sees. The pages still belong to the
// widget, and the list is good only as long as the widget lives.
QList<OptionsPage*> pagesInTabOrder(OptionsWidget* widget)
{
    QList<OptionsPage*> pages;
    const auto tabs = widget->impl()->tabBarScrollArea()->tabBar()->tabs();
    for (options_widget_impl::OptionsPageTab* tab : tabs)
        pages.append(tab->optionsPage());
    return pages;
}

// Gives the first page of that type in tab order, or null if there is none. editOptionsPage() uses
// the result unchecked, so a widget passed to it must have the page.
template <typename Page>
Page* pageOfType(OptionsWidget* widget)
{
    for (OptionsPage* page : pagesInTabOrder(widget)) {
        if (auto* found = dynamic_cast<Page*>(page))
            return found;
    }
    return nullptr;
}

// The proxy choice the page shows, as NetworkProxySettingsSource counts.
int shownProxyChoice(NetworkProxyOptionsPage* page)
{
    // The list follows the stored numbers, 0 system, 1 direct and 2 custom, so a position in it
    // can be compared with m_accessType.
    const QList<MCheckBox*> radios{page->systemRadioButton(), page->directRadioButton(),
                                   page->customRadioButton()};
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked())
            return i;
    }
    // No button is checked.
    return -1;
}

// Clicks the first proxy choice the page does not show; returns it.
int clickAnotherProxyChoice(NetworkProxyOptionsPage* page)
{
    const QList<MCheckBox*> radios{page->systemRadioButton(), page->directRadioButton(),
                                   page->customRadioButton()};
    // With choice 0 shown this gives 1; with 1, 2 or none shown it gives 0. The custom choice is
    // therefore never clicked, and its server fields are not needed.
    const int choice = shownProxyChoice(page) == 0 ? 1 : 0;
    QTest::mouseClick(radios.at(choice), Qt::LeftButton);
    return choice;
}

// An edit a user makes on the page of that section.
void editOptionsPage(OptionsWidget* widget, const QString& configSectionClassName)
{
    // Knows two sections by name; any other name ends in the last branch and edits the General
    // page. The typed "acme" is added to the text already in the field, which is why tests expect
    // the old account followed by "acme".
    if (configSectionClassName == QLatin1String("LoginConfig")) {
        QTest::keyClicks(pageOfType<LoginOptionsPage>(widget)->accountNameEdit(),
                         QStringLiteral("acme"));
    } else if (configSectionClassName == QLatin1String("NetworkProxyConfig")) {
        clickAnotherProxyChoice(pageOfType<NetworkProxyOptionsPage>(widget));
    } else {
        QTest::mouseClick(pageOfType<GeneralOptionsPage>(widget)->autologinCheckBox(),
                          Qt::LeftButton);
    }
    // Lets a save that the edit queued take place, since callers compare the stored settings right
    // afterwards.
    QCoreApplication::processEvents();
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_store = std::make_unique<OptionsPageTestConfig>("options_dialog"); }

    // What a test saved stays out of the next one and out of the pictures.
    void init()
    {
        // Login and General settings belong to a profile, while the proxy settings are saved in
        // the config that all profiles share.
        LoginConfig().saveTo(m_store->profile);
        GeneralConfig().saveTo(m_store->profile);
        NetworkProxyConfig().saveTo(m_store->config.get());
        // Delivers the notices of these saves before a test builds its pages.
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        // instance() makes a dialog if there is none, so there is always one to delete. It goes
        // before the store, because its options widget works on a profile of that store.
        delete OptionsDialog::instance();
        m_store.reset();
    }

    void instanceIsOneHiddenDialog()
    {
        OptionsDialog* first = OptionsDialog::instance();
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        // With no parent nothing else deletes the dialog, which is why tests that want a new one
        // delete it themselves.
        QVERIFY(!first->parent());
        QCOMPARE(first->size(), QSize(640, 480));
        QCOMPARE(OptionsDialog::instance(), first);
    }

    void deleteInstanceBuildsAFreshDialogAfterTheLoop()
    {
        // The QPointer tells when the dialog is gone. Comparing addresses would not do, as a new
        // dialog may be given the old one's address.
        QPointer<OptionsDialog> old = OptionsDialog::instance();
        OptionsDialog::deleteInstance();
        // Deferred: the same dialog is still there until the loop runs.
        QCOMPARE(OptionsDialog::instance(), old.data());
        // Plain processEvents() does not deliver deferred deletions, so they are sent by their
        // type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        OptionsDialog* fresh = OptionsDialog::instance();
        QVERIFY(fresh);
        QCOMPARE(fresh->size(), QSize(640, 480));
        QVERIFY(!fresh->isVisible());
    }

    // With no dialog alive, deleteInstance() makes one and schedules that for deletion, so the
    // instance() that follows returns an object which is about to go.
    void deleteInstanceWithNoneAliveOnlySchedulesANewOne()
    {
        // Makes sure none is left, whatever the tests before did.
        delete OptionsDialog::instance();
        OptionsDialog::deleteInstance();
        QPointer<OptionsDialog> scheduled = OptionsDialog::instance();
        QVERIFY(!scheduled->isVisible());
        // The options widget comes with popup(), which was not called here.
        QVERIFY(!scheduled->optionsWidget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(scheduled.isNull());
    }

    void fifteenPagesInTheirOrder()
    {
        // Created without a parent, so the test has to own the widget.
        std::unique_ptr<OptionsWidget> widget(
            OperatorConsoleOptionsWidget::create(m_store->profile, nullptr));
        const QList<OptionsPage*> pages = pagesInTabOrder(widget.get());
        // Pages of other modules are filed under their own modules' sections.
        const QMap<int, QString> sections = {
            {0, "GeneralConfig"},         {2, "ViewConfig"},
            {3, "LoginConfig"},           {4, "NetworkProxyConfig"},
            {6, "TextMessagePaneConfig"}, {7, "TextMessageEditorConfig"},
            {9, "RoomTabPaneConfig"},     {13, "RegionalConfig"},
            {14, "DiagnosticsConfig"}};
        // All fifteen titles in tab order. The map above covers nine positions; the sections at 1,
        // 5, 8, 10, 11 and 12 are checked only for being different from the others.
        const QStringList titles = {"General",        "Palette",       "View",         "Login",
                                    "Proxy Settings", "Notifications", "Message Pane", "Input Area",
                                    "Spelling",       "Chat Rooms",    "Operators",    "Visitors",
                                    "Geo-Location",   "Regional",      "Diagnostics"};
        // Checked before the lists are read by position, as the map asks for positions up to 14.
        QCOMPARE(pages.size(), 15);
        QStringList gotSections;
        QStringList gotTitles;
        for (OptionsPage* page : pages) {
            gotSections.append(page->configSectionClassName());
            gotTitles.append(page->title());
            QVERIFY2(!page->icon().isNull(), qPrintable(page->title()));
            QCOMPARE(page->parentWidget() != nullptr, true);
        }
        QCOMPARE(gotTitles, titles);
        for (auto it = sections.cbegin(); it != sections.cend(); ++it)
            QCOMPARE(gotSections.at(it.key()), it.value());
        // A set drops duplicates, so 15 entries mean that no two pages share a section.
        // showOptionsPage() picks a page by this name, and a shared one would be ambiguous.
        QCOMPARE(QSet<QString>(gotSections.cbegin(), gotSections.cend()).size(), 15);
    }

    // Pages of other modules choose their own mode; those built here wait
    // only where they edit the login or the proxy.
    void loginAndProxyWaitForOkOrApply()
    {
        std::unique_ptr<OptionsWidget> widget(
            OperatorConsoleOptionsWidget::create(m_store->profile, nullptr));
        const QStringList deferred = {"LoginConfig", "NetworkProxyConfig"};
        const QStringList atOnce = {"GeneralConfig",         "ViewConfig",
                                    "TextMessagePaneConfig", "TextMessageEditorConfig",
                                    "RoomTabPaneConfig",     "RegionalConfig",
                                    "DiagnosticsConfig"};
        // The loop passes over names in neither list, so a renamed section would go unnoticed; the
        // count must reach 2 + 7 = 9.
        int checked = 0;
        for (OptionsPage* page : pagesInTabOrder(widget.get())) {
            const QString name = page->configSectionClassName();
            if (deferred.contains(name)) {
                QVERIFY2(page->saveMode() == OptionsPage::DeferredSaveMode, qPrintable(name));
                ++checked;
            } else if (atOnce.contains(name)) {
                // Rules out the deferred mode alone and accepts any other mode.
                QVERIFY2(page->saveMode() != OptionsPage::DeferredSaveMode, qPrintable(name));
                ++checked;
            }
        }
        QCOMPARE(checked, deferred.size() + atOnce.size());
    }

    // Login and Proxy Settings wait in both layouts; a page of the
    // framework's default mode saves at once only in the compact one.
    void whenChangesAreSaved_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("savedAtOnce");
        // One width on each side of 480, below which the compact layout is expected. Three
        // sections at two widths make six rows.
        for (const int width : {900, 400}) {
            const char* layout = width < 480 ? "compact" : "wide";
            QTest::addRow("Login, %s", layout) << "LoginConfig" << width << false;
            QTest::addRow("Proxy Settings, %s", layout) << "NetworkProxyConfig" << width << false;
            // The only section here whose answer depends on the width: false at 900, true at 400.
            QTest::addRow("General, %s", layout) << "GeneralConfig" << width << (width < 480);
        }
    }
    void whenChangesAreSaved()
    {
        QFETCH(QString, section);
        QFETCH(int, width);
        QFETCH(bool, savedAtOnce);
        std::unique_ptr<OptionsWidget> widget(
            OperatorConsoleOptionsWidget::create(m_store->profile, nullptr));
        widget->resize(width, 600);
        widget->show();
        QCoreApplication::processEvents();
        // Confirms that the width gave the layout the row is about, so that a moved limit fails
        // here and not in a later check.
        QCOMPARE(widget->impl()->carouselWidget() != nullptr, width < 480);
        widget->showOptionsPage(section);
        QCoreApplication::processEvents();
        OptionsPage* page = widget->impl()->tabBarScrollArea()->tabBar()->currentOptionsPage();
        QCOMPARE(page->configSectionClassName(), section);

        // A snapshot of the settings as a whole, so a save shows up whichever key it writes.
        const QMap<QString, QString> before = storedSettings();
        editOptionsPage(widget.get(), section);
        // Works both ways: where nothing may be saved yet, the settings have to be equal to the
        // snapshot.
        QCOMPARE(storedSettings() != before, savedAtOnce);
        QCOMPARE(page->hasUnsavedChanges(), !savedAtOnce);
        // Nothing is left waiting, so there is nothing for the Apply button to store.
        if (savedAtOnce)
            return;
        widget->impl()->applyButton()->click();
        QVERIFY(storedSettings() != before);
        QVERIFY(!page->hasUnsavedChanges());
    }

    // Asked for another profile, the dialog closes the shown one's options
    // first: at once when nothing waits, else after the question's answer.
    void popupForAnotherProfile_data()
    {
        QTest::addColumn<bool>("edited");
        // Empty: the question is dismissed, its Cancel.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("showsSecond");
        QTest::newRow("nothing waits") << false << QString() << true;
        QTest::newRow("Don't Save") << true << QStringLiteral("Don't Save") << true;
        QTest::newRow("Cancel") << true << QString() << false;
    }
    void popupForAnotherProfile()
    {
        // Opens the dialog for one profile, may edit its Login page, then asks for a second
        // profile. Without an edit the switch needs no question; with one, the dialog keeps the
        // first widget until the question is answered.
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, showsSecond);
        Profile* first = m_store->profile;
        Profile* second = m_store->config->getOrCreateProfile(QStringLiteral("second"));
        // Compared again at the end, because none of the three rows may store the typed account.
        const QString storedAccount = LoginConfig::getFrom(first).m_szCompanyLogin;
        OptionsDialog* dialog = OptionsDialog::instance();
        dialog->popup(first, QStringLiteral("LoginConfig"));
        QCoreApplication::processEvents();
        // A QPointer, so the test can see later whether the first widget was deleted or kept.
        QPointer<OptionsWidget> firstWidget = dialog->optionsWidget();
        if (edited)
            editOptionsPage(firstWidget, QStringLiteral("LoginConfig"));

        dialog->popup(second, QStringLiteral("NetworkProxyConfig"));
        options_widget_impl::UnsavedChangesBox* box = unsavedChangesBoxIn(dialog);
        // The question must appear when there is an edit and must not appear without one.
        QCOMPARE(box != nullptr, edited);
        if (box) {
            QCOMPARE(box->window(), dialog);
            QVERIFY(box->isVisible());
            // While the question is open the dialog still holds the first profile's widget.
            QCOMPARE(dialog->optionsWidget(), firstWidget.data());
            if (answer.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QVERIFY(answerUnsavedChangesBox(box, answer));
        }
        // The first widget is not gone until its deferred deletion has run, and the check for null
        // below needs that.
        finishDeferredDeletes();
        QCoreApplication::processEvents();

        OptionsWidget* shown = dialog->optionsWidget();
        QVERIFY(dialog->isVisible());
        QVERIFY(shown);
        QCOMPARE(pagesInTabOrder(shown).size(), 15);
        QCOMPARE(LoginConfig::getFrom(first).m_szCompanyLogin, storedAccount);
        if (showsSecond) {
            QVERIFY(!firstWidget);
            QCOMPARE(shown->profile(), second);
            QCOMPARE(shown->impl()->tabBarScrollArea()->tabBar()->currentOptionsPage()->title(),
                     QStringLiteral("Proxy Settings"));
            QVERIFY(dialog->windowTitle().contains(QStringLiteral(" - second - ")));
        } else {
            QCOMPARE(shown, firstWidget.data());
            QCOMPARE(shown->profile(), first);
            LoginOptionsPage* login = pageOfType<LoginOptionsPage>(shown);
            // After Cancel the edit is still in the field and still waits to be saved.
            QCOMPARE(login->accountNameEdit()->text(), storedAccount + QStringLiteral("acme"));
            QVERIFY(login->hasUnsavedChanges());
        }
        // The dialog goes before the second profile, which its widget may be showing. The last
        // line finishes the deletions this leaves queued, so nothing of this test reaches the
        // next.
        delete dialog;
        m_store->config->deleteProfile(QStringLiteral("second"));
        finishDeferredDeletes();
    }

    // The profile manager's dialog beside a main window's docked copy of the
    // same profile: each keeps its own edits; what one saves of the
    // program-wide settings reaches the other's pages that wait for nothing.
    void dockedCopyAndDialogEditIndependently()
    {
        Profile* profile = m_store->profile;
        OptionsDialog* dialog = OptionsDialog::instance();
        dialog->popup(profile, QStringLiteral("NetworkProxyConfig"));
        // Owns the docked widget through its layout and deletes it when the test returns.
        QWidget mainWindow;
        auto* layout = new QVBoxLayout(&mainWindow);
        OptionsWidget* docked = OperatorConsoleOptionsWidget::create(profile, &mainWindow);
        layout->addWidget(docked);
        mainWindow.resize(900, 700);
        mainWindow.show();
        docked->showOptionsPage(QStringLiteral("NetworkProxyConfig"));
        QCoreApplication::processEvents();
        OptionsWidget* inDialog = dialog->optionsWidget();
        QVERIFY(inDialog);
        LoginOptionsPage* dialogLogin = pageOfType<LoginOptionsPage>(inDialog);
        LoginOptionsPage* dockedLogin = pageOfType<LoginOptionsPage>(docked);
        NetworkProxyOptionsPage* dialogProxy = pageOfType<NetworkProxyOptionsPage>(inDialog);
        NetworkProxyOptionsPage* dockedProxy = pageOfType<NetworkProxyOptionsPage>(docked);
        const QString account = dockedLogin->accountNameEdit()->text();
        const int storedChoice = shownProxyChoice(dialogProxy);
        // Both widgets must start from the same choice, or the later comparisons would say nothing
        // about what one passes to the other.
        QCOMPARE(shownProxyChoice(dockedProxy), storedChoice);

        // One edit in each widget, on different pages: the account in the dialog and the proxy in
        // the docked copy. The two checks that follow make sure neither shows in the other.
        editOptionsPage(inDialog, QStringLiteral("LoginConfig"));
        const int dockedChoice = clickAnotherProxyChoice(dockedProxy);
        QCoreApplication::processEvents();
        QCOMPARE(dockedLogin->accountNameEdit()->text(), account);
        QCOMPARE(shownProxyChoice(dialogProxy), storedChoice);

        docked->impl()->applyButton()->click();
        QCOMPARE(int(NetworkProxyConfig::getFrom(m_store->config.get()).m_accessType),
                 dockedChoice);
        // The change is announced on the next pass of the event loop.
        QCoreApplication::processEvents();
        // The dialog's proxy page has no edit of its own, so it takes over the saved choice, and
        // that must not count as an unsaved change. Its Login page keeps the waiting edit.
        QCOMPARE(shownProxyChoice(dialogProxy), dockedChoice);
        QVERIFY(!dialogProxy->hasUnsavedChanges());
        QCOMPARE(dialogLogin->accountNameEdit()->text(), account + QStringLiteral("acme"));
        QVERIFY(dialogLogin->hasUnsavedChanges());

        // Now the other way round. The dialog's page shows dockedChoice, so the click gives a
        // different one: 1 if that was 0, otherwise 0.
        const int dialogChoice = clickAnotherProxyChoice(dialogProxy);
        QVERIFY(dialogChoice != dockedChoice);
        // Apply stores each page that waits, so the account typed much earlier is saved together
        // with the proxy choice.
        inDialog->impl()->applyButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(shownProxyChoice(dockedProxy), dialogChoice);
        QVERIFY(!dockedProxy->hasUnsavedChanges());
        QCOMPARE(LoginConfig::getFrom(profile).m_szCompanyLogin, account + QStringLiteral("acme"));
        delete dialog;
        finishDeferredDeletes();
    }

    // popup() must show the dialog at once and open it on the page of the section named in the
    // call, here the fifth tab, without a pass of the event loop.
    void popupShowsTheDialogWithItsWidget()
    {
        OptionsDialog* dialog = OptionsDialog::instance();
        dialog->popup(m_store->profile, QStringLiteral("NetworkProxyConfig"));
        QVERIFY(dialog->isVisible());
        auto* widget = qobject_cast<OptionsWidget*>(dialog->optionsWidget());
        QVERIFY(widget);
        QCOMPARE(widget->profile(), m_store->profile);
        QCOMPARE(pagesInTabOrder(widget).size(), 15);
        QCOMPARE(widget->impl()->tabBarScrollArea()->tabBar()->currentOptionsPage()->title(),
                 QStringLiteral("Proxy Settings"));
        // Hidden and not deleted; the one instance stays for later tests and goes in
        // cleanupTestCase().
        dialog->hide();
    }

    // At the dialog's first size every tab shows its whole title.
    void wholeTabTitlesAtTheDialogSize()
    {
        QWidget panel;
        OptionsWidget* widget = showAtDialogSize(&panel);
        const auto tabs = widget->impl()->tabBarScrollArea()->tabBar()->tabs();
        QCOMPARE(tabs.size(), 15);
        for (options_widget_impl::OptionsPageTab* tab : tabs) {
            // A label narrower than its size hint would cut its text. The widths are final here,
            // since showAtDialogSize() has run the events.
            const MLabel* title = tab->titleLabel();
            QVERIFY2(title->width() >= title->sizeHint().width(), qPrintable(title->text()));
        }
    }

    // Every page of the widget at the dialog's size; light beside dark, ratio 1
    // above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("options_dialog.png"), [this] {
                return lightAndDarkSheet(
                    [this](MPalette* palette) { return contactSheet(palette); });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // The options widget filling the panel at the dialog's first size, shown.
    OptionsWidget* showAtDialogSize(QWidget* panel)
    {
        // Without margins the widget gets the full 640 by 480. The panel becomes its parent, so
        // the returned pointer is good only while the caller's panel lives.
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        OptionsWidget* widget = OperatorConsoleOptionsWidget::create(m_store->profile, panel);
        layout->addWidget(widget);
        panel->resize(640, 480);
        panel->show();
        QCoreApplication::processEvents();
        return widget;
    }

    // Photographs the panel once for each page and joins the shots into rows of five, one row
    // below the other. Palette, widget and watcher hang on a local panel, so each call starts
    // afresh and leaves nothing behind.
    QImage contactSheet(MPalette* palette)
    {
        QWidget panel;
        // A child of the panel, set up before the options widget is built inside it.
        new MPaletteWatcher(palette, &panel);
        // Has the panel paint its own background, so that it is part of the grabbed picture.
        panel.setAutoFillBackground(true);
        OptionsWidget* widget = showAtDialogSize(&panel);
        QImage sheet;
        QImage row;
        int inRow = 0;
        for (OptionsPage* page : pagesInTabOrder(widget)) {
            widget->showOptionsPage(page->configSectionClassName());
            QCoreApplication::processEvents();
            // Half size keeps the sheet of fifteen within the image reader's limit.
            const QImage full = inDevicePixels(panel.grab().toImage());
            const QImage shot =
                full.scaled(full.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // A null image marks an empty row, which the first shot then starts; the sheet begins
            // in the same way with its first row.
            row = row.isNull() ? shot : sideBySide(row, shot);
            // Only full rows are added to the sheet. Fifteen pages make three; if the number of
            // pages stops being a multiple of five, the last row has to be added after the loop.
            if (++inRow == 5) {
                sheet = sheet.isNull() ? row : oneAboveTheOther(sheet, row);
                row = QImage();
                inRow = 0;
            }
        }
        return sheet;
    }

    // Owns the config and the profile that the widgets work on, so it has to outlive them all.
    std::unique_ptr<OptionsPageTestConfig> m_store;
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
