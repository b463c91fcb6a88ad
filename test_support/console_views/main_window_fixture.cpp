/*
 * Opens a complete main window on a throwaway profile and a fake connection, and removes all of it
 * again. The constructor works from the inside out: profile, optional settings, view context,
 * actions, window. Once the window exists it owns the context, so deleting the window is enough to
 * take the context down. The remaining methods pass the context and connection on to ViewFixtures.
 */
#include "main_window_fixture.h"

#include "config.h"
#include "fake_network.h"
#include "main_window.h"
#include "network_needs.h"
#include "profile.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QCoreApplication>

MainWindowFixture::MainWindowFixture(const Preparation& prepare,
                                     const NetworkFactory& createNetwork)
{
    // A name of its own: nothing an earlier fixture stored reaches this one.
    static int count = 0;
    // Set only when empty, so a name the test program chose itself stays in place.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    // The counter is static and grows first: the fixtures of one run get "main-window-1",
    // "main-window-2" and so on.
    m_profileName = QStringLiteral("main-window-%1").arg(++count);
    m_profile = Config::instance()->getOrCreateProfile(m_profileName);
    // Runs before the context and window are created, so both start with the settings it stores.
    if (prepare)
        prepare(m_profile);
    // The context calls this function when it wants its connection. createNetwork is captured by
    // copy, and `this` is needed to note the result in m_network.
    auto* context = new ViewContext(
        m_profile, nullptr, [this, createNetwork](NetworkNeeds* needs, QObject* parent) {
            FakeNetwork* network = createNetwork ? createNetwork(parent) : new FakeNetwork(parent);
            // Ties the needs object to the connection that uses it, so it is deleted with it.
            needs->setParent(network);
            m_network = network;
            return network;
        });
    m_context = context;
    m_globalActions = std::make_unique<TestGlobalActions>(nullptr);
    // The context receives a raw pointer while the fixture keeps ownership, which is why the
    // actions are released last in the destructor.
    context->setGlobalActions(m_globalActions.get());
    m_window = MainWindow::create(context);
    // The context had no parent until now; from here on it dies with the window.
    context->setParent(m_window);
}

MainWindowFixture::~MainWindowFixture()
{
    // The window and context go before the profile they were built on.
    closeWindow();
    Config::instance()->deleteProfile(m_profileName);
    // The profile, and what the window left for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_globalActions.reset();
}

FakeNetwork* MainWindowFixture::network() const
{
    return m_network;
}

ViewContext* MainWindowFixture::context() const
{
    return m_context;
}

void MainWindowFixture::logIn(qint64 mySessionId, int presenceStatus)
{
    ViewFixtures::logIn(m_context, m_network, mySessionId, presenceStatus);
}

void MainWindowFixture::createRoom(qint64 roomId, bool talker)
{
    ViewFixtures::createRoom(m_context, roomId, talker);
}

void MainWindowFixture::openInvitation(qint64 visitorId, bool pending)
{
    ViewFixtures::openInvitation(m_context, visitorId, pending);
}

void MainWindowFixture::closeWindow()
{
    // m_window is a QPointer, so it is null if the window is already gone, and deleting null does
    // nothing. This lets a test close the window and the destructor call this again.
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
