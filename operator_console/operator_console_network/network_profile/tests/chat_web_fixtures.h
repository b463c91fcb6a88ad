#pragma once

#include "chat_web_config.h"

#include <QString>
#include <QTest>

// A chat server on loopback, as the fake dispatchers name one.
inline ChatWebConfig loopbackChatWeb(const QString& id, int metric = 10, int lbf = 1,
                                     int httpPort = 8080)
{
    const NetworkProfileUrlConfig http("127.0.0.1", httpPort, {}, {}, false);
    const NetworkProfileUrlConfig https("127.0.0.1", 8443, {}, {}, true);
    return ChatWebConfig(id, metric, lbf, http, http, https, https);
}

// Failing comparisons print the values.
inline char* toString(const NetworkProfileUrlConfig& config)
{
    return QTest::toString(config.toString());
}
inline char* toString(const ChatWebConfig& config)
{
    return QTest::toString(config.toString());
}
