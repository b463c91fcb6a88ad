#include "loopback_network.h"

#include <QFile>
#include <QTest>

namespace {

// Whether one of Qt's TLS back-end plugins is mapped into this process.
bool tlsBackEndLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("Cannot read /proc/self/maps");
    return maps.readAll().contains("/plugins/tls/");
}

} // namespace

// A main window builds its account's connection before its first frame; the
// TLS back end it needs is loaded then by the certificate loading's thread,
// and the connection waited for that to end.
class NetworkStartTest : public QObject
{
    Q_OBJECT

private slots:
    void tlsIsFirstAskedForAtTheFirstConnection()
    {
        QVERIFY2(!tlsBackEndLoaded(), "the process loaded it before the test");
        auto* needs = new FakeNetworkNeeds;
        needs->m_isLoginInfoValid = false;
        LoopbackNetwork network(needs);
        QVERIFY2(!tlsBackEndLoaded(), "loaded by the construction");

        // The one path that stays on this machine: no login data, no dispatcher.
        QTest::ignoreMessage(QtCriticalMsg, "No valid info for authentication.");
        network.connectToChatServer();
        QVERIFY(tlsBackEndLoaded());
    }
};

QTEST_GUILESS_MAIN(NetworkStartTest)
#include "tst_network_start.moc"
