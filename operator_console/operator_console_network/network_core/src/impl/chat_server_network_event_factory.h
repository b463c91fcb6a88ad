#pragma once

#include <QString>

class ChatServerNetworkEvent;

namespace network_core_impl {

// Reads the network string of a data frame from the server: the event name,
// the transaction id and the argument string.
class ChatServerNetworkEventFactory
{
public:
    // `*event` is set only on success. A string moved in becomes the event's
    // arguments in place, without a copy.
    static bool createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event);
};

} // namespace network_core_impl
