#include "process_threads.h"
#include "widget_util/session_bus_warm_up.h"

#include <QTest>

class SessionBusWarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    // No call on this thread asks for the bus; the test's bus is none at all,
    // which the connection must take in its stride.
    void theBusConnectionIsMade()
    {
        QVERIFY(runningThreadsNamed(QStringLiteral("QDBusConnection")) == 0);
        SessionBusWarmUp::start();
        QTRY_VERIFY(runningThreadsNamed(QStringLiteral("QDBusConnection")) > 0);
    }
};

QTEST_MAIN(SessionBusWarmUpTest)
#include "tst_session_bus_warm_up.moc"
