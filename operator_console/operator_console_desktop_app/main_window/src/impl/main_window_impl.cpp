#include "impl/main_window_impl.h"

#include "impl/event_alarmer.h"
#include "impl/main_window_actions_impl.h"
#include "impl/main_window_deleter.h"
#include "impl/main_window_title.h"
#include "impl/my_operator_permissions_watcher.h"
#include "impl/network_event_handler.h"
#include "impl/palette_config_watcher.h"
#include "impl/rooms_incoming_messages_watcher.h"
#include "impl/send_image_to_room_dialog.h"
#include "impl/system_tray_presence.h"
#include "main_window_icons.h"
#include "main_window_texts.h"

#include "access_restrictions_dialog.h"
#include "account_model_events.h"
#include "canned_responses_dialog.h"
#include "central_widget.h"
#include "core_actions.h"
#include "files_transfer_dialog.h"
#include "general_config.h"
#include "left_tool_bar.h"
#include "main_menu_bar.h"
#include "main_window_actions.h"
#include "model.h"
#include "network.h"
#include "notification_sound_player.h"
#include "operator_console_options_widget.h"
#include "operator_invitation_widget.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "status_bar.h"
#include "system_tray_icon.h"
#include "top_splitter.h"
#include "view_config.h"
#include "view_context.h"

#include "palette/m_palette.h"
#include "palette_settings/palette_config.h"
#include "palette_watcher/m_palette_watcher.h"
#include "system_theme/system_theme_watcher.h"
#include "tool_widget/tool_widget.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"
#include "widget_util/widget_util.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

MainWindow* MainWindow::create(ViewContext* viewContext)
{
    return new main_window_impl::MainWindowImpl(viewContext);
}

