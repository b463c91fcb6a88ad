/*
 * Checks the delayed closing of a main window: it is hidden and disabled at once, the connection
 * is ended as its state requires, and the window is deleted only after a wait. DeletionFixture
 * sets up a shown window in a chosen network state, and the tests start the deletion, inspect the
 * wait, then end it by hand. Firing the timer and running the deferred deletions are separate
 * steps and must come in that order, so the moment between them can be inspected. No test sits
 * through the real wait.
 */
#include "impl/main_window_deleter.h"
#include "impl/network_event_handler.h"

#include "fake_network.h"
#include "message_recorder.h"
#include "model.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using main_window_impl::MainWindowDeleter;
using main_window_impl::NetworkEventHandler;

namespace {

// A modal window of the main window's that counts how often it is closed.
class ModalChild : public QWidget
{
public:
    // Qt::Dialog makes this a window of its own despite the parent, while the parent still owns it
    // and deletes it with itself.
    explicit ModalChild(QWidget* parent)
        : QWidget(parent, Qt::Dialog)
    {
        setWindowModality(Qt::WindowModal);
    }

    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// A shown window in the given state of its connection, with a room in its
// model, its network event handler and a modal child.
struct DeletionFixture
{
    // The order matters: the network state is set before the NetworkEventHandler exists, so
    // reaching the starting state isn't an event for it. The handler and the modal child are given
    // the window as parent, so nothing here deletes them.
    explicit DeletionFixture(NetworkState state)
    {
        views.logIn(501);
        views.createRoom(100);
        views.network()->setState(state);
        window = views.window();
        new NetworkEventHandler(views.context(), window);
        window->show();
        modalChild = new ModalChild(window);
        modalChild->show();
        destructions = std::make_unique<QSignalSpy>(window.data(), &QObject::destroyed);
    }

    // Dereferences the window, so it may be called only while the window is alive. Only direct
    // children with that object name count.
    bool hasHandler() const
    {
        return window->findChild<NetworkEventHandler*>("NetworkEventHandler",
                                                       Qt::FindDirectChildrenOnly) != nullptr;
    }
    // Gives null for a null deleter as well as for one without a timer, so a test can pass the
    // result straight to endWait(), which checks it.
    static QTimer* timerOf(MainWindowDeleter* deleter)
    {
        return deleter ? deleter->findChild<QTimer*>() : nullptr;
    }
    // Delivers deleteLater() requests and nothing else, so timers and other queued events can't
    // interfere between two checks.
    static void runDeferredDeletions()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared first and so destroyed last: the spy and the pointers go before the context and the
    // window they refer to.
    ViewContextFixture views;
    QPointer<TestMainWindow> window;
    // A plain pointer that dangles once the window is deleted, so its count has to be read before
    // runDeferredDeletions().
    ModalChild* modalChild;
    std::unique_ptr<QSignalSpy> destructions;
};

// Fires the deleter's wait at once.
void endWait(QTimer* timer)
{
    // A failed QVERIFY returns from this helper only, and the calling test goes on, though it is
    // marked as failed.
    QVERIFY(timer);
    // Emits the signal by name instead of letting the interval pass, which spares the LoggedIn row
    // its 1500 ms.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class MainWindowDeleterTest : public QObject
{
    Q_OBJECT

private slots:
    // Three cases: steady offline has nothing to end and waits 0 ms, logged in sends one logout
    // and waits 1500 ms, and the five states between them send one disconnect and wait 500 ms.
    void closesGentlyAfterItsWait_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("logouts");
        QTest::addColumn<int>("disconnects");
        QTest::addColumn<int>("waitMillis");
        QTest::newRow("SteadyOffline") << 0 << 0 << 0 << 0;
        QTest::newRow("TemporaryFailureOffline") << 1 << 0 << 1 << 500;
        QTest::newRow("GettingChatWebConfig") << 2 << 0 << 1 << 500;
        QTest::newRow("Connecting") << 3 << 0 << 1 << 500;
        QTest::newRow("Authenticating") << 4 << 0 << 1 << 500;
        QTest::newRow("LoggedIn") << 5 << 1 << 0 << 1500;
        QTest::newRow("Reconnecting") << 6 << 0 << 1 << 500;
    }
    void closesGentlyAfterItsWait()
    {
        QFETCH(int, state);
        QFETCH(int, logouts);
        QFETCH(int, disconnects);
        QFETCH(int, waitMillis);
        DeletionFixture f(NetworkState::fromInt(state));
        FakeNetwork* network = f.views.network();
        QVERIFY(f.hasHandler());

        QPointer<MainWindowDeleter> deleter = MainWindowDeleter::startGentleDeletion(f.window);
        QVERIFY(deleter);
        // Without a parent the deleter isn't destroyed along with the window, so it can finish its
        // work and must then delete itself.
        QVERIFY(!deleter->parent());
        QVERIFY(f.window->isHidden());
        QVERIFY(!f.window->isEnabled());
        QCOMPARE(f.window->property("IsGentleDeletionInProgress"), QVariant(true));
        QVERIFY(!f.hasHandler());
        QCOMPARE(network->logoutCount(), logouts);
        QCOMPARE(network->disconnectCount(), disconnects);

        QTimer* timer = DeletionFixture::timerOf(deleter);
        QVERIFY(timer);
        // Holds for the interval of 0 as well, because no event loop has run since the start and
        // the timer had no chance to fire.
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), waitMillis);

