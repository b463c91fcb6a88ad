#pragma once

#include <QString>

class NetworkNeeds;

namespace network_core_impl {

// Builds the "connection-id" query value of every dispatcher and chat-server
// request: version, instance id, fresh random letters and platform, joined by "_".
class ConnectionIdGenerator
{
public:
    static QString generateConnectionId(NetworkNeeds* needs, const QString& networkInstanceId);
    static QString generateNetworkInstanceId();
    // Upper-case ASCII letters; empty for a count of 0 or less.
    static QString randomLetters(int count);
};

} // namespace network_core_impl
