/*
 * Checks which messages the view context lets the operator edit, and when an edit in progress
 * ends. setUp() turns an EditCase into a model with three rooms and their messages, then puts the
 * fake network into the state the case asks for. The table-driven test compares both the verdict
 * and the reason for each case. The other edit tests start from the default case and watch the
 * context's change signal, and the last test goes through the texts language by language.
 */
#include "fake_network.h"
#include "model.h"
#include "model_fixtures.h"
#include "my_operator_permissions.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "view_context_texts.h"

#include "internationalization/tr.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr qint64 me = 500;
constexpr qint64 talkedIn = 100;
constexpr qint64 monitored = 200;
// The largest qint64, the id under which the pool keeps the pending invitation's room.
constexpr qint64 invitation = 9223372036854775807;

// What the operator's state is when an edit is asked for.
struct EditCase
{
    // The defaults describe an edit that would be granted: logged in, loaded, permitted, latest
    // own message. A row therefore names only what it changes, but has to set expectedAllowed
    // itself when it expects a yes.
    NetworkState::Value networkState = NetworkState::LoggedIn;
    bool loaded = true;
    bool allowedToEdit = true;
    qint64 roomId = talkedIn;
    qint64 textMessageId = 4;
    bool expectedAllowed = false;
    QString expectedReason;
};

// The parameter gives the rows' braced lists their type; a bare braced list cannot be streamed
// into a test row.
void addRow(const char* name, const EditCase& editCase)
{
    QTest::newRow(name) << editCase;
}

} // namespace

// Lets EditCase travel through the test table as a meta type. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(EditCase)

class CanEditTextMessageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so no row sees the rooms or
    // signals of another.
    void init() { m_fixture = std::make_unique<ViewContextFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void onlyTheThreeLatestOwnMessagesAreEditable_data()
    {
        QTest::addColumn<EditCase>("editCase");
        const QString mustLogIn = ViewContextTexts::youMustBeLoggedIn();
        const QString disabled = ViewContextTexts::optionDisabledForYou();
        const QString threeLatest = ViewContextTexts::youCanEditThreeLatestTextMessages();
        addRow("offline",
               {.networkState = NetworkState::SteadyOffline, .expectedReason = mustLogIn});
        addRow("reconnecting",
               {.networkState = NetworkState::Reconnecting, .expectedReason = mustLogIn});
        // A connection that is logged in is not enough: until the state has been loaded, the
        // answer is the same as offline.
        addRow("logged in, state not loaded", {.loaded = false, .expectedReason = mustLogIn});
        // Two conditions fail here, and the login reason is expected to win over the permission
        // one.
        addRow("offline and not allowed", {.networkState = NetworkState::SteadyOffline,
                                           .allowedToEdit = false,
                                           .expectedReason = mustLogIn});
        addRow("not allowed to edit", {.allowedToEdit = false, .expectedReason = disabled});
        addRow("missing room",
               {.roomId = 42, .expectedReason = QStringLiteral("Room not found by roomId=42.")});
        // Messages 14 and 24 are the operator's own and the newest of their rooms, so these two
        // refusals come from the kind of room. They carry no reason.
        addRow("monitored room", {.roomId = monitored, .textMessageId = 14, .expectedReason = {}});
        addRow("pending invitation",
               {.roomId = invitation, .textMessageId = 24, .expectedReason = {}});
        addRow("latest own", {.textMessageId = 4, .expectedAllowed = true, .expectedReason = {}});
        // Own messages are 1 to 4, so the three latest are 4, 3 and 2, and 1 is refused. The later
        // messages 5, 6 and 7 take none of the three places.
        addRow("third latest own",
               {.textMessageId = 2, .expectedAllowed = true, .expectedReason = {}});
        addRow("fourth latest own", {.textMessageId = 1, .expectedReason = threeLatest});
        addRow("visitor's", {.textMessageId = 5, .expectedReason = threeLatest});
        addRow("another operator's", {.textMessageId = 6, .expectedReason = threeLatest});
        // Message 7 carries the operator's own number, so the sender alone does not make a message
        // editable; its type counts as well.
        addRow("own system message", {.textMessageId = 7, .expectedReason = threeLatest});
        addRow("unknown message", {.textMessageId = 99, .expectedReason = threeLatest});
    }
    void onlyTheThreeLatestOwnMessagesAreEditable()
    {
        QFETCH(EditCase, editCase);
        setUp(editCase);
        // The missing room is also logged as critical. The expectation must be set before the
        // call, and the test fails if the line never comes.
        if (editCase.roomId == 42)
            QTest::ignoreMessage(QtCriticalMsg, "Room not found by roomId=42.");
        const CanEditTextMessageResult result =
            m_fixture->context()->canEditTextMessage(editCase.roomId, editCase.textMessageId);
        QCOMPARE(result.allowed, editCase.expectedAllowed);
        QCOMPARE(result.reason, editCase.expectedReason);
    }

    void refusedEditIsIgnored()
    {
        setUp(EditCase());
        ViewContext* context = m_fixture->context();
        QSignalSpy changed(context, &ViewContext::currentTextMessageEditChanged);
        // Message 1 is the fourth latest, so the context keeps its null edit and stays silent.
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(talkedIn, 1));
        QCOMPARE(changed.size(), 0);
        QVERIFY(context->currentTextMessageEdit().isNull());

        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(talkedIn, 3));
        // Setting the same edit again must not announce it twice.
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(talkedIn, 3));
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.at(0).at(0).value<CurrentTextMessageEdit>() ==
                CurrentTextMessageEdit(talkedIn, 3));
        QVERIFY(changed.at(0).at(1).value<CurrentTextMessageEdit>().isNull());
    }

    void deletingWhatIsEditedEndsTheEdit_data()
    {
        QTest::addColumn<bool>("deleteRoom");
        QTest::newRow("message deleted") << false;
        QTest::newRow("room deleted") << true;
    }
    void deletingWhatIsEditedEndsTheEdit()
    {
        QFETCH(bool, deleteRoom);
        setUp(EditCase());
        ViewContext* context = m_fixture->context();
        const CurrentTextMessageEdit edit(talkedIn, 4);
        context->setCurrentTextMessageEdit(edit);
        // Created after the edit has begun, so the spy counts only what ends it.
        QSignalSpy changed(context, &ViewContext::currentTextMessageEditChanged);
        Room* room = context->model()->roomPool()->findRoomById(talkedIn);
        // Message 3 is not the one being edited, and 4 stays among the latest three, so the edit
        // survives.
        room->textMessagePool()->removeTextMessageByTextMessageId(3);
        QCOMPARE(changed.size(), 0);
        if (deleteRoom)
            context->model()->roomPool()->removeRoom(talkedIn);
        else
            room->textMessagePool()->removeTextMessageByTextMessageId(4);
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.at(0).at(0).value<CurrentTextMessageEdit>().isNull());
        QVERIFY(changed.at(0).at(1).value<CurrentTextMessageEdit>() == edit);
        QVERIFY(context->currentTextMessageEdit().isNull());
    }

    void textsInEveryLanguage()
    {
        // Pointers rather than strings, so that each text is asked for again after every language
        // switch.
        const QList<const QString& (*)()> texts{
            &ViewContextTexts::youMustBeLoggedIn,
            &ViewContextTexts::optionDisabledForYou,
            &ViewContextTexts::youCanEditThreeLatestTextMessages,
        };
        const QStringList english{
            "You must be logged in to perform this action",
            "This option is currently disabled for you and can be enabled by the account admin",
            "You can edit three latest text messages",
        };
        for (Tr::LanguageId language : {Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (int i = 0; i < texts.size(); ++i) {
                QVERIFY2(!texts[i]().isEmpty(), qPrintable(english[i]));
                QVERIFY2(texts[i]() != english[i], qPrintable(english[i]));
            }
        }
        // The tables have no Spanish entry; English is expected to stand in.
        for (Tr::LanguageId language : {Tr::English, Tr::Spanish}) {
            Tr::setCurrentLanguageId(language);
            for (int i = 0; i < texts.size(); ++i)
                QCOMPARE(texts[i](), english[i]);
        }
        // The language is set through a static call and outlives the fixture, so it is put back
        // for later tests.
        Tr::setCurrentLanguageId(Tr::English);
    }

private:
    // Room 100, talked in: own operator messages 1 to 4, then a visitor's, another
    // operator's and a system message under the own session. Room 200 is
    // monitored, and the pending invitation has an own message too.
    void setUp(const EditCase& editCase)
    {
        Model* model = m_fixture->context()->model();
        // Everything is built while logged in, whatever the case; its own network state is applied
        // last, so an offline case differs from an online one in nothing else.
        m_fixture->network()->setState(NetworkState::LoggedIn);
        // Comes before the rooms are made, since announcing an identity empties the room pool.
        model->setOperatorConsoleIdentity(1, me, QString(), QString(), false);
        model->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, me, QStringLiteral("Ann"))});
        if (editCase.loaded)
            model->onEndOperatorConsoleStateLoading();
        model->myOperatorPermissions()->setEditMessages(editCase.allowedToEdit);

        m_fixture->createRoom(talkedIn);
        m_fixture->createRoom(monitored, false);
        m_fixture->openInvitation(7, true);
        RoomPool* pool = model->roomPool();
        TextMessagePool* messages = pool->findRoomById(talkedIn)->textMessagePool();
        for (qint64 id = 1; id <= 4; ++id)
            messages->addTextMessage(
                ModelFixtures::textMessage(id, me, TextMessageType::Operator, talkedIn));
        messages->addTextMessage(
            ModelFixtures::textMessage(5, 900, TextMessageType::Visitor, talkedIn));
        messages->addTextMessage(
            ModelFixtures::textMessage(6, 600, TextMessageType::Operator, talkedIn));
        messages->addTextMessage(
            ModelFixtures::textMessage(7, me, TextMessageType::System, talkedIn));
        pool->findRoomById(monitored)->textMessagePool()->addTextMessage(
            ModelFixtures::textMessage(14, me, TextMessageType::Operator, monitored));
        pool->findRoomById(invitation)
            ->textMessagePool()
            ->addTextMessage(
                ModelFixtures::textMessage(24, me, TextMessageType::Operator, invitation));
        m_fixture->network()->setState(NetworkState(editCase.networkState));
    }

    std::unique_ptr<ViewContextFixture> m_fixture;
};

// QTEST_MAIN supplies main(). The moc output is included by hand because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(CanEditTextMessageTest)
#include "tst_can_edit_text_message.moc"
