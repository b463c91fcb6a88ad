#pragma once

#include "main_window.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class AccessRestrictionsDialog;
class CannedResponsesDialog;
class CentralWidget;
class FilesTransferDialog;
class QImage;
class LeftToolBar;
class ModelEvent;
class ProfileUpdatedEvent;
class RoomActions;
class StatusBar;

namespace main_window_impl {

// The window of one open profile, built whole for its view context: the core
// and window actions, the left tool bar, the central widget with the panes,
// menu and status bar as the view settings say, the tray icon, the handler of
// the connection's events, the alarms and the window's dialogs. Closing it
// hides it to the tray or logs the account out and deletes it gently.
class MainWindowImpl : public MainWindow
{
    Q_OBJECT

public:
    explicit MainWindowImpl(ViewContext* viewContext);
    // The transfers stop first; the window's widgets and dialogs go before the
    // view context with the model and the connection they read.
    ~MainWindowImpl() override;

    ViewContext* viewContext() const override { return m_viewContext; }
    void closeMainWindow() override;

    // Made on first use.
    CannedResponsesDialog* cannedResponsesDialog();
    AccessRestrictionsDialog* accessRestrictionsDialog();
    FilesTransferDialog* filesTransferDialog() const;
    CentralWidget* centralWidget() const { return m_centralWidget; }

    // Adds or removes the menu bar and the status bar as the profile's view
    // settings say.
    void applyViewConfig();

    // A modal refusal of a transfer the operator asked for.
    static void showCannotTransferFile(const QString& text);

signals:
    void signalShowHide(bool show);

private slots:
    void onModelEvent(const ModelEvent& modelEvent);
    void onCannedResponseItemActionPerformed();
    void onInsertCannedResponseTextRequested(const QString& text);
    void chooseAndInviteOperatorInRoom(qlonglong roomId);
    void sendFilesToRoom(qlonglong roomId, const QStringList& filesList);
    void sendImageToRoom(qlonglong roomId, const QImage& image);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onCreateRoomActionsRequested(qlonglong roomId, RoomActions** out);
    void onSystemThemeChanged(bool isDarkTheme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void startAutoLoginTimer();
    // Docked over this window; an empty name keeps the widget's remembered page.
    void showOptionsWidget(const QString& configSectionClassName);
    void showMinimizedAfterRestore();

    ViewContext* m_viewContext;
    QPointer<FilesTransferDialog> m_filesTransferDialog;
    QPointer<LeftToolBar> m_leftToolBar;
    CentralWidget* m_centralWidget = nullptr;
    QPointer<CannedResponsesDialog> m_cannedResponsesDialog;
    QPointer<AccessRestrictionsDialog> m_accessRestrictionsDialog;
    QPointer<StatusBar> m_statusBar;
    bool m_firstFrameLogged = false;
};

} // namespace main_window_impl
