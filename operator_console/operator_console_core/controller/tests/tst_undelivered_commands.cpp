/*
 * Checks what is done with commands that a connection kept or gave up. For a kept command the
 * reporter returns a verdict: send it, drop it as obsolete, or treat its room as gone. Separately
 * it takes two lists, the commands given up and those whose room is gone, and shows the operator
 * the message texts in them: as one local notice if the room is still there, or else in one appeal
 * for the texts of all such rooms. Most tests call a reporter of their own; the last one looks at
 * the handler set on the network.
 */
#include "account_model_events.h"
#include "args.h"
#include "controller_texts.h"
#include "impl/controller_impl.h"
#include "impl/sync_manager.h"
#include "impl/undelivered_command_reporter.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "controller_test_case.h"
#include "message_recorder.h"

#include <QTest>

using controller_impl::SyncManager;
using controller_impl::UndeliveredCommandReporter;
using Verdict = UndeliveredCommandHandler::Verdict;

namespace {

// A command as the controller gives it to the connection.
UndeliveredCommand command(const QString& name, const QList<QString>& arguments)
{
    // Args joins the arguments in the form the reporter has to read back, so a text with spaces
    // stays one argument.
    Args args;
    for (const QString& argument : arguments)
        args.add(argument);
    return UndeliveredCommand{name, args.toArgsString()};
}

// The text is the third argument, after the room id; the reports below must show it alone.
UndeliveredCommand message(qint64 roomId, const QString& text)
{
    return command("MESSAGE", {QString::number(roomId), "1700000000000", text});
}

} // namespace

// Qt Test stores the cells of a data table by meta type, so both types must be declared before
// addColumn() and QFETCH use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(UndeliveredCommand)
Q_DECLARE_METATYPE(Verdict)

// What becomes of the operator's commands that a connection kept across a
// reset, and how the operator learns of those that never arrived.
class UndeliveredCommandsTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    void init()
    {
        ControllerTestCase::init();
        m_reporter = std::make_unique<UndeliveredCommandReporter>(m_needs);
        // Room 12 is the one room that exists; 13 and 14 serve as rooms that are gone.
        m_model->roomPool()->createOrUpdateRoom(12, RoomRelationType::Talker, "Room", "",
                                                RoomStatus::Regular, "", true);
    }

    void cleanup()
    {
        // The reporter was built on m_needs, so it goes before the base class clears up.
        m_reporter.reset();
        ControllerTestCase::cleanup();
    }

    void verdicts_data()
    {
        QTest::addColumn<UndeliveredCommand>("kept");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("a message to a room still there") << message(12, "hi") << Verdict::Send;
        QTest::newRow("a message to a room gone") << message(13, "hi") << Verdict::RoomGone;
        QTest::newRow("an edit in a room gone")
            << command("EDIT_MESSAGE", {"13", "5", "new"}) << Verdict::RoomGone;
        // Room 12 exists and 13 does not, so taking the first argument for the room would give
        // Send.
        QTest::newRow("an invitation names its room second")
            << command("INVOP", {"12", "13"}) << Verdict::RoomGone;
        // Obsolete although room 12 is still there: here the name of the command decides, not the
        // room.
        QTest::newRow("a digest of the old session")
            << command("ASK_SYNC", {"12,5"}) << Verdict::Obsolete;
        QTest::newRow("typing of the old session")
            << command("TYPING", {"12", "1"}) << Verdict::Obsolete;
        // There is no room 1 either, but this argument is not taken for a room id.
        QTest::newRow("a command of no room") << command("VISMON", {"1"}) << Verdict::Send;
        // If no room can be read from the arguments, the command is sent rather than dropped.
        QTest::newRow("unreadable arguments")
            << UndeliveredCommand{"MESSAGE", "%%%"} << Verdict::Send;
    }
    void verdicts()
    {
        QFETCH(UndeliveredCommand, kept);
        QFETCH(Verdict, verdict);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QCOMPARE(m_reporter->verdictOnKeptCommand(kept), verdict);
    }

    void givenUpTextsAreListedInTheirRoomOnce()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        Room* room = m_model->roomPool()->findRoomById(12);
        room->textMessagePool()->addTextMessage(TextMessage(
            40, 12, 1, 0, 0, 500, "Visitor", 0, "hello", QString(), TextMessageType::Visitor, 3));
        m_recorder->clear();
        // Two messages for one room make one notice, in the order of the list. The command between
        // them carries no text of the operator's and is not shown.
        m_reporter->onCommandsUndelivered(
            {message(12, "first"), command("ACCEPTVISCALL", {"12"}), message(12, "second")}, {});
        const TextMessageList& messages = room->textMessagePool()->textMessages();
        QCOMPARE(messages.size(), 2);
        const TextMessage notice = messages.last();
        QCOMPARE(notice.type(), TextMessageType::System);
        QVERIFY(notice.isLocal());
        QCOMPARE(notice.text(), ControllerTexts::messagesNotDelivered() + "\nfirst\nsecond");
        QCOMPARE(m_recorder->count("AppealToUserModelEvent"), 0);

        // The notice is the console's own: the digest the server compares leaves it out.
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
        tick(m_controller->findChild<SyncManager*>(), "onDigestTimer");
        // The visitor's message alone makes the digest: id 40 plus update value 3 is 43.
        QCOMPARE(m_network->sent(), QStringList{"ASK_SYNC 12,43"});
    }

    void textsWhoseRoomIsGoneMakeOneAppeal()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QString appeal;
        // The text is copied while the event is being delivered. The type is checked first,
        // because the static_cast is valid for that event type only.
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() == ModelEventType::AppealToUser)
                appeal = static_cast<const AppealToUserModelEvent&>(event).text();
        });
        // Texts from both lists end up in the same appeal, those given up first. LEAVEROOM has no
        // text and adds no line.
        m_reporter->onCommandsUndelivered({message(14, "given up, room gone too")},
                                          {message(13, "room gone"), command("LEAVEROOM", {"13"})});
        QCOMPARE(m_recorder->count("AppealToUserModelEvent"), 1);
        QCOMPARE(appeal, ControllerTexts::messagesNotDeliveredRoomGone() +
                             "\n\ngiven up, room gone too\nroom gone");
        // The room that still exists gets no notice about messages meant for other rooms.
        QCOMPARE(m_model->roomPool()->findRoomById(12)->textMessagePool()->textMessages().size(),
                 0);
    }

    void theControllerJudgesTheConnectionsKeptCommands()
    {
        QCOMPARE(m_network->undeliveredCommandHandler() != nullptr, true);
        // The handler must be withdrawn along with the controller, or the network would keep a
        // pointer to a destroyed object.
        m_controller.reset();
        QCOMPARE(m_network->undeliveredCommandHandler(), nullptr);
    }

private:
    std::unique_ptr<UndeliveredCommandReporter> m_reporter;
};

QTEST_GUILESS_MAIN(UndeliveredCommandsTest)
#include "tst_undelivered_commands.moc"
