/*
 * Decides what becomes of commands left over from a connection. verdictOnKeptCommand() sorts a
 * kept command by its name and room into obsolete, room gone or send. For commands that were not
 * delivered, onCommandsUndelivered() takes the typed text out of the argument string, groups it by
 * room, then puts one notice into each room still in the pool and one appeal to the user for the
 * rest. Both find the room through roomIdOf(), whose 0 means no room or unreadable arguments.
 */
#include "undelivered_command_reporter.h"

#include "account_model_events.h"
#include "args.h"
#include "controller_needs.h"
#include "controller_texts.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"

#include "time/clock.h"

#include "prime/log_text.h"

#include <QDebug>
#include <QMap>
#include <QStringList>

namespace controller_impl {

namespace {

// Commands of the old session that a new login makes pointless or replaces.
bool isObsoleteAfterLogin(const QString& command)
{
    // OPLOGIN and PRESENCE are sent afresh around a login and ASK_SYNC by a timer, so an old copy
    // would only carry outdated state.
    static const QStringList obsolete{
        QStringLiteral("OPLOGIN"), QStringLiteral("ASK_SYNC"), QStringLiteral("SYNC"),
        QStringLiteral("TYPING"),  QStringLiteral("PRESENCE"),
    };
    return obsolete.contains(command);
}

// The argument that names the command's room.
int roomArgumentIndex(const QString& command)
{
    static const QStringList roomFirst{
        QStringLiteral("ACCEPTVISCALL"),
        QStringLiteral("JOIN_CHAT"),
        QStringLiteral("LEAVEROOM"),
        QStringLiteral("MESSAGE"),
        QStringLiteral("EDIT_MESSAGE"),
        QStringLiteral("DELETE_MESSAGE"),
        QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"),
    };
    if (roomFirst.contains(command))
        return 0;
    // INVOP has its room in the second argument; index 0 would take another value for a room id.
    if (command == QLatin1String("INVOP"))
        return 1;
    // POPUP ends here too: its first argument may be a visitor, so its text belongs to no room and
    // goes into the appeal.
    return -1;
}

} // namespace

UndeliveredCommandReporter::UndeliveredCommandReporter(ControllerNeeds* needs)
    : m_needs(needs)
{}

qint64 UndeliveredCommandReporter::roomIdOf(const UndeliveredCommand& command)
{
    const int index = roomArgumentIndex(command.command);
    if (index < 0)
        return 0;
    Args args;
    qint64 roomId = 0;
    // Arguments that do not parse count like those of a command of no room, which
    // verdictOnKeptCommand() lets through.
    if (!args.loadFromArgsString(command.argsString) || !args.getInt64(index, &roomId))
        return 0;
    return roomId;
}

QString UndeliveredCommandReporter::typedTextOf(const UndeliveredCommand& command)
{
    // MESSAGE and POPUP: room or visitor, send time, text; EDIT_MESSAGE: room, message, text.
    if (command.command != QLatin1String("MESSAGE") &&
        command.command != QLatin1String("EDIT_MESSAGE") &&
        command.command != QLatin1String("POPUP"))
        return QString();
    Args args;
    QString text;
    if (!args.loadFromArgsString(command.argsString) || !args.getString(2, &text))
        return QString();
    return text;
}

UndeliveredCommandHandler::Verdict
UndeliveredCommandReporter::verdictOnKeptCommand(const UndeliveredCommand& command)
{
    if (isObsoleteAfterLogin(command.command))
        return Verdict::Obsolete;
    const qint64 roomId = roomIdOf(command);
    if (roomId != 0 && !m_needs->model()->roomPool()->findRoomById(roomId)) {
        qWarning().nospace() << "Kept " << qUtf8Printable(command.command)
                             << " not sent: its room is gone, roomId=" << roomId;
        return Verdict::RoomGone;
    }
    return Verdict::Send;
}

// For example, with two MESSAGE texts for room 7, still in the pool, and one for room 9, which is
// not, room 7 gets a single notice with both texts in order, and the appeal carries the third.
void UndeliveredCommandReporter::onCommandsUndelivered(const QList<UndeliveredCommand>& givenUp,
                                                       const QList<UndeliveredCommand>& roomGone)
{
    Model* model = m_needs->model();
    // The texts of each room that is still there, in the order they were typed.
    QMap<qint64, QStringList> textsByRoom;
    QStringList elsewhere;
    const auto sortOut = [&](const UndeliveredCommand& command, bool roomIsGone) {
        const QString text = typedTextOf(command);
        // Commands without typed text, such as LEAVEROOM, are passed over without telling the
        // operator.
        if (text.isEmpty())
            return;
        const qint64 roomId = roomIdOf(command);
        // Given-up commands are looked up too, as their room may have left the pool since they
        // were kept. With roomIsGone set that verdict stands, even if the pool has a room of this
        // id again.
        if (!roomIsGone && roomId != 0 && model->roomPool()->findRoomById(roomId)) {
            textsByRoom[roomId].append(text);
        } else {
            // The appeal names no room: the log keeps which one it was.
            qWarning().noquote() << QStringLiteral("Undelivered message, room %1 is gone: %2")
                                        .arg(QString::number(roomId), LogText::cut(text));
            elsewhere.append(text);
        }
    };
    for (const UndeliveredCommand& command : givenUp)
        sortOut(command, false);
    for (const UndeliveredCommand& command : roomGone)
        sortOut(command, true);
    const qint64 now = Clock::currentMSecsSinceEpoch();
    for (auto it = textsByRoom.cbegin(); it != textsByRoom.cend(); ++it) {
        // The keys are ids that sortOut() found in the pool earlier in this call; the unchecked
        // use below rests on these rooms staying there in between.
        Room* room = model->roomPool()->findRoomById(it.key());
        const QString text =
            ControllerTexts::messagesNotDelivered() + QLatin1Char('\n') + it.value().join('\n');
        qWarning().nospace() << "Undelivered messages listed in room " << it.key() << ": "
                             << it.value().size();
        room->textMessagePool()->addLocalNotice(it.key(), text, now);
    }
    if (!elsewhere.isEmpty()) {
        qWarning() << "Undelivered messages whose room is gone:" << elsewhere.size();
        emit model->modelEvent(
            AppealToUserModelEvent(ControllerTexts::messagesNotDeliveredTitle(),
                                   ControllerTexts::messagesNotDeliveredRoomGone() +
                                       QStringLiteral("\n\n") + elsewhere.join('\n')));
    }
}

} // namespace controller_impl
