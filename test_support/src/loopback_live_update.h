#pragma once

#include "fake_http_server.h"

#include <QString>

// The test-case override that sends a console's live-update checks to `server`
// on 127.0.0.1 instead of the built-in host, so that no test looks up a name
// outside the machine.
inline QString loopbackLiveUpdateOverride(const FakeHttpServer& server)
{
    return QStringLiteral("[live_update]\nliveUpdateServerPath = ") +
           server.url(QStringLiteral("/console-update")).toString() + QLatin1Char('\n');
}
