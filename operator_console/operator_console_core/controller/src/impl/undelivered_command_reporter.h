#pragma once

#include "undelivered_command_handler.h"

class ControllerNeeds;

namespace controller_impl {

// The controller's side of the commands a connection kept across a reset:
// it drops those that belong to the old session, holds back those whose room
// is gone, and tells the operator of every text that never reached the
// server: in its room as a notice, or in an appeal when the room is gone.
class UndeliveredCommandReporter : public UndeliveredCommandHandler
{
public:
    explicit UndeliveredCommandReporter(ControllerNeeds* needs);

    Verdict verdictOnKeptCommand(const UndeliveredCommand& command) override;
    void onCommandsUndelivered(const QList<UndeliveredCommand>& givenUp,
                               const QList<UndeliveredCommand>& roomGone) override;

    // The room a command acts on; 0 for a command of no room.
    static qint64 roomIdOf(const UndeliveredCommand& command);
    // What the operator typed into a command, empty when nothing.
    static QString typedTextOf(const UndeliveredCommand& command);

private:
    ControllerNeeds* m_needs;
};

} // namespace controller_impl
