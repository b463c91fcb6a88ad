/*
 * Tests the dialog with the blocked addresses: its window and stored geometry, its dependence on
 * the permission to block visitors, and its reopening at the next start. The tests build a
 * DialogFixture, whose view context carries test actions, and read back the preferences that the
 * dialog writes. The main window actions keep the dialog and count their triggers, so a test can
 * tell whether it was shown through the action or without it. The last test saves pictures and
 * compares no pixels.
 */
#include "access_restrictions_dialog.h"
#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "generous_wait.h"
#include "global_actions.h"
#include "impl/access_restriction_ip_address_view.h"
#include "impl/access_restrictions_delete_confirm_dialog.h"
#include "impl/access_restrictions_search.h"
#include "impl/access_restrictions_view_impl.h"
#include "main_window_actions.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "mstyle/m_style.h"
#include "my_operator_permissions.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "profile.h"
#include "test_action_sets.h"
#include "ui_prefs/ui_prefs.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

using access_restrictions_view_impl::AccessRestrictionsDeleteConfirmDialog;

namespace {

// Does what the main window does with its show action: makes the dialog on
// the first trigger and shows it on every one. Enabled with the permission.
class BlockedIpsWindowActions : public MainWindowActions
{
public:
    explicit BlockedIpsWindowActions(ViewContext* context)
        : MainWindowActions(context)
        , m_context(context)
        , m_show(new QAction(QStringLiteral("Blocked IPs"), this))
    {
        connect(m_show, &QAction::triggered, this, [this] {
            ++triggerCount;
            if (!dialog)
                dialog = new AccessRestrictionsDialog(m_context, m_context->mainWindow());
            dialog->show();
        });
    }

    // The interface asks for many actions, but the tests need one, so the same action answers for
    // them all. Triggering it under whatever name counts and shows the dialog.
    QAction* closeAction() override { return m_show; }
    QAction* toggleMenuBarAction() override { return m_show; }
    QAction* toggleSideBarAction() override { return m_show; }
    QAction* toggleStatusBarAction() override { return m_show; }
    QAction* toggleSplitModeAction() override { return m_show; }
    QAction* showCannedResponsesAction() override { return m_show; }
    QAction* showAccessRestrictionsAction() override { return m_show; }
    QAction* showFileTransferManagerAction() override { return m_show; }
    QAction* showOptionsAction() override { return m_show; }
    QAction* aboutAction() override { return m_show; }
    QAction* showHideMainWindowAction() override { return m_show; }
    QAction* mainMenuAction() override { return m_show; }

    // A dialog destroyed elsewhere reads as null here, and the next trigger then makes a new one.
    // A test may also put its own dialog in.
    QPointer<AccessRestrictionsDialog> dialog;
    int triggerCount = 0;

private:
    ViewContext* m_context;
    QAction* m_show;
};

// A profile's view context with the test actions set, as the main window sets its own.
struct DialogFixture
{
    DialogFixture()
        : globalActions(new TestGlobalActions(views.context()))
        , actions(new BlockedIpsWindowActions(views.context()))
    {
        views.context()->setGlobalActions(globalActions);
        views.context()->setMainWindowActions(actions);
    }

    // Sets the model's permission and the action's state together, as the main window's action
    // follows the permission. A disabled QAction ignores trigger(), which the reopening test
    // relies on.
    void allowBlocking(bool allowed)
    {
        views.context()->model()->myOperatorPermissions()->setBlockVisitors(allowed);
        actions->showAccessRestrictionsAction()->setEnabled(allowed);
    }

    // The profile and the group name have to be those the dialog stores under, or the tests would
    // read back nothing.
    UiPrefs uiPrefs() const
    {
        return UiPrefs(views.profile()->profileName(), "AccessRestrictionsDialog");
    }

