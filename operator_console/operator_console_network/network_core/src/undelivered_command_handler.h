#pragma once

#include <QList>
#include <QString>

// A command the operator gave that has not reached the chat server yet.
struct UndeliveredCommand
{
    QString command;
    QString argsString;
};

// Decides what becomes of the commands a connection kept across a reset, and
// tells the user of those that will never be delivered. The connection keeps
// the operator's commands when it starts over, and sends them after the next
// login, once the account's state has loaded, in the order they were given.
class UndeliveredCommandHandler
{
public:
    enum class Verdict
    {
        Send,
        // The command makes no sense in the new session (a digest, a typing
        // notice): dropped without a word.
        Obsolete,
        // Its room is gone after the login: dropped and reported.
        RoomGone,
    };

    virtual ~UndeliveredCommandHandler() = default;

    // Asked once per kept command after the next login, in order.
    virtual Verdict verdictOnKeptCommand(const UndeliveredCommand& command) = 0;
    // `givenUp`: past the bound of time or number, or never acknowledged;
    // `roomGone`: the commands judged `RoomGone`. Either list may be empty.
    virtual void onCommandsUndelivered(const QList<UndeliveredCommand>& givenUp,
                                       const QList<UndeliveredCommand>& roomGone) = 0;
};
