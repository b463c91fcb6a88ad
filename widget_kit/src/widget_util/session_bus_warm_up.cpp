#include "widget_util/session_bus_warm_up.h"

#include <QDBusConnection>
#include <QThreadPool>

void SessionBusWarmUp::start()
{
    // Qt keeps the connection once made: the bridge's own call finds it.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}
