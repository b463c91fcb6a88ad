/*
 * Sets up a console for view tests without a real server: a fresh profile, a view context over a
 * fake network, and a window that owns the context. The fixture's constructor wires these
 * together; tests then fill the model through logIn(), createRoom() and openInvitation(), which
 * forward to free functions that work on a given context. The window answers the context's
 * requests for room actions while it lives. Teardown deletes window and context first, the profile
 * after them.
 */
#include "view_context_fixture.h"

#include "application_config.h"
#include "config.h"
#include "config_sections.h"
#include "fake_network.h"
#include "general_config.h"
#include "impl/spell_checker_config.h"
#include "login_config.h"
#include "model.h"
#include "model_fixtures.h"
#include "network_needs.h"
#include "operator_pool.h"
#include "palette_settings/palette_config.h"
#include "profile.h"
#include "regional_config.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "text_message_editor_config.h"
#include "text_message_pane_config.h"
#include "view_config.h"
#include "view_context.h"
#include "visitor_pool.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

TestMainWindow::TestMainWindow(ViewContext* context)
    : m_context(context)
{
    m_context->setMainWindow(this);
    m_context->setCoreActions(new TestCoreActions(m_context));
    // The answer goes back through `out`, so the slot has to run before the emit returns; with
    // both objects in one thread the default connection does that.
    connect(m_context, &ViewContext::createRoomActionsRequested, this,
            [this](qlonglong roomId, RoomActions** out) {
                m_roomActionsRequests.append(roomId);
                *out = new TestRoomActions(roomId, m_context);
            });
}

TestCoreActions::TestCoreActions(QObject* parent)
    : AbstractCoreActions(parent)
{
    // The order matters: the header's accessors index this list by position, so "Online" must stay
    // at 0 and "Login" at 6. A text put in the middle would shift the accessors after it.
    for (const char* text : {"Online", "Away", "Send Error Report", "Check for New Version",
                             "Dark Mode", "Network Diagnostics", "Login", "Logout on all devices"})
        m_actions.append(new QAction(QString::fromUtf8(text), this));
}

TestRoomActions::TestRoomActions(qint64 roomId, ViewContext* context)
    : m_roomId(roomId)
    , m_context(context)
{
    for (const char* text :
         {"Copy Nickname", "Copy Last Message", "Leave this room", "Send file",
          "Send image from Clipboard", "Invite operator to current room", "Take a screenshot",
          "Hide image previews", "Block this visitor by IP"})
        m_actions.append(new QAction(QString::fromUtf8(text), this));
    // Has to follow the loop, because leaveRoomAction() reads m_actions[2].
    connect(leaveRoomAction(), &QAction::triggered, this, &TestRoomActions::leave);
}

void TestRoomActions::addActionsTo(QMenu* menu)
{
    menu->addActions(m_actions);
}

QAction* TestRoomActions::createInviteOperatorToRoomAction(qint64 operatorSessionId,
                                                           QObject* parent)
{
    return new QAction(QString::number(operatorSessionId), parent);
}

void TestRoomActions::leave()
{
    m_context->model()->roomPool()->removeRoom(m_roomId);
    m_leftRoomIds.append(m_roomId);
}

namespace {

ConfigSections viewContextSections()
{
    return ConfigSections({new GeneralConfig, new LoginConfig, new PaletteConfig,
                           new RegionalConfig, new RoomTabPaneConfig, new TextMessagePaneConfig,
                           new TextMessageEditorConfig, new spell_checker_impl::SpellCheckerConfig,
                           new ViewConfig});
}

} // namespace

ViewContextFixture::ViewContextFixture()
{
    // A name of its own: nothing an earlier fixture stored reaches this one.
    static int count = 0;
    // Where the store lies; the program's own name is the application's.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    // The spell checker of an input pane registers its settings with the
    // program's configuration, as the other views read theirs from it.
    if (!ApplicationConfig::hasInstance())
        Config::instance();
    m_profile = new Profile(QStringLiteral("view-context-%1").arg(++count), viewContextSections());
    // The context gets its network from this factory, which keeps the pointer so that tests can
    // drive the connection. The needs become a child of the network and are deleted with it.
    m_context = new ViewContext(m_profile, nullptr, [this](NetworkNeeds* needs, QObject* parent) {
        m_network = new FakeNetwork(parent);
        needs->setParent(m_network);
        return m_network;
    });
    m_window = new TestMainWindow(m_context);
    // The context can get its parent only now, as the window's constructor needs the context
    // first. From here on, deleting the window deletes both.
    m_context->setParent(m_window);
}

ViewContextFixture::~ViewContextFixture()
{
    // The context was built on the profile, so it has to go before the profile does.
    closeWindow();
    delete m_profile;
    // The rooms and action sets that left during the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ViewFixtures::logIn(ViewContext* context, FakeNetwork* network, qint64 mySessionId,
                         int presenceStatus)
{
    Model* model = context->model();
    network->setState(NetworkState::LoggedIn);
    model->setOperatorConsoleIdentity(1, mySessionId, QString(), QString(), false);
    // The operator carries the same ids, 1 and `mySessionId`, as the identity set above, so both
    // describe one person.
    model->operatorPool()->setOperators({ModelFixtures::anOperator(
        1, mySessionId, QStringLiteral("Ann"), OperatorPresenceStatus(presenceStatus))});
    model->onEndOperatorConsoleStateLoading();
}

void ViewFixtures::createRoom(ViewContext* context, qint64 roomId, bool talker)
{
    context->model()->roomPool()->createOrUpdateRoom(
        roomId, talker ? RoomRelationType::Talker : RoomRelationType::Monitor,
        QStringLiteral("Room %1").arg(roomId), QString(), RoomStatus::Regular, QString(), true);
}

void ViewFixtures::openInvitation(ViewContext* context, qint64 visitorId, bool pending)
{
    Model* model = context->model();
    model->visitorPool()->setVisitorMonitoringOn();
    model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(visitorId));
    model->roomPool()->startProactiveChat(visitorId);
    // The lookup result is used unchecked: it counts on startProactiveChat() having put a room
    // under the proactive id.
    if (pending)
        model->roomPool()->findRoomById(Room::proactiveRoomId)->setProactivePending();
}

void ViewContextFixture::logIn(qint64 mySessionId, int presenceStatus)
{
    ViewFixtures::logIn(m_context, m_network, mySessionId, presenceStatus);
}

void ViewContextFixture::createRoom(qint64 roomId, bool talker)
{
    ViewFixtures::createRoom(m_context, roomId, talker);
}

void ViewContextFixture::openInvitation(qint64 visitorId, bool pending)
{
    ViewFixtures::openInvitation(m_context, visitorId, pending);
}

void ViewContextFixture::closeWindow()
{
    // The guarded pointer is null once the window is gone, and deleting null does nothing, so the
    // destructor may call this again after a test did. The raw pointers do not notice the deletion
    // and are cleared by hand.
    delete m_window.data();
    m_window = nullptr;
    m_context = nullptr;
    m_network = nullptr;
}