    // Declared first and therefore built first: the initialisers of both action sets use its
    // context.
    ViewContextFixture views;
    TestGlobalActions* globalActions;
    BlockedIpsWindowActions* actions;
};

// Makes one entry per pair of address and description, in the order given, and hands the list to
// the pool in one call, so the view sees one complete list.
void setDialogAddresses(ViewContext* context, const QList<std::pair<QString, QString>>& entries)
{
    QList<AccessRestrictionsIpAddress*> addresses;
    for (const auto& [address, description] : entries)
        addresses.append(new AccessRestrictionsIpAddress(address, description));
    context->model()->accessRestrictionsPool()->setIpAddresses(addresses);
}

// 0: the empty window, 1: a filtered list, 2: the confirmation over it.
QImage dialogPicture(MPalette* palette, int stage)
{
    DialogFixture f;
    new MPaletteWatcher(palette, f.views.window());
    f.allowBlocking(true);
    if (stage > 0) {
        setDialogAddresses(f.views.context(),
                           {{"192.168.1.20", "Office printer that opened forty chats"},
                            {"10.0.0.1", "Spam bot"},
                            {"192.168.0.7", "Rude visitor"},
                            {"2001:db8:85a3::8a2e:370:7334", "Seen on the pricing page"}});
    }
    AccessRestrictionsDialog dialog(f.views.context(), f.views.window());
    dialog.show();
    dialog.resize(480, 360);
    if (stage > 0)
        dialog.view()->searchField()->setText("192.168");
    if (stage > 1)
        dialog.view()->rows().first()->unblockButton()->click();
    // Layout requests are posted events. They are delivered before the grab so that new rows and
    // the confirmation have their final places in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QImage image = dialog.grab().toImage();
    // At ratio 1 the logical size equals the pixel size, so a grab made at ratio 2 keeps its full
    // pixels when the pictures are joined.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage dialogSheet(MPalette* palette)
{
    QImage sheet = dialogPicture(palette, 0);
    for (int stage : {1, 2})
        sheet = sideBySide(sheet, dialogPicture(palette, stage));
    return sheet;
}

} // namespace

class AccessRestrictionsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The style is application-wide, so it is set once, before the first test makes a widget.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void isAWindowOfTheMainWindowWithItsOwnGeometry()
    {
        DialogFixture f;
        AccessRestrictionsDialog dialog(f.views.context(), f.views.window());
        QCOMPARE(int(dialog.windowFlags()), 0x0A00F001);
        QCOMPARE(dialog.parentWidget(), f.views.window());
        QCOMPARE(dialog.windowTitle(), "Blocked IPs");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, generousWaitMs));
        // Nothing has been stored yet, so this is the dialog's default size.
        QCOMPARE(dialog.size(), QSize(480, 600));
        dialog.resize(500, 620);
        dialog.hide();
        // Hiding is enough to store the geometry; no exit action has been triggered at this point.
        QCOMPARE(f.uiPrefs().value("geometry", QRect()).toRect().size(), QSize(500, 620));

        // A stored size below the minimum comes back at the minimum.
        f.uiPrefs().setValue("geometry", QRect(40, 40, 200, 200));
        AccessRestrictionsDialog next(f.views.context(), f.views.window());
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next, generousWaitMs));
        // Both sides are raised: the stored 200 by 200 becomes 320 wide and 480 high.
        QCOMPARE(next.size(), QSize(320, 480));
    }

    void followsThePermission()
    {
        DialogFixture f;
        AccessRestrictionsDialog dialog(f.views.context(), f.views.window());
        // No permission has been given yet, so the dialog has to start disabled rather than wait
        // for a first change.
        QVERIFY(!dialog.isEnabled());
        f.allowBlocking(true);
        QVERIFY(dialog.isEnabled());
        setDialogAddresses(f.views.context(), {{"192.0.2.1", ""}});
        QVERIFY(dialog.view()->rows().first()->unblockButton()->isEnabled());
        f.allowBlocking(false);
        QVERIFY(!dialog.isEnabled());
        // A widget inside a disabled one counts as disabled too, so the row's button is out of
        // reach as soon as the dialog is.
        QVERIFY(!dialog.view()->rows().first()->unblockButton()->isEnabled());
    }

    void visibilityIsWrittenOnlyOnExit()
    {
        DialogFixture f;
        f.allowBlocking(true);
        f.actions->showAccessRestrictionsAction()->trigger();
        AccessRestrictionsDialog* dialog = f.actions->dialog;
        QVERIFY(dialog);
        QCoreApplication::processEvents();
        dialog->hide();
        dialog->show();
        // An invalid value means that the key is absent: hiding and showing again has written
        // nothing.
        QVERIFY(!f.uiPrefs().value("isVisible", QVariant()).isValid());

        f.globalActions->exitAction()->trigger();
        QCOMPARE(f.uiPrefs().value("isVisible", QVariant()), QVariant(true));
        // Closing hides the dialog but leaves the stored value at true; the second exit action is
        // what turns it to false.
        dialog->close();
        QVERIFY(dialog->isHidden());
        QCOMPARE(f.uiPrefs().value("isVisible", QVariant()), QVariant(true));
        f.globalActions->exitAction()->trigger();
        QCOMPARE(f.uiPrefs().value("isVisible", QVariant()), QVariant(false));
    }

    void reopensAtTheNextStartWhenItWasOpen_data()
    {
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("open, through the action") << true << true;
        // Here the action is disabled when the next dialog is made, so the dialog has to come up
        // without a trigger.
        QTest::newRow("open, before the permission came") << true << false;
        QTest::newRow("closed") << false << true;
    }
    void reopensAtTheNextStartWhenItWasOpen()
    {
        QFETCH(bool, wasOpen);
        QFETCH(bool, allowed);
        DialogFixture f;
        f.allowBlocking(true);
        {
            // The block ends the first dialog before the next one is made, as between two runs of
            // the program. Its visibility is stored by the exit action, while it still exists.
            AccessRestrictionsDialog first(f.views.context(), f.views.window());
            first.setVisible(wasOpen);
            f.globalActions->exitAction()->trigger();
        }
        QCOMPARE(AccessRestrictionsDialog::wasVisibleAtExit(f.views.profile()->profileName()),
                 wasOpen);
        // Runs what the first dialog may have left posted, so that it cannot mix with the events
        // of the next one.
        QCoreApplication::processEvents();

        f.allowBlocking(allowed);
        AccessRestrictionsDialog next(f.views.context(), f.views.window());
        // The main window keeps the one it made; the action shows that one.
        f.actions->dialog = &next;
        // Construction alone does not show the dialog. Reopening waits for the event loop, which
        // leaves time to store the pointer first; otherwise the action would make a second dialog.
        QVERIFY(next.isHidden());
        QCoreApplication::processEvents();
        QCOMPARE(!next.isHidden(), wasOpen);
        // Open with the permission gives one trigger; open without it gives none although the
        // dialog is shown; closed gives none.
        QCOMPARE(f.actions->triggerCount, wasOpen && allowed ? 1 : 0);
    }

    // Pictures for a person to look at: the empty window, a list filtered by
    // "192.168" and the confirmation over it; light above dark, ratio 1 above
    // ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("access_restrictions_dialog.png"), [] {
                MPalette light;
                light.setLightPalette(QColor(0x808080));
                MPalette dark;
                dark.setDarkPalette(QColor(0x808080));
                return oneAboveTheOther(dialogSheet(&light), dialogSheet(&dark));
            });
        // The helper returns a description of what went wrong, empty on success.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(AccessRestrictionsDialogTest)
#include "tst_access_restrictions_dialog.moc"
