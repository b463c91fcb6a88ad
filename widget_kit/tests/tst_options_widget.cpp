/*
 * Drives the whole options dialog with fake pages that count their loads and saves. From 480 px on
 * there is no carousel and changes wait for Apply, OK or Enter; below that a carousel shows the
 * tab list or one page, and a page of the default mode saves at once. Closing the window, or
 * sliding back from a changed deferred page, opens a question box whose answer finishes the
 * refused step. A closed dialog is deleted later, so tests read the pages first and then call
 * finishDeferredDeletes(). One ApplicationConfig serves all tests.
 */
#include "generous_wait.h"
#include "options_widget_fakes.h"

#include "carousel/carousel_widget.h"
#include "maction/m_action.h"
#include "mbutton/m_button.h"
#include "mlabel/m_label.h"
#include "mmenu/impl/m_menu_text_widget.h"
#include "options_widget/impl/options_page_stacked_widget.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/impl/unsaved_changes_box.h"
#include "options_widget/options_widget.h"

#include "application_config.h"
#include "profile.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace options_widget_impl;

namespace {

const QString appName = QStringLiteral("Console");

// Three pages: "Page" and "Third" of the default mode, "Deferred" waiting
// for Apply.
struct Fixture
{
    explicit Fixture(Profile* profile, int width)
        : widget(new OptionsWidget(profile))
    {
        // The order in which the pages are added matters: Page is shown when nothing is stored,
        // and the question box lists Page before Third.
        page = new FakeOptionsPage(widget, QStringLiteral("Page"), OptionsPage::DefaultSaveMode);
        deferred =
            new FakeOptionsPage(widget, QStringLiteral("Deferred"), OptionsPage::DeferredSaveMode);
        third = new FakeOptionsPage(widget, QStringLiteral("Third"), OptionsPage::DefaultSaveMode);
        widget->addOptionsPage(page);
        widget->addOptionsPage(deferred);
        widget->addOptionsPage(third);
        // Sized before it is shown, so that the dialog first appears in the layout the test asks
        // for.
        widget->resize(width, 400);
        widget->show();
        // The zero-delay recall and first load.
        QCoreApplication::processEvents();
    }
    // Tests that close the dialog have already had it deleted. The QPointer is null by then, and
    // deleting null does nothing.
    ~Fixture() { delete widget; }

    OptionsWidgetImpl* impl() const { return widget->impl(); }

    // Turns null by itself when the dialog is deleted, which is how the tests see that it closed.
    // The page pointers below do not, so they must not be used after that.
    QPointer<OptionsWidget> widget;
    FakeOptionsPage* page;
    FakeOptionsPage* deferred;
    FakeOptionsPage* third;
};

QString boxText(UnsavedChangesBox* box)
{
    auto* text = box->findChild<mmenu_impl::MMenuTextWidget*>();
    // Without a text widget the result is an empty string, so a comparison fails instead of the
    // test crashing.
    return text ? text->label()->text() : QString();
}

QStringList boxLabels(UnsavedChangesBox* box)
{
    QStringList texts;
    for (const MLabel* label : box->findChildren<MLabel*>())
        texts.append(label->text());
    return texts;
}

void edit(FakeOptionsPage* page, const QString& text)
{
    // Changes only what the control shows; the page's stored value stays as it was until a save.
    // Callers pass something other than the loaded "initial", so that the text really changes.
    page->edit()->setText(text);
}

} // namespace

class OptionsWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default QSettings finds its place by these two names, so they are set before the
        // config is created and before init() first runs.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("options_widget"));
        // Window titles are expected to end with this name, as in "Page - Alpha - Console".
        QGuiApplication::setApplicationDisplayName(appName);
        m_config = std::make_unique<ApplicationConfig>();
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }

    // Removes the remembered page before each test and data row. Otherwise a dialog could open on
    // the page an earlier test left current, and the tests that expect the first page or the tab
    // list would fail.
    void init() { QSettings().remove(QStringLiteral("OptionsPageListWidget")); }

    void cleanupTestCase() { m_config.reset(); }

    void compactBelow480WideFrom480_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        // 479 and 480 sit on either side of the border: the first must still have a carousel, the
        // second must not.
        QTest::newRow("479 px") << 479 << true;
        QTest::newRow("480 px") << 480 << false;
        QTest::newRow("800 px") << 800 << false;
    }

    void compactBelow480WideFrom480()
    {
        QFETCH(int, width);
        QFETCH(bool, compact);
        Fixture f(m_profile, width);
        QCOMPARE(f.impl()->carouselWidget() != nullptr, compact);
        // Crosses the border while the dialog is open, in both directions: 479 grows to 600 and
        // loses the carousel, while 480 and 800 shrink to 300 and gain one.
        f.widget->resize(compact ? 600 : 300, 400);
        QCOMPARE(f.impl()->carouselWidget() != nullptr, !compact);
    }

    void noPageChosenShowsOptionsAndFirstPage()
    {
        Fixture f(m_profile, 800);
        QCOMPARE(f.impl()->stackedWidget()->currentOptionsPage(), f.page);
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
        QVERIFY(f.impl()->okButton()->isVisible());
        QCOMPARE(f.page->loadCount, 1);
        // Deferred is not the page on show, yet it has been loaded too, and only once.
        QCOMPARE(f.deferred->loadCount, 1);
    }

    void wideChangeMarksAndApplySaves()
    {
        Fixture f(m_profile, 800);
        f.widget->showOptionsPage(QStringLiteral("PageConfig"));
        QVERIFY(!f.impl()->applyButton()->isEnabled());
        QVERIFY(!f.impl()->revertButton()->isEnabled());

        edit(f.page, QStringLiteral("changed"));
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
        QVERIFY(f.impl()->applyButton()->isEnabled());
        QVERIFY(f.impl()->revertButton()->isEnabled());
        // Although Page has the default save mode, in the wide layout its change waits for a
        // button.
        QCOMPARE(f.page->saveCount, 0);

        f.impl()->applyButton()->click();
        QCOMPARE(f.page->saveCount, 1);
        QCOMPARE(f.page->stored, QStringLiteral("changed"));
        // Apply saves only pages with changes; Deferred was not touched.
        QCOMPARE(f.deferred->saveCount, 0);
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
        QVERIFY(!f.impl()->applyButton()->isEnabled());
    }

    void revertDropsWaitingChanges()
    {
        Fixture f(m_profile, 800);
        f.widget->showOptionsPage(QStringLiteral("PageConfig"));
        edit(f.page, QStringLiteral("changed"));
        f.impl()->revertButton()->click();
        // The old text is back and nothing was saved, so the change was dropped and not written.
        QCOMPARE(f.page->edit()->text(), QStringLiteral("initial"));
        QVERIFY(!f.page->hasUnsavedChanges());
        QCOMPARE(f.page->saveCount, 0);
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
    }

    void wideTabSwitchNeverAsks()
    {
        Fixture f(m_profile, 800);
        f.widget->showOptionsPage(QStringLiteral("DeferredConfig"));
        edit(f.deferred, QStringLiteral("changed"));
        // Starts as false, so a true can only come from the dialog's answer. Emitting the bar's
        // signal asks what a click would ask, without switching the tab.
        bool allow = false;
        emit f.impl()->tabBarScrollArea()->tabBar()->changeCurrentTabPermissionRequested(&allow);
        QVERIFY(allow);
        QVERIFY(!unsavedChangesBoxIn(f.widget));
    }

    void compactDefaultPageSavesAtOnce()
    {
        Fixture f(m_profile, 400);
        f.widget->showOptionsPage(QStringLiteral("PageConfig"));
        // In the carousel the tab list is at index 0 and the page at index 1.
        QCOMPARE(f.impl()->carouselWidget()->currentIndex(), 1);
        QVERIFY(!f.impl()->okButton()->isVisible());
        edit(f.page, QStringLiteral("changed"));
        // The save has already happened when setText() returns, with no button pressed and no
        // events processed.
        QCOMPARE(f.page->saveCount, 1);
        QCOMPARE(f.page->stored, QStringLiteral("changed"));
        QVERIFY(!f.page->hasUnsavedChanges());
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
    }

    void compactTabListTitleIsOptions()
    {
        Fixture f(m_profile, 400);
        QCOMPARE(f.impl()->carouselWidget()->currentIndex(), 0);
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Options - Alpha - ") + appName);
    }

    void compactDirtyDeferredPageRefusesSlideBack_data()
    {
        QTest::addColumn<QString>("answerText");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("shownAfter");
        // Saving keeps the new text in both places. Not saving leaves the stored value alone and
        // must also put the old text back into the control.
        QTest::newRow("save") << "Save"
                              << "changed"
                              << "changed";
        QTest::newRow("don't save") << "Don't Save"
                                    << "initial"
                                    << "initial";
    }

    void compactDirtyDeferredPageRefusesSlideBack()
    {
        QFETCH(QString, answerText);
        QFETCH(QString, storedAfter);
        QFETCH(QString, shownAfter);
        Fixture f(m_profile, 400);
        f.widget->showOptionsPage(QStringLiteral("DeferredConfig"));
        CarouselWidget* carousel = f.impl()->carouselWidget();
        QCOMPARE(carousel->currentIndex(), 1);
        edit(f.deferred, QStringLiteral("changed"));
        QCOMPARE(f.deferred->saveCount, 0);
        // OK stays hidden for a default page in this layout, but here the change waits and needs a
        // way to be saved.
        QVERIFY(f.impl()->okButton()->isVisible());
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("* Deferred - Alpha - ") + appName);

        carousel->slideBackward();
        // The slide is refused for as long as the question is open; the answer further down
        // carries it out, and the index becomes 0.
        QCOMPARE(carousel->currentIndex(), 1);
        UnsavedChangesBox* box = unsavedChangesBoxIn(f.widget);
        QVERIFY(box);
        QVERIFY(boxLabels(box).contains(QStringLiteral("Unsaved changes")));
        QCOMPARE(boxText(box),
                 QStringLiteral("You have unsaved changes in the following sections:\r\n\r\n"
                                "    \u2022 Deferred\r\n\r\n"
                                "Do you want to save the changes?"));

        QVERIFY(answerUnsavedChangesBox(box, answerText));
        QCOMPARE(f.deferred->stored, storedAfter);
        QCOMPARE(f.deferred->edit()->text(), shownAfter);
        QVERIFY(!f.deferred->hasUnsavedChanges());
        QCOMPARE(carousel->currentIndex(), 0);
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("Options - Alpha - ") + appName);
    }

    void boxListsEveryDirtyPageInStackOrder()
    {
        Fixture f(m_profile, 800);
        // Third is edited before Page, so the expected text shows that the list follows the stack
        // and not the order of the edits.
        edit(f.third, QStringLiteral("x"));
        edit(f.page, QStringLiteral("y"));
        QCOMPARE(UnsavedChangesBox::text(f.impl()),
                 QStringLiteral("You have unsaved changes in the following sections:\r\n\r\n"
                                "    \u2022 Page\r\n    \u2022 Third\r\n\r\n"
                                "Do you want to save the changes?"));
    }

    void cancelClosesWithoutAskingOrSaving()
    {
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("changed"));
        f.impl()->cancelButton()->click();
        QCOMPARE(f.page->saveCount, 0);
        // Cancel drops the change without a question, whereas close() with the same change waiting
        // asks first.
        QVERIFY(!unsavedChangesBoxIn(f.widget));
        finishDeferredDeletes();
        QVERIFY(!f.widget);
    }

    void enterSavesAndCloses()
    {
        Fixture f(m_profile, 800);
        f.widget->showOptionsPage(QStringLiteral("PageConfig"));
        edit(f.third, QStringLiteral("third"));
        edit(f.page, QStringLiteral("changed"));
        // The key goes to the line edit and not to a button, yet it works like OK: it also saves
        // Third, which is not on show.
        QTest::keyClick(f.page->edit(), Qt::Key_Return);
        // Read before the deferred deletion takes the pages.
        QCOMPARE(f.page->saveCount, 1);
        QCOMPARE(f.third->saveCount, 1);
        finishDeferredDeletes();
        QVERIFY(!f.widget);
    }

    void okSavesAndCloses()
    {
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("changed"));
        f.impl()->okButton()->click();
        QCOMPARE(f.page->saveCount, 1);
        finishDeferredDeletes();
        QVERIFY(!f.widget);
    }

    void applicationWideSaveKeepsWaitingEdits()
    {
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("waiting"));
        // Changes the stored value but not the control, as a save made elsewhere would. Only a
        // reload can bring this text into Third's edit.
        f.third->stored = QStringLiteral("saved elsewhere");
        emit m_config->configUpdated(ConfigUpdatedEvent());
        QCOMPARE(f.page->edit()->text(), QStringLiteral("waiting"));
        QVERIFY(f.page->hasUnsavedChanges());
        // Still 1 from the first load: a page with waiting changes is skipped, since reloading it
        // would overwrite what was typed.
        QCOMPARE(f.page->loadCount, 1);
        QCOMPARE(f.third->edit()->text(), QStringLiteral("saved elsewhere"));
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
        QVERIFY(f.impl()->applyButton()->isEnabled());
    }

    void closeWithWaitingChangesAsks_data()
    {
        QTest::addColumn<QString>("answerText");
        // When this list is empty the box is answered by its button text, otherwise by these keys.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("saves");
        QTest::newRow("save") << "Save" << QList<int>() << 1;
        QTest::newRow("don't save") << "Don't Save" << QList<int>() << 0;
        // One Down reaches Save and two Rights reach Don't Save; Return and Space both trigger the
        // selected answer.
        QTest::newRow("Down, Return: save")
            << QString() << QList<int>{Qt::Key_Down, Qt::Key_Return} << 1;
        QTest::newRow("Right twice, Space: don't save")
            << QString() << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space} << 0;
    }

    void closeWithWaitingChangesAsks()
    {
        QFETCH(QString, answerText);
        QFETCH(QList<int>, keys);
        QFETCH(int, saves);
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("changed"));
        // close() returns false because the window stays open for the question. The answer then
        // closes it, with no second close() call.
        QVERIFY(!f.widget->close());
        UnsavedChangesBox* box = unsavedChangesBoxIn(f.widget);
        QVERIFY(box);
        if (keys.isEmpty())
            QVERIFY(answerUnsavedChangesBox(box, answerText));
        for (int key : keys)
            QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(f.page->saveCount, saves);
        finishDeferredDeletes();
        QVERIFY(!f.widget);
    }

    void dismissedQuestionLeavesEverythingOpen()
    {
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("changed"));
        QVERIFY(!f.widget->close());
        // Deleting the box stands for dismissing it without an answer. The deferred deletes are
        // run next, so that a dialog wrongly marked for deletion would be gone before the checks.
        delete unsavedChangesBoxIn(f.widget);
        finishDeferredDeletes();
        QVERIFY(f.widget);
        QVERIFY(f.widget->isVisible());
        QVERIFY(f.page->hasUnsavedChanges());
        QCOMPARE(f.widget->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

    void escapeOnTheQuestionGivesTheFocusBack()
    {
        Fixture f(m_profile, 800);
        // focusWidget() is null while no window of the application is active, so the focus checks
        // below depend on this.
        f.widget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.widget, generousWaitMs));
        f.page->edit()->setFocus();
        edit(f.page, QStringLiteral("changed"));
        QCOMPARE(QApplication::focusWidget(), f.page->edit());

        QVERIFY(!f.widget->close());
        // Escape leads to the box being deleted, and a plain pointer could not show that.
        QPointer<UnsavedChangesBox> box = unsavedChangesBoxIn(f.widget);
        QVERIFY(box);
        QCOMPARE(QApplication::focusWidget(), box.data());
        QTest::keyClick(box, Qt::Key_Escape);
        finishDeferredDeletes();
        QVERIFY(!box);
        // The focus may come back only after further events, hence the repeated check.
        QTRY_COMPARE(QApplication::focusWidget(), f.page->edit());
        QVERIFY(f.page->hasUnsavedChanges());
    }

    void tabNeverStopsOnThePagesScrollArea()
    {
        Fixture f(m_profile, 800);
        f.widget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.widget, generousWaitMs));
        f.page->edit()->setFocus();
        QSet<QWidget*> visited;
        for (int i = 0; i < 12; ++i) {
            // Each press goes to the widget that has the focus at that moment, so the loop walks
            // along the tab chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(!qobject_cast<QAbstractScrollArea*>(focused),
                     focused->metaObject()->className());
            visited.insert(focused);
        }
        // Widgets are recorded only after a press, so finding the edit here means the focus came
        // back to it. The size check rules out that it never left.
        QVERIFY(visited.contains(f.page->edit()));
        QVERIFY(visited.size() > 1);
    }

    void aSecondCloseAsksNoSecondQuestion()
    {
        Fixture f(m_profile, 800);
        edit(f.page, QStringLiteral("changed"));
        QVERIFY(!f.widget->close());
        // This close is refused as well, and the box already open is kept instead of a second one
        // being added.
        QVERIFY(!f.widget->close());
        QCOMPARE(f.widget->findChildren<UnsavedChangesBox*>().size(), 1);
    }

    void deletedProfileClosesWithoutSaving()
    {
        // Uses a profile of its own, because deleting the shared one would break the tests that
        // still need m_profile.
        Profile* beta = m_config->getOrCreateProfile(QStringLiteral("Beta"));
        Fixture f(beta, 800);
        QCOMPARE(f.page->profile(), beta);
        edit(f.page, QStringLiteral("changed"));
        m_config->deleteProfile(QStringLiteral("Beta"));
        // The page has lost its profile as soon as deleteProfile() returns, while the dialog
        // itself goes only with the deferred deletes. The waiting change is dropped unsaved.
        QCOMPARE(f.page->profile(), nullptr);
        QCOMPARE(f.page->saveCount, 0);
        finishDeferredDeletes();
        QVERIFY(!f.widget);
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    // Comes from m_config and is not deleted here, so it must not be used once cleanupTestCase()
    // has reset the config.
    Profile* m_profile = nullptr;
};

QTEST_MAIN(OptionsWidgetTest)
#include "tst_options_widget.moc"
