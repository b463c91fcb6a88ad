/*
 * Tests the canned responses dialog, in which a tree of responses lies above an editing panel and
 * a strip over the seam between them hides, shows and resizes the panel. Each test builds a
 * fixture with one profile and its actions, makes a dialog from it, drives it with clicks, drags
 * and the exit action, and then checks geometry, signals and stored preferences. A restart is
 * played by dropping the dialog and making another on the same fixture. The old one must be gone
 * first, because the strip writes its state when it is deleted. The last test draws pictures
 * instead of comparing values.
 */
#include "canned_response_pool.h"
#include "canned_responses_dialog.h"
#include "canned_responses_view.h"
#include "canned_responses_view_icons.h"
#include "generous_wait.h"
#include "impl/canned_response_dialog_splitter_boundary_widget.h"
#include "impl/canned_response_edit_base_widget.h"
#include "impl/canned_response_update_widget.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_impl.h"
#include "impl/content_tree_item_widget.h"
#include "impl/settings_access.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "profile.h"
#include "splitter/splitter_widget.h"
#include "test_action_sets.h"
#include "ui_prefs/ui_prefs.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace canned_responses_view_impl;

namespace {

QList<CannedResponse> dialogTestPool()
{
    // The bracketed lead becomes the title in the tree and the rest is the text to insert:
    // "[Bye]See you soon" is found as "Bye" and inserts "See you soon". The tests look rows up by
    // these titles, and the update test expects id "2" for "Hello".
    return {CannedResponse("1", CannedResponseOwnerType::Company, "[Hi]Good morning", "Greetings"),
            CannedResponse("2", CannedResponseOwnerType::Operator, "[Hello]Hello there",
                           "Greetings/Morning"),
            CannedResponse("3", CannedResponseOwnerType::Operator, "[Bye]See you soon", "")};
}

// The splitter's four values the strip hides and restores.
struct SplitterValues
{
    int marginBefore;
    int marginAfter;
    int position;
    int secondMinimum;

    static SplitterValues of(const SplitterWidget* splitter)
    {
        // Reads the stored position, not the laid-out one, so the values can be checked before the
        // dialog is first shown.
        return {splitter->boundaryWidgetMarginBefore(), splitter->boundaryWidgetMarginAfter(),
                splitter->storedBoundaryPosition(), splitter->secondWidgetMinimumSize()};
    }
    // The order is fixed, as the tests compare against literals: {10, 10, 340, 185} is a seam at
    // 340 with the strip reaching 10 pixels to each side of it and a panel at least 185 high.
    QList<int> list() const { return {marginBefore, marginAfter, position, secondMinimum}; }
};

// One profile with the window's actions; the show action does what the main
// window does with its dialog.
struct DialogFixture
{
    DialogFixture()
        : globalActions(new TestGlobalActions(views.context()))
        , actions(new TestMainWindowActions(views.context()))
    {
        views.context()->setGlobalActions(globalActions);
        views.context()->setMainWindowActions(actions);
        // The window is the context object, so the connection ends with it. The lambda holds the
        // fixture's address, so a fixture must stay where it was built.
        QObject::connect(actions->showCannedResponsesAction(), &QAction::triggered, views.window(),
                         [this] {
                             // Null before makeDialog() has returned and after dropDialog(); a
                             // trigger at such a time does nothing.
                             if (dialog) {
                                 dialog->show();
                                 dialog->raise();
                                 dialog->activateWindow();
                             }
                         });
        views.context()->model()->cannedResponsePool()->setCannedResponses(dialogTestPool());
    }

    CannedResponsesDialog* makeDialog()
    {
        // The new dialog is fully constructed before the pointer lets go of an old one. Call
        // dropDialog() first when the new dialog has to read what the old one saves.
        dialog = std::make_unique<CannedResponsesDialog>(views.context(), views.window());
        return dialog.get();
    }
    // Deleted as with its main window: the strip saves its state.
    void dropDialog() { dialog.reset(); }

