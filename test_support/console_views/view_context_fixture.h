#pragma once

#include "abstract_core_actions.h"
#include "abstract_room_actions.h"
#include "main_window.h"

#include <QList>
#include <QPointer>
#include <QString>

class FakeNetwork;
class Profile;
class ViewContext;

// A plain window that does for its view context what the console's main
// window does: it registers itself and the core actions, and answers the
// room-actions request with a TestRoomActions.
class TestMainWindow : public MainWindow
{
    Q_OBJECT

public:
    explicit TestMainWindow(ViewContext* context);

    ViewContext* viewContext() const override { return m_context; }
    void closeMainWindow() override { deleteLater(); }

    // The room ids the context asked actions for, in order.
    const QList<qint64>& roomActionsRequests() const { return m_roomActionsRequests; }

private:
    ViewContext* m_context;
    QList<qint64> m_roomActionsRequests;
};

// Core actions with one plain action each.
class TestCoreActions : public AbstractCoreActions
{
public:
    explicit TestCoreActions(QObject* parent);

    QAction* setPresenceStatusToOnlineAction() override { return m_actions[0]; }
    QAction* setPresenceStatusToAwayAction() override { return m_actions[1]; }
    QAction* sendErrorReportAction() override { return m_actions[2]; }
    QAction* checkForNewVersionAction() override { return m_actions[3]; }
    QAction* toggleDarkModeAction() override { return m_actions[4]; }
    QAction* networkDiagnosticsAction() override { return m_actions[5]; }
    QAction* loginLogoutAction() override { return m_actions[6]; }
    QAction* forceLogoutAction() override { return m_actions[7]; }

private:
    QList<QAction*> m_actions;
};

// Room actions with one plain action each. Leaving removes the room from the
// model at once, as leaving the pending proactive room does, and then reads
// the set's own members: with the set deleted under it, that is a use after free.
class TestRoomActions : public AbstractRoomActions
{
public:
    TestRoomActions(qint64 roomId, ViewContext* context);

    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() override { return m_actions[0]; }
    QAction* copyLastMessageAction() override { return m_actions[1]; }
    QAction* leaveRoomAction() override { return m_actions[2]; }
    QAction* sendFileToRoomAction() override { return m_actions[3]; }
    QAction* sendImageFromClipboardAction() override { return m_actions[4]; }
    QAction* showOperatorsInvitationListAction() override { return m_actions[5]; }
    QAction* snippingToolAction() override { return m_actions[6]; }
    QAction* toggleRoomImagePreviewAction() override { return m_actions[7]; }
    QAction* blockVisitorByIPAction() override { return m_actions[8]; }
    void addActionsTo(QMenu* menu) override;
    QAction* createInviteOperatorToRoomAction(qint64 operatorSessionId, QObject* parent) override;

    // The rooms this set's leave action left.
    const QList<qint64>& leftRoomIds() const { return m_leftRoomIds; }

private:
    void leave();

    qint64 m_roomId;
    ViewContext* m_context;
    QList<QAction*> m_actions;
    QList<qint64> m_leftRoomIds;
};

// What the view fixtures put into a profile's model.
namespace ViewFixtures {
// Logged in as session `mySessionId` with the console state loaded, the own
// presence as given.
void logIn(ViewContext* context, FakeNetwork* network, qint64 mySessionId, int presenceStatus);
void createRoom(ViewContext* context, qint64 roomId, bool talker);
void openInvitation(ViewContext* context, qint64 visitorId, bool pending);
} // namespace ViewFixtures

// One open profile as the registry of main windows builds it, over a fake
// connection: a profile of its own in the store, the view context, and a
// test window as the context's parent.
class ViewContextFixture
{
public:
    ViewContextFixture();
    // Deletes the window, unless something else did, and with it the context,
    // and what waits for deletion.
    ~ViewContextFixture();
    ViewContextFixture(const ViewContextFixture&) = delete;
    ViewContextFixture& operator=(const ViewContextFixture&) = delete;

    Profile* profile() const { return m_profile; }
    FakeNetwork* network() const { return m_network; }
    ViewContext* context() const { return m_context; }
    TestMainWindow* window() const { return m_window; }

    // Logged in as session `mySessionId` with the console state loaded, the
    // own presence as given.
    void logIn(qint64 mySessionId, int presenceStatus = 1);
    // A room the operator talks in (or only monitors).
    void createRoom(qint64 roomId, bool talker = true);
    // The proactive room of an invitation to a visitor on the site; pending
    // once the invitation was sent.
    void openInvitation(qint64 visitorId, bool pending);
    // Deletes the window and the context now, so a test can watch it happen.
    void closeWindow();

private:
    Profile* m_profile;
    FakeNetwork* m_network = nullptr;
    ViewContext* m_context;
    QPointer<TestMainWindow> m_window;
};
