/*
 * Runs a main window on a fake network and follows what the operator types while the connection
 * drops, stalls and returns. TypedTextsFixture feeds server events by name and sets the network's
 * states; the tests type into the visible input pane and read the commands the network was given.
 * A text sent with Return counts as waiting until the server hands it back as a message, which
 * serverShows() imitates. Rooms leave the model in an outage and return when the console state is
 * loaded again; drafts and the open chat have to survive that.
 */
#include "chat_server_event_feeder.h"
#include "chat_server_event_handler.h"
#include "fake_network.h"
#include "general_config.h"
#include "impl/input_pane_impl.h"
#include "impl/waiting_for_server_line.h"
#include "main_window.h"
#include "main_window_actions.h"
#include "main_window_fixture.h"
#include "modal_box_answerer.h"
#include "model.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_editor.h"
#include "view_context.h"
#include "view_context_texts.h"
#include "waiting_texts.h"

#include "internationalization/tr.h"
#include "manual_clock.h"
#include "mlabel/m_label.h"
#include "mstyle/m_style.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

using input_pane_impl::InputPaneImpl;
using text_message_pane_impl::WaitingForServerLine;

namespace {

constexpr qint64 callingRoomId = 100;
constexpr qint64 runningRoomId = 200;
constexpr qint64 mySessionId = 501;

// One open profile in the console's own window, its server events fed in
// as the connection hands them over.
struct TypedTextsFixture
{
    TypedTextsFixture()
        : window([](Profile* profile) {
            // Closing logs out, as it does unless the profile hides to the tray.
            GeneralConfig general = GeneralConfig::getFrom(profile);
            general.m_bHideWhenClose = false;
            general.saveTo(profile);
        })
        , feed(window.context()->chatServerEventHandler())
    {
        window.window()->resize(860, 560);
        network()->setState(NetworkState::Authenticating);
    }

    FakeNetwork* network() const { return window.network(); }
    ViewContext* context() const { return window.context(); }

    // A login's console state; the rooms in the service's order.
    void loadConsoleState(bool withCall)
    {
        // The rooms are fed between the start and the end event, the calling room first if there
        // is one. mySessionId goes into the start event, and serverShows() sends its texts under
        // the same id, which makes them the operator's own.
        feed.feed(QStringLiteral("StartOperatorConsoleStateLoadingEvent"),
                  {QString::number(mySessionId), "t", "1", "up", "9"});
        network()->setState(NetworkState::LoggedIn);
        feed.feed(QStringLiteral("ServerCompanyStateChangedEvent"),
                  {"1", "9", "9", QString::number(mySessionId), "ann", "Ann", "Ann Smith",
                   "ann@a.example", "Sales", "0", "1"});
        if (withCall)
            addRoom(callingRoomId, QStringLiteral("visitor-calling"), QStringLiteral("Caller"));
        addRoom(runningRoomId, QStringLiteral("regular"), QStringLiteral("Chatting visitor"));
        feed.feed(QStringLiteral("EndOperatorConsoleStateLoadingEvent"));
        // Work that the window has put off to the event loop is done before a test looks at the
        // result.
        QCoreApplication::processEvents();
    }

    // A room is fed as a start and an end event. The status is the service's own word, here
    // "visitor-calling" or "regular", and the operator joins each room as a talker.
    void addRoom(qint64 roomId, const QString& status, const QString& visitor)
    {
        feed.feed(QStringLiteral("StartRoomStateLoadingEvent"),
                  {QString::number(roomId), visitor, QString(), status, QString(), "talker"});
        feed.feed(QStringLiteral("EndRoomStateLoadingEvent"));
    }

    // The connection fails and logs in again, at the same or another chat server.
    void outage(bool withCall)
    {
        network()->setState(NetworkState::TemporaryFailureOffline);
        // Carries out pending deletions before the new login, so that widgets waiting to be
        // deleted are not found among those of the new state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        network()->setState(NetworkState::Connecting);
        network()->setState(NetworkState::Authenticating);
        loadConsoleState(withCall);
    }

    // The chat server hands an own text back as a message of its room.
    void serverShows(qint64 roomId, qint64 messageId, const QString& text)
    {
        // The message carries mySessionId as its sender. Its arrival is what takes the text off
        // the list of waiting ones.
        feed.feed(QStringLiteral("MessageCreatedEvent"),
                  {QString::number(messageId), QString::number(roomId), "5000",
                   QString::number(mySessionId), "Ann", "1", text, "operator", QString(), QString(),
                   "9", "0", QString(), "1"});
    }