namespace main_window_impl {

MainWindowImpl::MainWindowImpl(ViewContext* viewContext)
    : m_viewContext(viewContext)
{
    Profile* profile = viewContext->profile();
    m_filesTransferDialog =
        FilesTransferDialog::create(viewContext->model(), profile, viewContext->network());
    MainWindowIcons::instance();
    viewContext->setMainWindow(this);
    viewContext->setCoreActions(CoreActions::create(viewContext, viewContext));
    viewContext->setMainWindowActions(new MainWindowActionsImpl(this));
    connect(viewContext, &ViewContext::createRoomActionsRequested, this,
            &MainWindowImpl::onCreateRoomActionsRequested, Qt::DirectConnection);

    // The profile manager's options window is built when first asked for: a
    // window's own options are docked in it and need none.
    connect(viewContext->mainWindowActions()->showOptionsAction(), &QAction::triggered, this,
            [this] { showOptionsWidget(QString()); });
    connect(profile, &Profile::showOptionsWidgetRequested, this,
            [this](Profile* requested, const QString& configSectionClassName) {
                if (requested == m_viewContext->profile())
                    showOptionsWidget(configSectionClassName);
            });

    auto* paletteConfigWatcher = new PaletteConfigWatcher(viewContext, this);
    new MPaletteWatcher(this);
    // Before every pane: none of them may see the room on screen with unread messages.
    new RoomsIncomingMessagesWatcher(viewContext, this);
    new MyOperatorPermissionsWatcher(viewContext, this);

    m_leftToolBar = LeftToolBar::create(viewContext, this);
    addToolBar(Qt::LeftToolBarArea, m_leftToolBar);
    m_centralWidget = CentralWidget::create(viewContext, this);
    setCentralWidget(m_centralWidget);

    // No logout wait: the profile, and with it the account, is gone.
    connect(profile, &Profile::profileDeleted, this, [this] { delete this; });
    connect(profile, &Profile::profileUpdated, this, &MainWindowImpl::onProfileUpdated);
    connect(viewContext->model(), &Model::modelEvent, this, &MainWindowImpl::onModelEvent);
    connect(viewContext, &ViewContext::sendFilesToRoomRequested, this,
            &MainWindowImpl::sendFilesToRoom);
    connect(viewContext, &ViewContext::sendImageToRoomRequested, this,
            &MainWindowImpl::sendImageToRoom);
    connect(viewContext, &ViewContext::chooseAndInviteOperatorToRoom, this,
            &MainWindowImpl::chooseAndInviteOperatorInRoom);

    new NetworkEventHandler(viewContext, this);
    new EventAlarmer(viewContext, this);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    new MainWindowTitle(viewContext, this);
    SystemTrayIcon::create(viewContext, this);
    auto* uiPrefsKeeper =
        new WidgetUiPrefsKeeper(profile->profileName(), QStringLiteral("MainWindowImpl"),
                                QSize(1024, 600), QSize(512, 300), this);

    // The bars before the first show: made after it, they laid the window out again.
    applyViewConfig();
    const GeneralConfig& general = GeneralConfig::getFrom(profile);
    if (general.m_bAutologin)
        startAutoLoginTimer();
    if (!general.m_bHideInSysTray) {
        uiPrefsKeeper->restoreBeforeFirstShow();
        WidgetUtil::bringToFront(this);
    } else {
        if (!SystemTrayPresence::isAvailable())
            showMinimizedAfterRestore();
        // In the tray or minimised, no frame is painted soon: its dialogs and
        // its task bar entry take the icon now.
        paletteConfigWatcher->applyIconNow();
    }

    connect(SystemThemeWatcher::instance(), &SystemThemeWatcher::darkThemeChanged, this,
            &MainWindowImpl::onSystemThemeChanged);
    // It reopens itself when it was open at the last Exit.
    if (AccessRestrictionsDialog::wasVisibleAtExit(profile->profileName()))
        accessRestrictionsDialog();
    // Also checks the sound and temporary folders, so their trouble shows at start.
    NotificationSoundPlayer::instance(profile);
}

MainWindowImpl::~MainWindowImpl()
{
    if (m_filesTransferDialog)
        m_filesTransferDialog->shutdown();
    delete m_cannedResponsesDialog.data();
    delete m_accessRestrictionsDialog.data();
    // Bars still waiting for their deletion included: they read the context too.
    qDeleteAll(findChildren<StatusBar*>(QString(), Qt::FindDirectChildrenOnly));
    delete m_centralWidget;
    qDeleteAll(findChildren<MainMenuBar*>(QString(), Qt::FindDirectChildrenOnly));
    // Its buttons read the view context, which goes with the window's children.
    delete m_leftToolBar.data();
    delete m_filesTransferDialog.data();
}

void MainWindowImpl::showOptionsWidget(const QString& configSectionClassName)
{
    // A window on its way out stays out of sight; a new one may serve the profile.
    if (isGentleDeletionInProgress())
        return;
    OptionsWidget* widget =
        options_dialog_impl::OperatorConsoleOptionsWidget::create(m_viewContext->profile(), this);
    if (!configSectionClassName.isEmpty())
        widget->showOptionsPage(configSectionClassName);
    ToolWidget::open(widget, this, ToolWidgetParams());
    // Asked for from the tray or another window, the window may be out of sight.
    WidgetUtil::bringToFront(this);
}

void MainWindowImpl::showMinimizedAfterRestore()
{
    // The geometry keeper restores the stored state at the first show.
    show();
    showMinimized();
}

void MainWindowImpl::startAutoLoginTimer()
{
    // The connection is the timer's parent: a window deleted within the second
    // takes the timer along, and no login starts.
    Network* network = m_viewContext->network();
    auto* timer = new QTimer(network);
    timer->setObjectName(QStringLiteral("AutoLoginTimer"));
    timer->setSingleShot(true);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, network, [network, timer] {
        timer->deleteLater();
        network->connectToChatServer();
    });
    timer->start();
}

void MainWindowImpl::closeMainWindow()
{
    MainWindowDeleter::startGentleDeletion(this);
}

CannedResponsesDialog* MainWindowImpl::cannedResponsesDialog()
{
    if (!m_cannedResponsesDialog) {
        // A top-level window of its own that takes the window's palette.
        m_cannedResponsesDialog = new CannedResponsesDialog(m_viewContext, this);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::cannedResponseItemActionPerformed,
                this, &MainWindowImpl::onCannedResponseItemActionPerformed);
        connect(m_cannedResponsesDialog, &CannedResponsesDialog::insertCannedResponseTextRequested,
                this, &MainWindowImpl::onInsertCannedResponseTextRequested);
    }
    return m_cannedResponsesDialog;
}

FilesTransferDialog* MainWindowImpl::filesTransferDialog() const
{
    return m_filesTransferDialog;
}

AccessRestrictionsDialog* MainWindowImpl::accessRestrictionsDialog()
{
    if (!m_accessRestrictionsDialog)
        m_accessRestrictionsDialog = new AccessRestrictionsDialog(m_viewContext, this);
    return m_accessRestrictionsDialog;
}

