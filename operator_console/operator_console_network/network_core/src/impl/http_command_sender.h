#pragma once

#include "network_reply_handler.h"

#include <QString>

namespace network_core_impl {

class NetworkImpl;

// One command request to the chat server: encoded unit strings joined by line
// feeds, or one ping acknowledgement. Short texts go in the URL of a GET; long
// ones, and any batch that holds the login command, go as a form POST, so the
// password never stands in a URL. Reports through `finished` and deletes itself.
class HttpCommandSender : public NetworkReplyHandler
{
public:
    // Commands texts of this many UTF-16 units and more go as a POST.
    static constexpr qsizetype postFromLength = 2048;
    static constexpr qint64 timeoutMillis = 15000;

    HttpCommandSender(const QString& commands, NetworkImpl* network, QObject* parent,
                      bool holdsLoginCommand = false);

    // Without a selected chat server nothing is sent and the sender goes later.
    void sendHttpRequestAndDeleteLater();

private:
    QString m_commands;
    NetworkImpl* m_network;
    bool m_holdsLoginCommand;
};

} // namespace network_core_impl