    // The input pane the operator sees and types into.
    InputPaneImpl* visibleInputPane() const
    {
        // The result is nullptr both when no pane is visible and when more than one is, so a
        // caller's QVERIFY catches either case.
        InputPaneImpl* visible = nullptr;
        for (InputPaneImpl* pane : window.window()->findChildren<InputPaneImpl*>()) {
            if (pane->isVisible()) {
                if (visible)
                    return nullptr;
                visible = pane;
            }
        }
        return visible;
    }

    static QTextEdit* fieldOf(InputPaneImpl* pane)
    {
        return pane->textMessageEditor()->findChild<QTextEdit*>();
    }

    void type(const QString& text, bool enter)
    {
        // The keys are sent straight to the pane's text field. Without Return the text stays there
        // as a draft.
        InputPaneImpl* pane = visibleInputPane();
        QVERIFY(pane);
        QTest::keyClicks(fieldOf(pane), text);
        if (enter)
            QTest::keyClick(fieldOf(pane), Qt::Key_Return);
    }

    // Finds the line whether it is visible or hidden; nullptr means that the window has none for
    // this room.
    WaitingForServerLine* waitingLine(qint64 roomId) const
    {
        for (WaitingForServerLine* line : window.window()->findChildren<WaitingForServerLine*>()) {
            if (line->roomId() == roomId)
                return line;
        }
        return nullptr;
    }

    bool savePicture(const QString& name) const
    {
        return window.window()->grab().save(QCoreApplication::applicationDirPath() + '/' + name);
    }

    // Declared before the feeder, whose initialiser asks this window for its event handler;
    // members are initialised in the order of their declaration.
    MainWindowFixture window;
    ChatServerEventFeeder feed;
};

} // namespace

