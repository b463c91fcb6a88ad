#pragma once

#include "chat_web_config.h"

#include <QString>

// A chat server on loopback, as the fake dispatchers name one.
inline ChatWebConfig loopbackChatWeb(const QString& id, int metric = 10, int lbf = 1,
                                     int httpPort = 8080)
{
    const NetworkProfileUrlConfig http("127.0.0.1", httpPort, {}, {}, false);
    const NetworkProfileUrlConfig https("127.0.0.1", 8443, {}, {}, true);
    return ChatWebConfig(id, metric, lbf, http, http, https, https);
}
