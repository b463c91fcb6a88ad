#pragma once

#include "abstract_room_action.h"

class TalkerDetails;

namespace room_actions_impl {

// Blocks the address of the room's visitor after a confirmation. Enabled by
// the operator's permission alone.
class BlockVisitorByIPAction : public AbstractRoomAction
{
public:
    BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    // The first address of the talker's "IP Address:" detail, or empty when
    // there is none or it does not read as an address.
    static QString ipAddressFrom(const TalkerDetails& details);

private:
    void updateState();
    void block();
};

} // namespace room_actions_impl