// What the operator types in the console's window while the connection
// fails, stalls and comes back.
class TypedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        Tr::setCurrentLanguageId(Tr::English);
    }

    // The rooms come back with the calling room first: the next line must
    // still go to the chat the operator had open, not accept the call.
    void theNextLineAfterAMoveGoesToTheChatThatWasOpen()
    {
        TypedTextsFixture f;
        f.loadConsoleState(true);
        // The open chat has to differ from the first room fed, or the test could not tell keeping
        // the chat from falling back to the first room.
        f.context()->setCurrentRoomId(runningRoomId);

        f.outage(true);
        InputPaneImpl* pane = f.visibleInputPane();
        QVERIFY(pane);
        QCOMPARE(pane->roomId(), runningRoomId);
        // Drops what was sent up to now, so that the commands checked below come from the typed
        // line.
        f.network()->clearCommands();
        f.type(QStringLiteral("Still there?"), true);

        QCOMPARE(f.network()->sent(QStringLiteral("ACCEPTVISCALL")), QStringList());
        const QStringList messages = f.network()->sent(QStringLiteral("MESSAGE"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("MESSAGE %1 ").arg(runningRoomId)),
                 qPrintable(messages.first()));
        QVERIFY(messages.first().endsWith(QStringLiteral("Still there?")));
        const Room* calling = f.context()->model()->roomPool()->findRoomById(callingRoomId);
        QVERIFY(calling);
        QCOMPARE(calling->status(), RoomStatus::VisitorCalling);
        QVERIFY(f.savePicture(QStringLiteral("typed_texts_after_a_move.png")));
    }

    // The service holds its answers while the operator sends three texts.
    void textsWaitingForTheServerShowUnderTheMessages()
    {
        // Declared before the fixture, so that it is in place while the window is built and is
        // destroyed after it.
        ManualClock clock;
        TypedTextsFixture f;
        f.loadConsoleState(false);
        WaitingForServerLine* line = f.waitingLine(runningRoomId);
        QVERIFY(line);
        // The texts go out at 0, 500 and 1000 ms, and the clock stands at 1500 after the loop.
        for (const QString text : {"one", "two", "three"}) {
            f.type(text, true);
            clock.advance(500);
        }
        QCOMPARE(f.network()->sent(QStringLiteral("MESSAGE")).size(), 3);
        QVERIFY(!line->isVisible());

        // Two seconds after the first text.
        clock.advance(WaitingForServerLine::showAfterMillis - 1500);
        // The first text is now exactly showAfterMillis old and the others are 500 and 1000 ms
        // younger, so one is counted. The timer is fired by hand, since the clock moves without
        // real time passing.
        QVERIFY(line->timer()->isActive());
        QMetaObject::invokeMethod(line->timer(), "timeout");
        QVERIFY(line->isVisible());
        QCOMPARE(line->label()->text(),
                 QStringLiteral("Waiting for the server: 1 message(s) not delivered yet"));
        // After another 1000 ms the third text has just reached showAfterMillis as well, which
        // makes three.
        clock.advance(1000);
        QMetaObject::invokeMethod(line->timer(), "timeout");
        QCOMPARE(line->label()->text(),
                 QStringLiteral("Waiting for the server: 3 message(s) not delivered yet"));
        QVERIFY(f.savePicture(QStringLiteral("typed_texts_waiting.png")));

        // The answers are released, one by one.
        f.serverShows(runningRoomId, 1, QStringLiteral("one"));
        QCOMPARE(line->label()->text(),
                 QStringLiteral("Waiting for the server: 2 message(s) not delivered yet"));
        f.serverShows(runningRoomId, 2, QStringLiteral("two"));
        f.serverShows(runningRoomId, 3, QStringLiteral("three"));
        QVERIFY(!line->isVisible());
        // With nothing left to wait for, the timer has to stop too, or it would go on firing for a
        // hidden line.
        QVERIFY(!line->timer()->isActive());
        QCOMPARE(f.context()->waitingTexts()->totalCount(), 0);
    }

    // A room that leaves the model in an outage comes back with what the
    // operator had typed in it, sent or not.
    void aDraftComesBackWithItsRoom_data()
    {
        QTest::addColumn<bool>("enterWhileGone");
        QTest::newRow("typed before the outage") << false;
        QTest::newRow("sent while the room was gone") << true;
    }
    void aDraftComesBackWithItsRoom()
    {
        QFETCH(bool, enterWhileGone);
        TypedTextsFixture f;
        f.loadConsoleState(false);
        f.type(QStringLiteral("Let me check"), false);
        InputPaneImpl* pane = f.visibleInputPane();
        f.network()->setState(NetworkState::TemporaryFailureOffline);
        if (enterWhileGone) {
            // The room has left the model, but its pane stands until the deferred deletion below,
            // so Return still reaches it. The send ends in this log message, and the text has to
            // be kept all the same.
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable(ModelUtil::roomNotFoundMessage(runningRoomId)));
            QTest::keyClick(TypedTextsFixture::fieldOf(pane), Qt::Key_Return);
        }
        // The old pane may be deleted here, so its pointer is not used again and the visible pane
        // is looked up afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.network()->setState(NetworkState::Connecting);
        f.loadConsoleState(false);

        InputPaneImpl* back = f.visibleInputPane();
        QVERIFY(back);
        QCOMPARE(back->textMessageEditor()->messageText(), QStringLiteral("Let me check"));
        // This holds for both rows: a text entered while the room was gone returns as a draft and
        // is not sent by itself.
        QCOMPARE(f.network()->sent(QStringLiteral("MESSAGE")), QStringList());
    }

    // Texts that have not reached the chat server go with the window: the
    // operator is asked before it closes.
    void closingWithWaitingTextsAsksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        // Both ways of closing go through the same three cases. NoButton marks a row in which no
        // box is expected.
        for (const QString how : {"window close", "Close action"}) {
            QTest::addRow("%s, nothing waiting", qPrintable(how))
                << how << false << int(QMessageBox::NoButton) << true;
            QTest::addRow("%s, waiting, kept open", qPrintable(how))
                << how << true << int(QMessageBox::No) << false;
            QTest::addRow("%s, waiting, closed anyway", qPrintable(how))
                << how << true << int(QMessageBox::Yes) << true;
        }
    }
    void closingWithWaitingTextsAsksFirst()
    {
        QFETCH(QString, how);
        QFETCH(bool, waiting);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        TypedTextsFixture f;
        f.loadConsoleState(false);
        if (waiting)
            f.type(QStringLiteral("Are you there?"), true);
        QPointer<MainWindow> window = f.window.window();
        window->show();
        QStringList asked;
        // Set up before closing, because the box blocks until it is answered. Where none is
        // expected nothing is set up, and the list of questions stays empty.
        if (answer != QMessageBox::NoButton)
            answerNextModalBox(QMessageBox::StandardButton(answer), &asked);
        if (how == QLatin1String("window close"))
            window->close();
        else
            f.context()->mainWindowActions()->closeAction()->trigger();

        QCOMPARE(asked, waiting ? QStringList{ViewContextTexts::closeWithUndeliveredTexts()}
                                : QStringList());
        // The window object is still there in each row, even when it closes: at this point it is
        // hidden and marked by the property, and it is deleted later.
        QVERIFY(window);
        QCOMPARE(window->property("IsGentleDeletionInProgress").isValid(), closes);
        QCOMPARE(window->isVisible(), !closes);
        // The window goes once the logout has had its time.
        if (closes)
            QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(TypedTextsTest)
#include "tst_typed_texts.moc"
