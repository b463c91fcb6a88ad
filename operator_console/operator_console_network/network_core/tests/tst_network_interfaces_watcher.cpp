/*
 * Checks that the watcher signals a change when the text describing the network interfaces differs
 * from the last one it saw. One test feeds it made-up descriptions and triggers the checks by
 * hand, another looks at the timer that normally triggers them, and the last reads the real
 * interfaces of the machine.
 */
#include "impl/network_interfaces_watcher.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using network_core_impl::NetworkInterfacesWatcher;

class TestNetworkInterfacesWatcher : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeEmitsOnce()
    {
        QString interfaces = QStringLiteral("[00:11,100111,{10.0.0.2}]");
        // The watcher asks this function for the description, and the capture by reference lets
        // the test change the answer between checks.
        NetworkInterfacesWatcher watcher(nullptr, [&] { return interfaces; });
        QSignalSpy changed(&watcher, &NetworkInterfacesWatcher::networkInterfacesChanged);
        QVERIFY(QMetaObject::invokeMethod(&watcher, "service"));
        QCOMPARE(changed.size(), 0);
        interfaces = QStringLiteral("[00:11,100111,{10.0.0.2},{10.0.0.3}]");
        QVERIFY(QMetaObject::invokeMethod(&watcher, "service"));
        // A second check without a further change must stay silent, so the count is still 1.
        QVERIFY(QMetaObject::invokeMethod(&watcher, "service"));
        QCOMPARE(changed.size(), 1);
        // Going back to the first text counts as a change too, as the comparison is with the
        // latest description.
        interfaces = QStringLiteral("[00:11,100111,{10.0.0.2}]");
        QVERIFY(QMetaObject::invokeMethod(&watcher, "service"));
        QCOMPARE(changed.size(), 2);
    }

    void checksEveryFiveSeconds()
    {
        NetworkInterfacesWatcher watcher(nullptr);
        const auto timers = watcher.findChildren<QTimer*>();
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers[0]->isActive());
        QCOMPARE(timers[0]->interval(), 5000);
        QVERIFY(!timers[0]->isSingleShot());
    }

    void theMachinesOwnInterfacesAreDescribedStably()
    {
        const QString description = NetworkInterfacesWatcher::describeNetworkInterfaces();
        // If two readings of unchanged interfaces differed, the watcher would report changes that
        // never happened.
        QCOMPARE(NetworkInterfacesWatcher::describeNetworkInterfaces(), description);
        // The loopback interface is up and looping back, with 127.0.0.1.
        QVERIFY2(
            description.contains(QRegularExpression("\\[[^\\]]*,1[01]*1,\\{127\\.0\\.0\\.1\\}")),
            qPrintable(description));
        QCOMPARE(description.count(QLatin1Char('[')), QNetworkInterface::allInterfaces().size());
    }
};

QTEST_GUILESS_MAIN(TestNetworkInterfacesWatcher)
#include "tst_network_interfaces_watcher.moc"