        // The connection going offline in the wait reaches nobody.
        network->setState(NetworkState::SteadyOffline);
        // The room stays in the model because the handler that would have reacted to the change
        // was removed when the deletion began.
        QVERIFY(f.views.context()->model()->roomPool()->containsRoomId(100));
        QCOMPARE(f.modalChild->closes, 0);

        endWait(timer);
        QCOMPARE(f.modalChild->closes, 1);
        // Deleted on the next pass, not from inside the timer's signal.
        QVERIFY(f.window);
        DeletionFixture::runDeferredDeletions();
        QVERIFY(!f.window);
        QVERIFY(!deleter);
        QCOMPARE(f.destructions->size(), 1);
    }

    void aSecondCloseLogsAndDeletesOnce()
    {
        DeletionFixture f(NetworkState::LoggedIn);
        // Installed before the first call, so a critical message logged by that call would show up
        // in the counts below.
        MessageRecorder recorder;
        QPointer<MainWindowDeleter> deleter = MainWindowDeleter::startGentleDeletion(f.window);
        // Must come before the call that logs. It keeps the expected message out of the output and
        // fails the test if the message never arrives.
        QTest::ignoreMessage(QtCriticalMsg, "Gentle deletion of MainWindow already in progress");
        QCOMPARE(MainWindowDeleter::startGentleDeletion(f.window), nullptr);
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 QStringList{"Gentle deletion of MainWindow already in progress"});
        // Still one logout: the refused second call returns null and leaves the connection alone.
        QCOMPARE(f.views.network()->logoutCount(), 1);

        endWait(DeletionFixture::timerOf(deleter));
        DeletionFixture::runDeferredDeletions();
        QVERIFY(!f.window);
        QVERIFY(!deleter);
        QCOMPARE(f.destructions->size(), 1);
        QCOMPARE(recorder.texts(QtCriticalMsg).size(), 1);
    }

    // Covers the window vanishing under the deleter. The timer belongs to the deleter, so it
    // remains valid after closeWindow(), and when it fires the deleter finds no window, logs that
    // and removes itself. One destruction in total shows that the window wasn't deleted again.
    void aWindowDeletedInTheWaitIsLoggedAndTheDeleterGoes()
    {
        DeletionFixture f(NetworkState::Connecting);
        QPointer<MainWindowDeleter> deleter = MainWindowDeleter::startGentleDeletion(f.window);
        QTimer* timer = DeletionFixture::timerOf(deleter);
        QVERIFY(timer);
        // A deleted profile takes its window at once.
        f.views.closeWindow();
        QVERIFY(!f.window);
        QTest::ignoreMessage(QtCriticalMsg, "m_mainWindow == nullptr");
        endWait(timer);
        DeletionFixture::runDeferredDeletions();
        QVERIFY(!deleter);
        QCOMPARE(f.destructions->size(), 1);
    }
};

QTEST_MAIN(MainWindowDeleterTest)
#include "tst_main_window_deleter.moc"
