/*
 * Tests the view context as a whole on a fake network: the making and taking down of its parts,
 * the choice of the current room, the cached room actions, the image-preview switches and leaving
 * rooms. The tests mostly change the model directly and then read the context's getters and
 * signals. A created room is selected only on a later turn of the event loop, while a deletion is
 * answered at once, so tests call nextTurn() after creating rooms whose selection matters. Room
 * actions die through deferred deletion, which runDeferredDeletes() carries out.
 */
#include "chat_server_event_handler.h"
#include "controller.h"
#include "core_actions.h"
#include "fake_network.h"
#include "model.h"
#include "model_event_recorder.h"
#include "network_needs.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "room_to_image_preview_relations.h"
#include "text_message_pane_config.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The id of the pending invitation's room, the largest qint64.
constexpr qint64 proactiveRoomId = 9223372036854775807;

using RoomChange = QPair<qint64, qint64>;

// Every currentRoomChanged as (new, old).
class RoomChanges : public QObject
{
public:
    // Records from its construction on, so a test makes it once the changes it does not care about
    // are over. With `this` as the connection's context, recording ends with the recorder.
    explicit RoomChanges(ViewContext* context)
    {
        connect(context, &ViewContext::currentRoomChanged, this,
                [this](qlonglong current, qlonglong old) {
                    changes.append({current, old});
                });
    }
    QList<RoomChange> changes;
};

// One pass of the event loop, as far as the context's deferred steps go.
void nextTurn()
{
    // Runs what has been queued so far, including the context's postponed selection of a created
    // room.
    QCoreApplication::processEvents();
}

