#pragma once

// QTest::toString for the project's value types, so that a failing QCOMPARE
// shows both values ("LoggedIn (5)") instead of nothing. Include it in a test;
// the printers of the modules that the test can see are declared.

#include <QString>
#include <QTest>

namespace value_printers {

inline char* named(const QString& name, int value)
{
    return QTest::toString(name + QStringLiteral(" (") + QString::number(value) + u')');
}

} // namespace value_printers

#if __has_include("network_state.h")
#include "network_state.h"
inline char* toString(const NetworkState& state)
{
    return value_printers::named(state.name(), state.toInt());
}
#endif

#if __has_include("http_channel_state.h")
#include "http_channel_state.h"
inline char* toString(const HttpChannelState& state)
{
    return value_printers::named(state.name(), state.toInt());
}
#endif

#if __has_include("log_severity.h")
#include "log_severity.h"
inline char* toString(const LogSeverity& severity)
{
    return value_printers::named(severity.name(), severity.intValue());
}
#endif

#if __has_include("prime/version.h")
#include "prime/version.h"
inline char* toString(const Version& version)
{
    return QTest::toString(version.toString());
}
#endif

#if __has_include("impl/live_update_info.h") && __has_include("live_update.h")
#include "impl/live_update_info.h"
namespace live_update_impl {
inline char* toString(const LiveUpdateInfo& info)
{
    return QTest::toString(info.toString());
}
} // namespace live_update_impl
#endif