    SplitterWidget* splitter() const { return dialog->splitter(); }
    CannedResponseDialogSplitterBoundaryWidget* strip() const
    {
        // The casts here and in the next two accessors are unchecked: they rely on the dialog
        // putting the view first, the panel second and this strip on the seam. The pointers end
        // with the dialog, so fetch them again after makeDialog().
        return static_cast<CannedResponseDialogSplitterBoundaryWidget*>(
            splitter()->boundaryWidget());
    }
    CannedResponsesViewImpl* view() const
    {
        return static_cast<CannedResponsesViewImpl*>(splitter()->firstWidget());
    }
    CannedResponseEditBaseWidget* panel() const
    {
        return static_cast<CannedResponseEditBaseWidget*>(splitter()->secondWidget());
    }
    UiPrefs prefs(const QString& name) const
    {
        // Uses the fixture's own profile name, so a test reads and writes the same values as its
        // dialogs.
        return UiPrefs(views.profile()->profileName(), name);
    }

    // Finds a response's row by its exact title at any depth and returns the widget with its
    // buttons, or null if no title matches. It also changes the tree, leaving the item and all its
    // ancestors expanded.
    ContentTreeItemWidget* row(CannedResponsesView* inView, const QString& title) const
    {
        auto* tree = static_cast<CannedResponsesViewImpl*>(inView)->tree();
        // value(0) gives null for an empty result, and with equal titles the first match wins.
        auto* item = static_cast<TitleTreeItem*>(
            tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        if (!item)
            return nullptr;
        // Starts at the item itself and climbs to the top level, so no collapsed ancestor hides
        // the row when its widget is asked for.
        for (QTreeWidgetItem* up = item; up; up = up->parent())
            up->setExpanded(true);
        return item->contentItem()->itemWidget();
    }

    // Declared first because the constructor's initialisers already use its context, and destroyed
    // last, after the dialog that was built on that context.
    ViewContextFixture views;
    TestGlobalActions* globalActions;
    TestMainWindowActions* actions;
    std::unique_ptr<CannedResponsesDialog> dialog;
};

// Presses the strip 10 pixels below its top and moves the pointer in steps of
// 10 pixels until it is at `splitterY` of the splitter, as a hand would.
void dragStrip(QWidget* strip, int splitterY)
{
    QWidget* splitter = strip->parentWidget();
    // Both ends are taken in global coordinates before the first event, since the strip moves
    // under the pointer while it is dragged. Both use x = 100, and only y changes below, so the
    // loop ends only if the strip starts at the splitter's left edge.
    QPoint global = strip->mapToGlobal(QPoint(100, 10));
    const QPoint target = splitter->mapToGlobal(QPoint(100, splitterY));
    const auto send = [strip](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        // The local position is worked out anew for each event from where the strip is by then.
        QMouseEvent event(type, strip->mapFromGlobal(at), at, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(strip, &event);
    };
    send(QEvent::MouseButtonPress, global, Qt::LeftButton);
    while (global != target) {
        // The last step is shorter when the way is no multiple of 10: 25 pixels down are moves of
        // 10, 10 and 5.
        const int step = std::clamp(target.y() - global.y(), -10, 10);
        global.ry() += step;
        send(QEvent::MouseMove, global, Qt::LeftButton);
    }
    // Qt reports the buttons still held after the event, hence none on release.
    send(QEvent::MouseButtonRelease, global, Qt::NoButton);
}

void showDialog(CannedResponsesDialog* dialog)
{
    dialog->show();
    // A failed check returns from this helper only; the test is marked as failed, but its caller
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(dialog, generousWaitMs));
    QCoreApplication::processEvents();
}

// Draws one picture of the dialog with "Hello" selected. The fixture and its dialog are gone on
// return, so the palette has to live only as long as the call.
QImage dialogShot(MPalette* palette, bool panelHidden)
{
    DialogFixture f;
    // The run at ratio 2 shares the store and the profile names of this run.
    application_config_core_impl::removeSettingsGroup(
        UiPrefs(f.views.profile()->profileName(), QString()).group());
    // Owned by the fixture's window, which is its parent.
    new MPaletteWatcher(palette, f.views.window());
    f.views.logIn(11);
    f.views.context()->model()->cannedResponsePool()->setCannedResponses(dialogTestPool());
    CannedResponsesDialog* dialog = f.makeDialog();
    dialog->show();
    dialog->resize(400, 560);
    // Called for its side effect: it expands the way down to "Hello" before that item is made
    // current.
    f.row(f.view(), "Hello");
    f.view()->tree()->setCurrentItem(
        f.view()->tree()->findItems("Hello", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    if (panelHidden)
        f.strip()->showHideButton()->click();
    // Layout requests are posted events; they are delivered before the grab so that the picture
    // shows the final geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QImage image = dialog->grab().toImage();
    // At ratio 2 the grab of the 400 by 560 dialog has 800 by 1120 pixels. With the ratio set to 1
    // the pictures are joined pixel by pixel, without scaling.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage dialogShots(MPalette* palette)
{
    return sideBySide(dialogShot(palette, false), dialogShot(palette, true));
}

} // namespace

// The expected numbers share one base: a dialog of 480 by 600 with the seam at 340, which leaves
// the panel 600 - 340 = 260. A change to a default size shifts most of the geometry checked below.
class CannedResponsesDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the widgets of all tests are made under this style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void opensAtItsDefaultSizeWithThePanelBelow()
    {
        DialogFixture f;
        CannedResponsesDialog* dialog = f.makeDialog();
        QCOMPARE(int(dialog->windowFlags()), 0x0A00F001);
        // The window handed to the constructor does not become the parent, so the fixture's
        // pointer is what deletes the dialog.
        QVERIFY(!dialog->parentWidget());
        QCOMPARE(dialog->windowTitle(), "Canned responses");
        QCOMPARE(SplitterValues::of(f.splitter()).list(), (QList<int>{10, 10, 340, 185}));
        QCOMPARE(f.splitter()->orientation(), Qt::Vertical);
        QVERIFY(!f.strip()->isEditingPanelHidden());
        QCOMPARE(f.strip()->showHideButton()->toolTip(), "Hide canned responses editing panel");
        QVERIFY(f.strip()->showHideButton()->icon() ==
                CannedResponsesViewIcons::instance().triangleDown);
        showDialog(dialog);
        QCOMPARE(dialog->size(), QSize(480, 600));
        QCOMPARE(f.view()->geometry(), QRect(0, 0, 480, 340));
        QCOMPARE(f.panel()->geometry(), QRect(0, 340, 480, 260));
        QCOMPARE(f.strip()->geometry(), QRect(0, 330, 480, 20));
        // The button sits in the middle of the strip's top.
        QCOMPARE(f.strip()->showHideButton()->geometry(), QRect(226, 0, 28, 20));

        // A stored size below the minimum comes back at the minimum.
        f.dropDialog();
        // Written while no dialog exists, so nothing saved by the old one can replace it and the
        // next one reads it.
        f.prefs("CannedResponsesDialog").setValue("geometry", QRect(40, 40, 200, 200));
        CannedResponsesDialog* next = f.makeDialog();
        showDialog(next);
        QCOMPARE(next->size(), QSize(320, 480));
    }

    void hiddenPanelSurvivesARestart()
    {
        DialogFixture f;
        showDialog(f.makeDialog());
        f.dialog->resize(480, 600);
        const SplitterValues before = SplitterValues::of(f.splitter());

        f.strip()->showHideButton()->click();
        QVERIFY(f.strip()->isEditingPanelHidden());
        // Hiding moves the seam to the full height of 600 and drops the panel's minimum from 185
        // to 0, without which it could not shrink away. The strip's 20 pixels now all lie above
        // the seam, from 580 to 600.
        QCOMPARE(SplitterValues::of(f.splitter()).list(), (QList<int>{20, 0, 600, 0}));
        QCOMPARE(f.view()->height(), 600);
        QCOMPARE(f.panel()->height(), 0);
        // The strip lies at the bottom of the view.
        QCOMPARE(f.strip()->geometry(), QRect(0, 580, 480, 20));
        f.dropDialog();
        const UiPrefs strip = f.prefs("CannedResponseDialogSplitterBoundaryWidget");
        QCOMPARE(strip.value("m_isShowHideControlButtonActionActive", QVariant()).toBool(), true);
        // The seam from before hiding is stored beside the current one; a later click needs it to
        // return to 340 instead of 600.
        QCOMPARE(strip.value("m_previousSplitterPrefferedMainWidgetExtent", QVariant()).toInt(),
                 340);
        QCOMPARE(strip.value("splitterPrefferedMainWidgetExtent", QVariant()).toInt(), 600);

        CannedResponsesDialog* next = f.makeDialog();
        showDialog(next);
        QVERIFY(f.strip()->isEditingPanelHidden());
        QVERIFY(f.strip()->showHideButton()->icon() ==
                CannedResponsesViewIcons::instance().triangleUp);
        QCOMPARE(f.strip()->showHideButton()->toolTip(), "Show canned responses editing panel");
        QCOMPARE(f.panel()->height(), 0);

        f.strip()->showHideButton()->click();
        QVERIFY(!f.strip()->isEditingPanelHidden());
        // The values were taken from the first dialog and are met again in the second, so they
        // came back through the store.
        QCOMPARE(SplitterValues::of(f.splitter()).list(), before.list());
        QCOMPARE(f.panel()->height(), 260);
        QVERIFY(f.strip()->showHideButton()->icon() ==
                CannedResponsesViewIcons::instance().triangleDown);
        f.dropDialog();
        QCOMPARE(strip.value("m_isShowHideControlButtonActionActive", QVariant()).toBool(), false);
        // -1 stands for no remembered seam, as the panel is shown.
        QCOMPARE(strip.value("m_previousSplitterPrefferedMainWidgetExtent", QVariant()).toInt(),
                 -1);
    }

    void hiddenPanelStaysHiddenWhenTheWindowGrows()
    {
        DialogFixture f;
        showDialog(f.makeDialog());
        f.strip()->showHideButton()->click();
        // The 100 new pixels go to the view and the panel stays at 0. The next click puts the seam
        // back at 340, not at a share of the height, so the panel gets 700 - 340 = 360.
        f.dialog->resize(480, 700);
        QCOMPARE(f.panel()->height(), 0);
        f.strip()->showHideButton()->click();
        QCOMPARE(f.panel()->height(), 360);
    }

    void dragWhileHiddenShowsThePanelThere()
    {
        DialogFixture f;
        showDialog(f.makeDialog());
        f.dialog->resize(480, 600);
        f.strip()->showHideButton()->click();
        // Pressed 10 pixels below the strip's top, which ends 20 pixels above the seam.
        dragStrip(f.strip(), 390);
        QVERIFY(!f.strip()->isEditingPanelHidden());
        QVERIFY(f.strip()->showHideButton()->icon() ==
                CannedResponsesViewIcons::instance().triangleDown);
        QCOMPARE(f.panel()->geometry(), QRect(0, 400, 480, 200));
        // The overlaps keep the hidden state's: the strip lies wholly above the seam.
        QCOMPARE(SplitterValues::of(f.splitter()).list(), (QList<int>{20, 0, 400, 185}));
        QCOMPARE(f.strip()->geometry(), QRect(0, 380, 480, 20));

        // A drag while shown only moves the seam, down to the panel's minimum.
        dragStrip(f.strip(), 500);
        QVERIFY(!f.strip()->isEditingPanelHidden());
        QCOMPARE(f.panel()->geometry(), QRect(0, 415, 480, 185));
    }

    void updateRequestWhileHiddenOpensTheForm()
    {
        DialogFixture f;
        f.views.logIn(11);
        f.views.context()->model()->cannedResponsePool()->setCannedResponses(dialogTestPool());
        CannedResponsesDialog* dialog = f.makeDialog();
        showDialog(dialog);
        f.strip()->showHideButton()->click();
        dialog->close();
        QVERIFY(dialog->isHidden());

        // The Update button of a row in the side bar's own view.
        QWidget sideBar;
        auto* layout = new QVBoxLayout(&sideBar);
        CannedResponsesView* sideView = CannedResponsesView::create(f.views.context(), &sideBar);
        layout->addWidget(sideView);
        sideBar.show();
        ContentTreeItemWidget* row = f.row(sideView, "Hello");
        QVERIFY(row);
        row->updateButton()->click();

        // The two views share nothing but the context, yet a click in one reopens the closed
        // dialog, brings its panel back to 260 and selects the same response in the dialog's own
        // tree.
        QVERIFY(dialog->isVisible());
        QVERIFY(!f.strip()->isEditingPanelHidden());
        QCOMPARE(f.panel()->height(), 260);
        auto* form = qobject_cast<CannedResponseUpdateWidget*>(f.panel()->currentForm());
        QVERIFY(form);
        QCOMPARE(form->cannedResponseId(), "2");
        QCOMPARE(f.view()->tree()->currentItem()->text(0), "Hello");
    }

    void itemActionsCloseOnlyTheDialog()
    {
        DialogFixture f;
        f.views.logIn(11);
        f.views.createRoom(7);
        f.views.context()->setCurrentRoomId(7);
        f.views.context()->model()->cannedResponsePool()->setCannedResponses(dialogTestPool());
        CannedResponsesDialog* dialog = f.makeDialog();
        // The spies are not cleared, so the counts below add up over the whole test.
        QSignalSpy inserts(dialog, &CannedResponsesDialog::insertCannedResponseTextRequested);
        QSignalSpy performed(dialog, &CannedResponsesDialog::cannedResponseItemActionPerformed);
        showDialog(dialog);

        // The side bar's view: the dialog stays.
        QWidget sideBar;
        auto* layout = new QVBoxLayout(&sideBar);
        CannedResponsesView* sideView = CannedResponsesView::create(f.views.context(), &sideBar);
        layout->addWidget(sideView);
        sideBar.show();
        f.row(sideView, "Bye")->copyButton()->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(performed.count(), 0);

        f.row(f.view(), "Bye")->insertButton()->click();
        QVERIFY(dialog->isHidden());
        QCOMPARE(inserts.count(), 1);
        QCOMPARE(inserts.first().first().toString(), "See you soon");
        QCOMPARE(performed.count(), 1);

        showDialog(dialog);
        // Copying closes the dialog as inserting does and counts as a performed action, but asks
        // for no text to be inserted.
        f.row(f.view(), "Hi")->copyButton()->click();
        QVERIFY(dialog->isHidden());
        QCOMPARE(performed.count(), 2);
        QCOMPARE(inserts.count(), 1);
    }

    void visibilityIsWrittenOnlyOnExit()
    {
        DialogFixture f;
        CannedResponsesDialog* dialog = f.makeDialog();
        f.actions->showCannedResponsesAction()->trigger();
        QCoreApplication::processEvents();
        dialog->hide();
        dialog->show();
        const UiPrefs prefs = f.prefs("CannedResponsesDialog");
        // The invalid default tells a missing value from a stored false: showing and hiding have
        // written nothing so far.
        QVERIFY(!prefs.value("isVisible", QVariant()).isValid());

        f.globalActions->exitAction()->trigger();
        QCOMPARE(prefs.value("isVisible", QVariant()), QVariant(true));
        // Closing and deleting after the exit action must leave the stored true alone.
        dialog->close();
        f.dropDialog();
        QCOMPARE(prefs.value("isVisible", QVariant()), QVariant(true));
        // The stored true makes a new dialog reopen, but only once events are processed. None are
        // here, so it is still hidden at the second exit and false is written.
        f.makeDialog();
        f.globalActions->exitAction()->trigger();
        QCOMPARE(prefs.value("isVisible", QVariant()), QVariant(false));
    }

    void reopensAtStartWhenOpenAtExit_data()
    {
        QTest::addColumn<bool>("wasOpen");
        QTest::newRow("open") << true;
        QTest::newRow("closed") << false;
    }
    void reopensAtStartWhenOpenAtExit()
    {
        QFETCH(bool, wasOpen);
        DialogFixture f;
        f.makeDialog()->setVisible(wasOpen);
        f.globalActions->exitAction()->trigger();
        f.dropDialog();

        // Set up before the dialog is made, so that no trigger caused by its construction is
        // missed.
        QSignalSpy shows(f.actions->showCannedResponsesAction(), &QAction::triggered);
        CannedResponsesDialog* next = f.makeDialog();
        // Reopening has to wait for the event loop: during construction the fixture's pointer is
        // still null, and the show action would find no dialog.
        QVERIFY(next->isHidden());
        QCoreApplication::processEvents();
        QCOMPARE(shows.count(), wasOpen ? 1 : 0);
        QCOMPARE(next->isVisible(), wasOpen);
    }

    // Pictures for a person to look at: the dialog with the panel shown and
    // hidden; light above dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("canned_responses_dialog.png"), [] {
                // The palettes outlive both shots drawn with them, since each shot destroys its
                // fixture before it returns.
                MPalette light;
                light.setLightPalette(QColor(0x808080));
                MPalette dark;
                dark.setDarkPalette(QColor(0x808080));
                return oneAboveTheOther(dialogShots(&light), dialogShots(&dark));
            });
        // An empty string means the pictures were saved; otherwise it is the message to show.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the QApplication and runs the slots. The include after it is needed because a Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(CannedResponsesDialogTest)
#include "tst_canned_responses_dialog.moc"
