#include "widget_util/session_bus_warm_up.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Qt's D-Bus connections live on a thread of this name, made with the first.
bool busThreadExists()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "QDBusConnection")
            return true;
    }
    return false;
}

} // namespace

class SessionBusWarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    // No call on this thread asks for the bus; the test's bus is none at all,
    // which the connection must take in its stride.
    void theBusConnectionIsMade()
    {
        QVERIFY(!busThreadExists());
        SessionBusWarmUp::start();
        QTRY_VERIFY(busThreadExists());
    }
};

QTEST_MAIN(SessionBusWarmUpTest)
#include "tst_session_bus_warm_up.moc"
