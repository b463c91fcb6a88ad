/*
 * Tests the main window as a whole: start-up, tray behaviour, bars, theme, closing, notices and
 * file transfers. MainWindowFixture builds a profile, a network and a window; settings that matter
 * at start-up go in through its callback, later ones are saved to the profile while the window is
 * open. Tray availability is a process-wide override, so it must be chosen before the fixture is
 * built. After a change, many cases run the queued events and then the deferred deletions before
 * looking at the result. Transfers and notices start by emitting the signals that the window
 * listens to.
 */
#include "impl/main_window_impl.h"
#include "impl/system_tray_presence.h"
#include "main_window_texts.h"

#include "account_model_events.h"
#include "config.h"
#include "core_actions.h"
#include "fake_http_server.h"
#include "fake_network.h"
#include "file_transfer_info.h"
#include "files_transfer_dialog.h"
#include "general_config.h"
#include "impl/chats_button_new_messages_indicator.h"
#include "impl/files_transfer_info_pool.h"
#include "left_tool_bar.h"
#include "main_menu_bar.h"
#include "main_window_actions.h"
#include "main_window_fixture.h"
#include "modal_box_answerer.h"
#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "status_bar.h"
#include "text_message_pool.h"
#include "view_config.h"
#include "view_context.h"

#include "logged_network_access_manager.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette_settings/palette_config.h"
#include "system_theme/system_theme_watcher.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using main_window_impl::MainWindowImpl;
using main_window_impl::SystemTrayPresence;

namespace main_window_test {

// The sizes each widget was given, in order, while it lives.
class ResizeRecorder : public QObject
{
public:
    // A filter on the application sees events for all objects of this thread before they do. The
    // recorder must exist before the window, or the first resize is missed.
    ResizeRecorder() { QCoreApplication::instance()->installEventFilter(this); }

    // An object that was never resized gives an empty list.
    QList<QSize> sizesOf(const QObject* object) const { return m_sizes.value(object); }

protected:
    // Returning false lets the event go on to its receiver, so recording does not alter the layout
    // being measured.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_sizes[watched] << static_cast<QResizeEvent*>(event)->size();
        return false;
    }

private:
    // The pointers serve as keys and are not followed, so an entry may outlast its widget.
    QHash<const QObject*, QList<QSize>> m_sizes;
};

// The cast is unchecked and relies on the fixture building a MainWindowImpl. It gives access to
// the transfer dialog, which the tests reach through this type.
MainWindowImpl* impl(const MainWindowFixture& fixture)
{
    return static_cast<MainWindowImpl*>(fixture.window());
}

void setGeneral(Profile* profile, bool autologin, bool hideInTray, bool hideWhenClose,
                bool hideWhenMinimized)
{
    // Starts from the stored settings and changes four of them, so the remaining ones keep the
    // profile's values when the whole set is saved again.
    GeneralConfig general = GeneralConfig::getFrom(profile);
    general.m_bAutologin = autologin;
    general.m_bHideInSysTray = hideInTray;
    general.m_bHideWhenClose = hideWhenClose;
    general.m_bHideWhenMinimized = hideWhenMinimized;
    general.saveTo(profile);
}

void setBars(Profile* profile, bool menuBar, bool statusBar)
{
    // Same read, change and save as above, so other view settings survive.
    ViewConfig view = ViewConfig::getFrom(profile);
    view.m_isMenuBarVisible = menuBar;
    view.m_isStatusBarVisible = statusBar;
    view.saveTo(profile);
}

// The connection of a profile whose uploads go to a fake chat server that
// takes them and never answers.
class UploadingNetwork : public FakeNetwork
{
public:
    UploadingNetwork(FakeHttpServer* server, QObject* parent)
        : FakeNetwork(parent)
        , m_server(server)
    {}

    // The manager is a member, so the pointer stays valid as long as this network and the caller
    // must not delete it.
    LoggedNetworkAccessManager* networkAccessManager() override { return &m_accessManager; }
    // The path must match the one for which the test registers a reply on the server.
    QNetworkRequest createFileTransferRequest() override
    {
        return QNetworkRequest(m_server->url(QStringLiteral("/upload")));
    }

private:
    // Not owned: the server has to outlive this object, which the test ensures by declaring it
    // before the fixture.
    FakeHttpServer* m_server;
    LoggedNetworkAccessManager m_accessManager;
};

} // namespace main_window_test