void runDeferredDeletes()
{
    // Delivers only the deletions posted by deleteLater(), for all objects, and leaves other
    // queued work alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ViewContextTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<ViewContextFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void childrenInTheOrderTheyNeedEachOther()
    {
        ViewContext* context = m_fixture->context();
        // QObject lists children in the order they were attached, so the list shows the order in
        // which the context made its parts.
        const QObjectList children = context->children();
        // Guards the fixed indexes below, up to at(4).
        QVERIFY(children.size() >= 5);
        QCOMPARE(children.at(0), context->model());
        QCOMPARE(children.at(1), context->network());
        QCOMPARE(children.at(2), context->controller());
        QCOMPARE(children.at(3), context->chatServerEventHandler());
        QCOMPARE(children.at(4), context->roomToImagePreviewRelations());
        // The connection and the controller take their needs over as children.
        QCOMPARE(context->network()->children().constFirst()->metaObject()->className(),
                 "view_context_impl::NetworkNeedsImpl");
        // Unlike the connection's needs, which must be the first child, the controller's may stand
        // anywhere among its children. The class is matched by name, as its type is not included
        // here.
        bool controllerNeeds = false;
        for (const QObject* child : context->controller()->children())
            controllerNeeds |= child->inherits("view_context_impl::ControllerNeedsImpl");
        QVERIFY(controllerNeeds);
        QCOMPARE(context->mainWindow(), m_fixture->window());
        QCOMPARE(context->coreActions()->parent(), context);
        QCOMPARE(context->profile(), m_fixture->profile());
    }

    void closingTheWindowTakesThePartsDownLatestFirst()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->createRoom(1);
        RoomActions* roomActions = context->roomActions(1);
        QStringList destroyed;
        // The name is copied into each lambda, while the list is shared by reference; it outlives
        // the objects, which all go within closeWindow().
        const auto watch = [&destroyed](QObject* object, const QString& name) {
            QObject::connect(object, &QObject::destroyed,
                             [&destroyed, name] { destroyed.append(name); });
        };
        watch(context->model(), "model");
        watch(context->network(), "network");
        watch(context->controller(), "controller");
        watch(context->chatServerEventHandler(), "handler");
        watch(context->roomToImagePreviewRelations(), "relations");
        watch(context->coreActions(), "core actions");
        watch(roomActions, "room actions");
        // Closing the window destroys the context, its child. The expected list is the order of
        // creation reversed: the room actions, made last, go first and the model, which the others
        // rely on, goes last.
        m_fixture->closeWindow();
        QCOMPARE(destroyed, (QStringList{"room actions", "core actions", "relations", "handler",
                                         "controller", "network", "model"}));
    }

    // A login at another chat server or after an outage clears the rooms,
    // and its state brings them back: the open room comes back as the
    // current room, whatever comes first.
    void aNewLoginsStateBringsTheOpenRoomBack_data()
    {
        // `between` names what happens between the first login and the rooms' return, an empty
        // string meaning nothing special. `oneTurnPerRoom` lets the event loop run after each
        // room, so that room 1 can be selected before the open room is back.
        QTest::addColumn<QString>("between");
        QTest::addColumn<QList<qint64>>("roomsAfter");
        QTest::addColumn<bool>("oneTurnPerRoom");
        QTest::addColumn<qint64>("expectedCurrent");
        QTest::newRow("rooms in one turn")
            << QString() << QList<qint64>{1, 2} << false << qint64(2);
        QTest::newRow("a turn per room") << QString() << QList<qint64>{1, 2} << true << qint64(2);
        // Room 2 was open but does not return, so the first room that did, 1, is expected to stay
        // current.
        QTest::newRow("open room not in the state")
            << QString() << QList<qint64>{1, 3} << false << qint64(1);
        QTest::newRow("offline in between")
            << QStringLiteral("offline before") << QList<qint64>{1, 2} << false << qint64(2);
        QTest::newRow("offline once the rooms are gone")
            << QStringLiteral("offline after") << QList<qint64>{1, 2} << false << qint64(2);
        QTest::newRow("offline, open room not in the state")
            << QStringLiteral("offline before") << QList<qint64>{1, 3} << false << qint64(1);
        QTest::newRow("a second reload keeps the open room")
            << QStringLiteral("second reload") << QList<qint64>{1, 2} << false << qint64(2);
    }

    void aNewLoginsStateBringsTheOpenRoomBack()
    {
        QFETCH(QString, between);
        QFETCH(QList<qint64>, roomsAfter);
        QFETCH(bool, oneTurnPerRoom);
        QFETCH(qint64, expectedCurrent);
        ViewContext* context = m_fixture->context();
        Model* model = context->model();
        // An outage empties the model through clear(), without a new identity, which is another
        // way for the open room to vanish.
        const auto goOfflineAndBack = [&] {
            m_fixture->network()->setState(NetworkState::SteadyOffline);
            model->clear();
            m_fixture->network()->setState(NetworkState::LoggedIn);
        };
        m_fixture->logIn(5);
        m_fixture->createRoom(1);
        m_fixture->createRoom(2);
        nextTurn();
        // Room 1 was selected by itself as the first one. Opening room 2 by hand makes the result
        // telling: ending on 2 cannot come from the first-room rule.
        context->setCurrentRoomId(2);
        if (between == QLatin1String("offline before"))
            goOfflineAndBack();

        // The new identity starts a login's state and empties the pool, so no room is current
        // until rooms come back.
        model->setOperatorConsoleIdentity(1, 5, QString(), QString(), false);
        QCOMPARE(context->currentRoomId(), -1);
        // The second identity arrives when no room is current. Room 2 must still be remembered,
        // not replaced by -1.
        if (between == QLatin1String("offline after")) {
            goOfflineAndBack();
            model->setOperatorConsoleIdentity(1, 5, QString(), QString(), false);
        } else if (between == QLatin1String("second reload")) {
            // The first room back is shown while the open one is awaited.
            m_fixture->createRoom(1);
            nextTurn();
            QCOMPARE(context->currentRoomId(), 1);
            // Room 1 is only a stopgap at this point. If this reload remembered it as the open
            // room, the test would end on 1 instead of 2.
            model->setOperatorConsoleIdentity(1, 5, QString(), QString(), false);
        }
        for (const qint64 roomId : std::as_const(roomsAfter)) {
            m_fixture->createRoom(roomId);
            if (oneTurnPerRoom)
                nextTurn();
        }
        nextTurn();
        // Ends the loading and with it the wait for the open room. In the rows without room 2, the
        // wait ends here unfulfilled.
        model->onEndOperatorConsoleStateLoading();
        QCOMPARE(context->currentRoomId(), expectedCurrent);

        // Once the state is complete, rooms come and go as ever.
        model->roomPool()->removeRoom(expectedCurrent);
        // With rooms 1 and 2, removing 2 leads to 1; with rooms 1 and 3, removing 1 leads to 3. A
        // room remembered from before must no longer interfere.
        QCOMPARE(context->currentRoomId(), model->roomPool()->rooms().constFirst()->roomId());
    }

    void relationsHearEachModelEventBeforeTheContext()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->createRoom(1);
        m_fixture->createRoom(2);
        nextTurn();
        QCOMPARE(context->currentRoomId(), 1);
        context->roomToImagePreviewRelations()->setImagePreviewShown(1, false);
        // Starts as false, so the test also fails if the signal never comes.
        bool shownWhenRepicked = false;
        // The signal is emitted while the context handles the deletion, so the lambda sees the
        // relations as they are at that moment. Had the context heard of it first, room 1's switch
        // would still read hidden.
        connect(context, &ViewContext::currentRoomChanged, this, [&] {
            shownWhenRepicked = context->roomToImagePreviewRelations()->isImagePreviewShown(1);
        });
        context->model()->roomPool()->removeRoom(1);
        QCOMPARE(context->currentRoomId(), 2);
        // Room 1's entry was gone: the profile's default answered.
        QVERIFY(shownWhenRepicked);
    }

    void currentRoomFollowsCreationAndDeletion()
    {
        ViewContext* context = m_fixture->context();
        RoomChanges changes(context);
        m_fixture->createRoom(1);
        // The selection waits for the next turn, so creating a room changes nothing yet.
        QCOMPARE(context->currentRoomId(), -1);
        nextTurn();
        QCOMPARE(changes.changes, (QList<RoomChange>{{1, -1}}));

        m_fixture->createRoom(2);
        m_fixture->createRoom(3);
        nextTurn();
        // With a room already current, ordinary new rooms do not take its place.
        QCOMPARE(context->currentRoomId(), 1);
        QCOMPARE(context->currentRoom()->roomId(), 1);
        QVERIFY(context->isCurrentRoom(context->currentRoom()));
        QVERIFY(!context->isCurrentRoom(nullptr));

        context->setCurrentRoomId(3);
        context->model()->roomPool()->removeRoom(3);
        QCOMPARE(context->currentRoomId(), 1);
        // Deleting a room that is not current announces nothing, so this step is absent from the
        // list below.
        context->model()->roomPool()->removeRoom(2);
        QCOMPARE(context->currentRoomId(), 1);
        context->model()->roomPool()->removeRoom(1);
        // Room 1 selected as the first, 3 chosen by hand, back to 1 when 3 goes, and -1 when the
        // pool is empty.
        QCOMPARE(changes.changes, (QList<RoomChange>{{1, -1}, {3, 1}, {1, 3}, {-1, 1}}));
        QCOMPARE(context->currentRoom(), nullptr);
    }

    void roomCreatedWhileAnInvitationIsPendingBecomesCurrent_data()
    {
        QTest::addColumn<bool>("invitationCurrent");
        QTest::addColumn<QList<RoomChange>>("expected");
        // Each pair is (new, old). With the invitation current, its removal first falls back to
        // room 1, and only then does room 5 take over.
        QTest::newRow("another room current") << false << QList<RoomChange>{{5, 1}};
        QTest::newRow("the invitation current")
            << true << QList<RoomChange>{{1, proactiveRoomId}, {5, 1}};
    }
    void roomCreatedWhileAnInvitationIsPendingBecomesCurrent()
    {
        QFETCH(bool, invitationCurrent);
        QFETCH(QList<RoomChange>, expected);
        ViewContext* context = m_fixture->context();
        RoomPool* pool = context->model()->roomPool();
        m_fixture->createRoom(1);
        nextTurn();
        m_fixture->openInvitation(7, false);
        nextTurn();
        // Unlike an ordinary room, an invitation becomes current even though room 1 already was.
        QCOMPARE(context->currentRoomId(), proactiveRoomId);
        pool->findRoomById(proactiveRoomId)->setProactivePending();
        if (!invitationCurrent)
            context->setCurrentRoomId(1);

        RoomChanges changes(context);
        // Made after the context, hence listening behind it on the model's signal.
        ModelEventRecorder later(context->model());
        m_fixture->createRoom(5);
        QVERIFY(!pool->containsRoomId(proactiveRoomId));
        // Later listeners learn that the invitation is gone before they hear of the room that
        // replaces it.
        QCOMPARE(later.shortNames(), (QStringList{"RoomDeleted", "RoomCreated"}));
        // Room 1 in both rows: it was chosen by hand, or it was the fallback for the invitation.
        // Room 5 has to wait for the next turn.
        QCOMPARE(context->currentRoomId(), 1);
        nextTurn();
        QCOMPARE(context->currentRoomId(), 5);
        QCOMPARE(changes.changes, expected);
    }

    void invitationGoneWithinTheTurnIsNotSelected()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->openInvitation(7, false);
        // The invitation goes after its selection was queued but before it ran, so the queued step
        // must cope with a room that no longer exists.
        context->model()->roomPool()->removeRoom(proactiveRoomId);
        nextTurn();
        QCOMPARE(context->currentRoomId(), -1);
    }

    void createdRoomMissingFromThePoolIsLogged()
    {
        ViewContext* context = m_fixture->context();
        QTest::ignoreMessage(QtCriticalMsg, "createdRoom == nullptr");
        // The event is emitted by hand for room 44, which the pool never had. The context must log
        // it and select nothing.
        emit context->model()->modelEvent(RoomCreatedModelEvent(44));
        nextTurn();
        QCOMPARE(context->currentRoomId(), -1);
    }

    void equalValuesAnnounceNothing()
    {
        ViewContext* context = m_fixture->context();
        QSignalSpy rooms(context, &ViewContext::currentRoomChanged);
        QSignalSpy views(context, &ViewContext::currentViewChanged);
        QSignalSpy edits(context, &ViewContext::currentTextMessageEditChanged);
        // These three are the context's starting values, so setting them is no change.
        context->setCurrentRoomId(-1);
        context->setCurrentViewIndex(CurrentViewIndex::Chats);
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
        QCOMPARE(rooms.size() + views.size() + edits.size(), 0);

        // Room 12 is not in the model; the setter takes the id all the same.
        context->setCurrentRoomId(12);
        context->setCurrentRoomId(12);
        context->setCurrentViewIndex(CurrentViewIndex::Visitors);
        // The value 2 is the Visitors view, so an index built from the number must count as equal
        // and announce nothing.
        context->setCurrentViewIndex(CurrentViewIndex(2));
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.at(0).at(0).toLongLong(), 12);
        QCOMPARE(rooms.at(0).at(1).toLongLong(), -1);
        QCOMPARE(views.size(), 1);
        QVERIFY(views.at(0).at(0).value<CurrentViewIndex>() == CurrentViewIndex::Visitors);
        QVERIFY(context->currentViewIndex() == CurrentViewIndex::Visitors);
    }

    void viewValuesInSwitchOrder()
    {
        QList<int> values;
        for (const CurrentViewIndex& index : CurrentViewIndex::values())
            values.append(index.value());
        // The values must run from 0 without gaps, in the order of the views.
        QCOMPARE(values, (QList<int>{0, 1, 2, 3, 4}));
    }

    void roomActionsAreMadeOncePerRoom()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->createRoom(1);
        RoomActions* first = context->roomActions(1);
        QVERIFY(first);
        // The second request is answered from the cache, so the window has been asked only once.
        QCOMPARE(context->roomActions(1), first);
        QCOMPARE(first->roomId(), 1);
        QCOMPARE(first->parent(), context);
        QCOMPARE(m_fixture->window()->roomActionsRequests(), QList<qint64>{1});

        QPointer<RoomActions> old(first);
        context->model()->roomPool()->removeRoom(1);
        // The old set outlives the removal until deferred deletions run, but the cache has already
        // let it go: the next request makes a new one, and the window has been asked twice for
        // room 1.
        QVERIFY(old);
        runDeferredDeletes();
        QVERIFY(!old);
        RoomActions* second = context->roomActions(1);
        QVERIFY(second);
        QCOMPARE(second->roomId(), 1);
        QCOMPARE(m_fixture->window()->roomActionsRequests(), (QList<qint64>{1, 1}));
    }

    void roomActionsOutliveTheHandlerThatDeletedTheirRoom()
    {
        ViewContext* context = m_fixture->context();
        m_fixture->createRoom(3);
        auto* actions = static_cast<TestRoomActions*>(context->roomActions(3));
        QPointer<RoomActions> guard(actions);
        // The room is deleted from within the action's own handler. Destroying the room's actions
        // at once would pull the object from under the running call, so they must live until
        // deferred deletions run.
        actions->leaveRoomAction()->trigger();
        QVERIFY(!context->model()->roomPool()->containsRoomId(3));
        QCOMPARE(actions->leftRoomIds(), QList<qint64>{3});
        runDeferredDeletes();
        QVERIFY(!guard);
    }

    void roomActionsForNoRoomStayCached()
    {
        ViewContext* context = m_fixture->context();
        // No room has the id -1, so no deletion ever drops this set. Clearing the model must leave
        // it cached, with a single request made.
        RoomActions* none = context->roomActions(-1);
        QVERIFY(none);
        m_fixture->createRoom(1);
        context->model()->clear();
        runDeferredDeletes();
        QCOMPARE(context->roomActions(-1), none);
        QCOMPARE(m_fixture->window()->roomActionsRequests(), QList<qint64>{-1});
    }

    void roomActionsWithoutAnAnswerAreNotCached()
    {
        // This context has no window, so nobody answers its request for room actions yet.
        ViewContext context(m_fixture->profile(), nullptr,
                            [](NetworkNeeds* needs, QObject* parent) {
                                auto* network = new FakeNetwork(parent);
                                // The factory has to take the needs over as a child of the
                                // connection; the context relies on that.
                                needs->setParent(network);
                                return network;
                            });
        // The null answer must not be remembered, or the handler connected next would never be
        // asked.
        QCOMPARE(context.roomActions(1), nullptr);
        connect(&context, &ViewContext::createRoomActionsRequested, this,
                [&context](qlonglong roomId, RoomActions** out) {
                    *out = new TestRoomActions(roomId, &context);
                });
        QVERIFY(context.roomActions(1));
    }

    void imagePreviewsStartFromTheProfileDefault_data()
    {
        QTest::addColumn<bool>("shownByDefault");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void imagePreviewsStartFromTheProfileDefault()
    {
        QFETCH(bool, shownByDefault);
        // Set before room 1 is created, since the room's entry takes the default in force at that
        // moment.
        setShowImagePreviewsByDefault(shownByDefault);
        ViewContext* context = m_fixture->context();
        RoomToImagePreviewRelations* relations = context->roomToImagePreviewRelations();
        m_fixture->createRoom(1);
        QCOMPARE(relations->isImagePreviewShown(1), shownByDefault);

        // A later default reaches rooms without an entry only.
        setShowImagePreviewsByDefault(!shownByDefault);
        // Room 1 keeps the value it was created with. Room 2 has no entry yet, so it follows the
        // profile's new default, and keeps that value once created.
        QCOMPARE(relations->isImagePreviewShown(1), shownByDefault);
        QCOMPARE(relations->isImagePreviewShown(2), !shownByDefault);
        m_fixture->createRoom(2);
        QCOMPARE(relations->isImagePreviewShown(2), !shownByDefault);
    }

    void imagePreviewSwitchAnnouncesChangesOnTheContext()
    {
        ViewContext* context = m_fixture->context();
        RoomToImagePreviewRelations* relations = context->roomToImagePreviewRelations();
        QSignalSpy changed(context, &ViewContext::roomToImagePreviewRelationsChanged);
        m_fixture->createRoom(1);
        // Neither call is a change: room 1 is already shown, and room 8 is not in the model, so
        // its switch is not stored and it still reads as shown.
        relations->setImagePreviewShown(1, true);
        relations->setImagePreviewShown(8, false);
        QCOMPARE(changed.size(), 0);
        QVERIFY(relations->isImagePreviewShown(8));
        relations->setImagePreviewShown(1, false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toLongLong(), 1);
        QVERIFY(!relations->isImagePreviewShown(1));
        // Deleting the room forgets the switch.
        context->model()->roomPool()->removeRoom(1);
        QVERIFY(relations->isImagePreviewShown(1));
    }

    void leavingAllRoomsLeavesOnlyThoseTalkedIn()
    {
        m_fixture->logIn(500);
        m_fixture->createRoom(1);
        // Passing false makes this a monitored room, which leaveAllRooms() must not touch.
        m_fixture->createRoom(2, false);
        m_fixture->createRoom(3);
        // Drops what was sent during the preparation, so that only commands caused by
        // leaveAllRooms() are counted.
        m_fixture->network()->clearCommands();
        m_fixture->context()->leaveAllRooms();
        const QStringList left = m_fixture->network()->sent(QStringLiteral("LEAVEROOM"));
        QCOMPARE(left.size(), 2);
        // The commands are expected in room order: room 1 first, then room 3.
        QVERIFY(left.at(0).contains(QLatin1Char('1')));
        QVERIFY(left.at(1).contains(QLatin1Char('3')));
    }

private:
    void setShowImagePreviewsByDefault(bool shown)
    {
        // Reads the whole configuration and writes it back with one field changed, so the
        // profile's other pane settings stay as they were.
        TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(m_fixture->profile());
        config.m_showImagePreviewsByDefault = shown;
        config.saveTo(m_fixture->profile());
    }

    std::unique_ptr<ViewContextFixture> m_fixture;
};

QTEST_MAIN(ViewContextTest)
#include "tst_view_context.moc"