void MainWindowImpl::applyViewConfig()
{
    // Qt's setters hide a replaced bar and delete it later.
    const ViewConfig& config = ViewConfig::getFrom(m_viewContext->profile());
    if (config.m_isMenuBarVisible) {
        if (!qobject_cast<MainMenuBar*>(menuWidget())) {
            auto* bar = new MainMenuBar(m_viewContext, this);
            setMenuWidget(bar);
            // A bar made after the window was shown stays hidden otherwise.
            bar->show();
        }
    } else if (menuWidget()) {
        setMenuWidget(nullptr);
    }
    if (config.m_isStatusBarVisible) {
        if (!m_statusBar) {
            m_statusBar = new StatusBar(m_viewContext, this);
            setStatusBar(m_statusBar);
            m_statusBar->show();
        }
    } else {
        // QMainWindow::statusBar() would make a plain bar to remove.
        setStatusBar(nullptr);
        m_statusBar = nullptr;
    }
}

void MainWindowImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (!ViewConfig::getFrom(event.oldConfigSections())
             .equals(ViewConfig::getFrom(event.newConfigSections())))
        applyViewConfig();
}

void MainWindowImpl::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::AppealToUser)
        return;
    const auto& appeal = static_cast<const AppealToUserModelEvent&>(modelEvent);
    // open(), not exec(): the model is in the middle of a change, and a nested
    // event loop could delete this window under the box.
    auto* box = new QMessageBox(QMessageBox::Information, appeal.title(), appeal.text(),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindowImpl::showCannotTransferFile(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, MainWindowTexts::cannotTransferFile(), text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindowImpl::sendImageToRoom(qlonglong roomId, const QImage& image)
{
    ToolWidget::open(new SendImageToRoomDialog(roomId, image, this), this, ToolWidgetParams());
}

void MainWindowImpl::sendFilesToRoom(qlonglong roomId, const QStringList& filesList)
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(roomId);
    if (!room) {
        showCannotTransferFile(QStringLiteral("The room has not been created yet."));
        return;
    }
    if (room->isProactive()) {
        showCannotTransferFile(MainWindowTexts::cannotTransferFileInviteVisitorFirst());
        return;
    }
    m_filesTransferDialog->sendFilesToRoom(roomId, filesList, false);
}

void MainWindowImpl::chooseAndInviteOperatorInRoom(qlonglong roomId)
{
    ToolWidget::open(OperatorInvitationWidget::create(roomId, m_viewContext, this), window(),
                     ToolWidgetParams());
}

void MainWindowImpl::onCreateRoomActionsRequested(qlonglong roomId, RoomActions** out)
{
    // The view context keeps and deletes them.
    *out = RoomActions::create(roomId, m_viewContext, nullptr);
}

void MainWindowImpl::onCannedResponseItemActionPerformed()
{
    m_centralWidget->topSplitter()->focusInputPane();
}

void MainWindowImpl::onInsertCannedResponseTextRequested(const QString& text)
{
    m_centralWidget->topSplitter()->insertTextIntoCurrentInputPane(text);
}

void MainWindowImpl::onSystemThemeChanged(bool isDarkTheme)
{
    PaletteConfig config = PaletteConfig::getFrom(m_viewContext->profile());
    if (!config.m_useSystemMode)
        return;
    config.m_isDarkMode = isDarkTheme;
    config.saveTo(m_viewContext->profile());
}

void MainWindowImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MPalette::forObject(this)->bg(1));
    if (m_firstFrameLogged)
        return;
    m_firstFrameLogged = true;
    // Once the whole frame is painted and on screen: the log then tells how
    // long the start took until the operator saw the window.
    QTimer::singleShot(0, this, [this] {
        qDebug() << "The main window shows its first frame";
        emit firstFrameShown();
    });
}

void MainWindowImpl::closeEvent(QCloseEvent* event)
{
    if (GeneralConfig::getFrom(m_viewContext->profile()).m_bHideWhenClose) {
        // To the tray: the account stays logged in.
        event->ignore();
        SystemTrayPresence::hideToTray(this);
        return;
    }
    if (!mayCloseMainWindow()) {
        event->ignore();
        return;
    }
    closeMainWindow();
}

void MainWindowImpl::showEvent(QShowEvent* event)
{
    MainWindow::showEvent(event);
    emit signalShowHide(true);
}

void MainWindowImpl::hideEvent(QHideEvent* event)
{
    MainWindow::hideEvent(event);
    emit signalShowHide(false);
}

void MainWindowImpl::changeEvent(QEvent* event)
{
    MainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() ||
        !GeneralConfig::getFrom(m_viewContext->profile()).m_bHideWhenMinimized)
        return;
    // Without a tray it stays minimised, where the task bar brings it back.
    if (SystemTrayPresence::isAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

} // namespace main_window_impl