using namespace main_window_test;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    // Without this override the outcome would depend on whether the desktop running the tests has
    // a tray. Cases that need it absent set it again before they build a window.
    void init() { SystemTrayPresence::setAvailableForTesting(true); }
    // An empty value removes the override, also after a failed case, so it does not leak into the
    // next one.
    void cleanup() { SystemTrayPresence::setAvailableForTesting(std::nullopt); }

    void contextKnowsWindowAndActionsBeforeThePanes()
    {
        MainWindowFixture fixture;
        ViewContext* context = fixture.context();
        QCOMPARE(context->mainWindow(), fixture.window());
        QVERIFY(context->coreActions());
        // As the window's child, the actions object is destroyed with it.
        QCOMPARE(context->mainWindowActions()->parent(), fixture.window());
        // The tool bar binds its buttons to the actions as it is built.
        QList<QAction*> bound;
        // Collects the action of each button in the tool bar. Had the bar been built before the
        // context held its actions, the two looked up below would be missing.
        for (const MButton* button :
             fixture.window()->findChild<LeftToolBar*>()->findChildren<MButton*>())
            bound << button->action();
        QVERIFY(bound.contains(context->mainWindowActions()->mainMenuAction()));
        QVERIFY(bound.contains(context->mainWindowActions()->showOptionsAction()));
        QVERIFY(qobject_cast<MainMenuBar*>(fixture.window()->menuWidget()));
        QVERIFY(fixture.window()->findChild<StatusBar*>());
        QVERIFY(fixture.window()->isVisible());
    }

    // The watcher that marks the room on screen read runs before the panes:
    // a message there puts no count on the chats button.
    void messageInTheRoomOnScreenLeavesNoBadge_data()
    {
        QTest::addColumn<qint64>("messageRoomId");
        QTest::addColumn<bool>("badge");
        QTest::newRow("room on screen") << qint64(100) << false;
        QTest::newRow("other room") << qint64(101) << true;
    }
    void messageInTheRoomOnScreenLeavesNoBadge()
    {
        QFETCH(qint64, messageRoomId);
        QFETCH(bool, badge);
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        fixture.createRoom(101);
        ViewContext* context = fixture.context();
        // The room becomes current before any message arrives, which is what lets the new message
        // count as read on arrival.
        context->setCurrentRoomId(100);
        for (qint64 roomId : {100, 101})
            context->model()->roomPool()->findRoomById(roomId)->setRoomStateLoaded();
        auto* indicator =
            fixture.window()->findChild<left_tool_bar_impl::ChatsButtonNewMessagesIndicator*>();
        QVERIFY(indicator);
        // The indicator is judged by its look: an image taken before the message is compared with
        // one taken after it, and a badge makes them differ.
        const QImage before = indicator->grab().toImage();

        Room* room = context->model()->roomPool()->findRoomById(messageRoomId);
        // For room 100, the one on screen, the count is back at 0 when this call returns. For room
        // 101 it stays at 1 and the badge appears.
        room->textMessagePool()->addTextMessage(
            ModelFixtures::textMessage(1, 77, TextMessageType::Visitor, messageRoomId));
        QCOMPARE(room->newIncomingMessagesCount(), badge ? 1 : 0);
        QCOMPARE(indicator->grab().toImage() != before, badge);
    }

    void autoLoginConnectsOnceAfterASecond()
    {
        MainWindowFixture fixture;
        // A guarded pointer, because the timer is expected to delete itself later in the case.
        QPointer<QTimer> timer =
            fixture.network()->findChild<QTimer*>(QStringLiteral("AutoLoginTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(timer->isActive());
        QCOMPARE(fixture.network()->connectCount(), 0);
        // Fires the timer by name instead of waiting a full second; timeout is a private signal
        // that outside code cannot emit directly.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(fixture.network()->connectCount(), 1);
        // The used timer goes by deferred deletion. Once it is gone, nothing is left that could
        // connect a second time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!timer);
        QCOMPARE(fixture.network()->connectCount(), 1);
    }

    void autoLoginDiesWithAnEarlyDeletedWindow()
    {
        MainWindowFixture fixture;
        // The timer is found under the network, not under the window, yet it must not outlive the
        // window: it would otherwise connect for a window that has gone.
        QPointer<QTimer> timer =
            fixture.network()->findChild<QTimer*>(QStringLiteral("AutoLoginTimer"));
        QVERIFY(timer);
        fixture.closeWindow();
        QVERIFY(!timer);
    }

    void noAutoLoginWithoutTheSetting()
    {
        // The setting is written before the window exists, since the decision to start the timer
        // is made while it is being built.
        MainWindowFixture fixture(
            [](Profile* profile) { setGeneral(profile, false, false, true, false); });
        QVERIFY(!fixture.network()->findChild<QTimer*>(QStringLiteral("AutoLoginTimer")));
    }

    void startsInTheTrayOrMinimised_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }
    void startsInTheTrayOrMinimised()
    {
        QFETCH(bool, tray);
        // Has to come before the fixture, because the window chooses between tray and minimised as
        // it starts.
        SystemTrayPresence::setAvailableForTesting(tray);
        MainWindowFixture fixture(
            [](Profile* profile) { setGeneral(profile, false, true, true, false); });
        // With a tray the window is hidden and the tray icon leads back to it. Without one it must
        // stay reachable, so it is shown minimised instead.
        QCOMPARE(fixture.window()->isVisible(), !tray);
        QCOMPARE(fixture.window()->isMinimized(), !tray);
        // No frame comes soon: the window's own icon does not wait for one.
        QVERIFY(fixture.window()->windowIcon().availableSizes().contains(QSize(64, 64)));
    }

    // The window takes its size before it first shows, so its panes are laid
    // out once, at that size, and not first at another.
    void panesAreLaidOutOnceAtTheFirstShow()
    {
        // Created first to catch the earliest resize, and destroyed after the fixture for the same
        // reason of order.
        ResizeRecorder recorder;
        MainWindowFixture fixture;
        const QWidget* central = fixture.window()->centralWidget();
        QVERIFY(central->isVisible());
        // The list must hold one entry equal to the final size. A layout at a provisional size
        // followed by the right one would leave two entries.
        QCOMPARE(recorder.sizesOf(central), QList<QSize>{central->size()});
        QVERIFY(fixture.window()->width() > central->width() / 2);
    }

    void deletingTheProfileDeletesTheWindowAtOnce()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        QPointer<MainWindow> window = fixture.window();
        // The pointer is checked with no event processing in between, so the window has to be
        // deleted within this call and not by a deferred deletion.
        Config::instance()->deleteProfile(fixture.profileName());
        QVERIFY(!window);
    }

    void barsFollowTheViewSettings_data()
    {
        QTest::addColumn<bool>("menuBar");
        QTest::addColumn<bool>("statusBar");
        QTest::newRow("neither") << false << false;
        QTest::newRow("menu bar") << true << false;
        QTest::newRow("status bar") << false << true;
        QTest::newRow("both") << true << true;
    }
    void barsFollowTheViewSettings()
    {
        QFETCH(bool, menuBar);
        QFETCH(bool, statusBar);
        MainWindowFixture fixture;
        MainWindow* window = fixture.window();
        setBars(fixture.profile(), menuBar, statusBar);
        // Lets the window act on the saved settings, then removes bars given up by deferred
        // deletion. Until that second step an old bar could still be found among the children.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(qobject_cast<MainMenuBar*>(window->menuWidget()) != nullptr, menuBar);
        // Counts by the Qt base class, so a plain menu bar is noticed too. QMainWindow creates an
        // empty one when its menuBar function is called without a bar present.
        QCOMPARE(window->findChildren<QMenuBar*>().size(), menuBar ? 1 : 0);
        QCOMPARE(window->findChildren<QStatusBar*>().size(), statusBar ? 1 : 0);

        // Back on: new bars.
        setBars(fixture.profile(), true, true);
        // Both bars are wanted again here, also in the row where they were never taken away; the
        // count of one below rules out a duplicate.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(qobject_cast<MainMenuBar*>(window->menuWidget()));
        QVERIFY(window->menuWidget()->isVisible());
        QCOMPARE(window->findChildren<StatusBar*>().size(), 1);
        QVERIFY(window->findChild<StatusBar*>()->isVisible());
    }

    void otherSettingsTouchNeitherBar()
    {
        MainWindowFixture fixture;
        // Remembers the very objects, since a bar that was rebuilt would look the same but be a
        // different one.
        QPointer<QWidget> menuBar = fixture.window()->menuWidget();
        QPointer<StatusBar> statusBar = fixture.window()->findChild<StatusBar*>();
        QVERIFY(menuBar && statusBar);
        setGeneral(fixture.profile(), false, false, false, true);
        // Saves the view settings with both bars on, as they already are. Storing unchanged values
        // must not replace the bars.
        setBars(fixture.profile(), true, true);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fixture.window()->menuWidget(), menuBar.data());
        QCOMPARE(fixture.window()->findChild<StatusBar*>(), statusBar.data());
    }

    void systemThemeSetsDarkModeOnlyInSystemMode_data()
    {
        QTest::addColumn<bool>("systemMode");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system mode, dark") << true << true;
        QTest::newRow("system mode, light") << true << false;
        QTest::newRow("own mode, dark") << false << true;
        QTest::newRow("own mode, light") << false << false;
    }
    void systemThemeSetsDarkModeOnlyInSystemMode()
    {
        QFETCH(bool, systemMode);
        QFETCH(bool, dark);
        MainWindowFixture fixture([&](Profile* profile) {
            PaletteConfig palette = PaletteConfig::getFrom(profile);
            palette.m_useSystemMode = systemMode;
            // The profile starts opposite to the theme about to be announced, so a change is
            // visible. In system mode with dark announced, the value goes from false to true; in
            // its own mode it stays false.
            palette.m_isDarkMode = !dark;
            palette.saveTo(profile);
        });
        SystemThemeWatcher* watcher = SystemThemeWatcher::instance();
        // The watcher announces only changes.
        if (watcher->darkTheme() == dark)
            watcher->emitDarkThemeChanged(!dark);
        // By now the watcher holds the opposite value, so this call is a real change and is
        // announced.
        watcher->emitDarkThemeChanged(dark);
        QCoreApplication::processEvents();
        QCOMPARE(PaletteConfig::getFrom(fixture.profile()).m_isDarkMode, systemMode ? dark : !dark);
    }

    void closeHidesOrLogsOut_data()
    {
        QTest::addColumn<bool>("hideWhenClose");
        QTest::addColumn<bool>("tray");
        QTest::newRow("to the tray") << true << true;
        QTest::newRow("minimised without a tray") << true << false;
        QTest::newRow("logged out") << false << true;
    }
    void closeHidesOrLogsOut()
    {
        QFETCH(bool, hideWhenClose);
        QFETCH(bool, tray);
        SystemTrayPresence::setAvailableForTesting(tray);
        MainWindowFixture fixture(
            [&](Profile* profile) { setGeneral(profile, false, false, hideWhenClose, false); });
        // Set before closing because the gentle deletion depends on the connection state; offline
        // there is no connection to wind down.
        fixture.network()->setState(NetworkState::SteadyOffline);
        QPointer<MainWindow> window = fixture.window();
        // QWidget::close returns false when the close event is ignored, which is how hiding or
        // minimising shows here. True means that the window accepted it and is on its way out.
        QCOMPARE(window->close(), !hideWhenClose);
        QCOMPARE(window->property("IsGentleDeletionInProgress").isValid(), !hideWhenClose);
        // Hidden in the tray means neither visible nor minimised. Without a tray both are true,
        // because Qt counts a minimised window as visible.
        QCOMPARE(window->isVisible(), hideWhenClose && !tray);
        QCOMPARE(window->isMinimized(), hideWhenClose && !tray);
        // Offline, the gentle deletion waits no longer than a pass.
        if (!hideWhenClose)
            QTRY_VERIFY(!window);
        // The network may have gone along with the window, so it is checked before use. An offline
        // close must not ask it to disconnect.
        QCOMPARE(fixture.network() ? fixture.network()->disconnectCount() : 0, 0);
    }

    void minimisingHidesToTheTray_data()
    {
        QTest::addColumn<bool>("hideWhenMinimized");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("visible");
        QTest::newRow("hidden") << true << true << false;
        QTest::newRow("minimised without a tray") << true << false << true;
        QTest::newRow("setting off") << false << true << true;
    }
    void minimisingHidesToTheTray()
    {
        QFETCH(bool, hideWhenMinimized);
        QFETCH(bool, tray);
        QFETCH(bool, visible);
        SystemTrayPresence::setAvailableForTesting(tray);
        MainWindowFixture fixture(
            [&](Profile* profile) { setGeneral(profile, false, false, true, hideWhenMinimized); });
        fixture.window()->showMinimized();
        // Runs whatever the state change has queued, so a hide that comes a turn later is still
        // seen.
        QCoreApplication::processEvents();
        // Being minimised alone leaves a window visible to Qt, so false here proves that it was
        // really hidden.
        QCOMPARE(fixture.window()->isVisible(), visible);
    }

    void sendFilesRefusedWithoutARealRoom_data()
    {
        QTest::addColumn<bool>("invitation");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("text");
        // Room 7 is never created, so the lookup for it finds nothing. The second row has an open
        // invitation but still no visitor to receive a file.
        QTest::newRow("no room") << false << qint64(7)
                                 << QStringLiteral("The room has not been created yet.");
        QTest::newRow("proactive room")
            << true << Room::proactiveRoomId
            << QStringLiteral("Cannot transfer file. Invite a visitor first.");
    }
    void sendFilesRefusedWithoutARealRoom()
    {
        QFETCH(bool, invitation);
        QFETCH(qint64, roomId);
        QFETCH(QString, text);
        MainWindowFixture fixture;
        fixture.logIn(10);
        if (invitation)
            fixture.openInvitation(500, true);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.txt"));
        // Opening for writing creates an empty file, so the refusal comes from the room and not
        // from a missing file.
        QFile(file).open(QIODevice::WriteOnly);

        QStringList seen;
        // Must be arranged before the signal is emitted: the modal box holds up the emit until
        // something answers it.
        acceptNextModalBox(&seen);
        emit fixture.context()->sendFilesToRoomRequested(roomId, {file});
        // The helper records the box's title and then its text, so a second box would make the
        // list longer and fail the comparison.
        QCOMPARE(seen, QStringList({QStringLiteral("Cannot transfer file"), text}));
        auto* pool = impl(fixture)
                         ->filesTransferDialog()
                         ->findChild<files_transfer_dialog_impl::FilesTransferInfoPool*>();
        // A refused transfer must leave no entry behind in the transfer dialog's pool.
        QVERIFY(pool->fileTransferIds().isEmpty());
    }

    void sendFilesGoToTheTransferWindow()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("bytes");
        // Closing flushes the five bytes to disk, so the transfer sees a complete file.
        out.close();

        emit fixture.context()->sendFilesToRoomRequested(100, {file});
        FilesTransferDialog* dialog = impl(fixture)->filesTransferDialog();
        QVERIFY(dialog->isVisible());
        auto* pool = dialog->findChild<files_transfer_dialog_impl::FilesTransferInfoPool*>();
        // One file gives one entry. The emit is handled directly, so the entry is there without
        // running events.
        QCOMPARE(pool->fileTransferIds().size(), 1);
        const FileTransferInfo* info = pool->fileTransferInfo(pool->fileTransferIds().first());
        QCOMPARE(info->m_roomId, 100);
        QCOMPARE(info->m_filePath, file);
        // The file belongs to the user, so it must remain on disk after the upload.
        QVERIFY(!info->m_deleteFileAfterUpload);
    }

    void appealShowsPlainTextWithoutWaiting()
    {
        MainWindowFixture fixture;
        // The text contains markup on purpose. With the format fixed to plain text the tags are
        // shown as typed, whereas Qt's automatic detection would render them.
        emit fixture.context()->model()->modelEvent(
            AppealToUserModelEvent(QStringLiteral("Notice"), QStringLiteral("<b>x</b>")));
        // Back here with the box open: no loop of its own ran.
        auto* box = fixture.window()->findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Notice"));
        QCOMPARE(box->text(), QStringLiteral("<b>x</b>"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QPointer<QMessageBox> guard = box;
        // Accepting closes the box, which must then delete itself; the deferred deletion is
        // delivered by hand so the guard can confirm it.
        box->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void windowWithARunningUploadDiesClean()
    {
        // Declared before the fixture, so it is still there while the network that points to it is
        // destroyed.
        FakeHttpServer server;
        QVERIFY(server.listen());
        // No answer ever comes, which keeps the upload running until the window is closed.
        server.addReply("/upload", FakeHttpReply().withSilence());
        // The empty first argument leaves the profile as it is; the second builds the network
        // under the parent that the fixture passes in.
        MainWindowFixture fixture(
            {}, [&server](QObject* parent) { return new UploadingNetwork(&server, parent); });
        Model* model = fixture.context()->model();
        // Login is set up step by step: the connection state, then the operator's identity, then
        // the room that receives the file.
        fixture.network()->setState(NetworkState::LoggedIn);
        model->setOperatorConsoleIdentity(1, 10, QStringLiteral("Ann"), QStringLiteral("console"),
                                          false);
        model->roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, QStringLiteral("Room"),
                                              QString(), RoomStatus::Regular,
                                              QStringLiteral("room-a"), true);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("bytes");
        out.close();
        emit fixture.context()->sendFilesToRoomRequested(100, {file});
        // Waits until the server has received the request. Closing earlier could end the case
        // before the upload had begun, and it would prove nothing.
        QTRY_COMPARE(server.requests().size(), 1);
        // Destroys the window in the middle of the upload. The case passes if the teardown
        // completes and the fixture no longer has a window.
        fixture.closeWindow();
        QVERIFY(!fixture.window());
    }
};

// Generates the main function with a QApplication and runs the private slots as tests, with init
// and cleanup around each of them.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
