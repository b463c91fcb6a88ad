/*
 * Checks the compiled-in host constants without any network access; a host is judged by its text
 * alone.
 */
#include "built_in_hosts.h"

#include <QHostAddress>
#include <QTest>

// Every host the program would reach without overrides: none may be this
// machine, where any local service could answer in the service's place.
class BuiltInHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void noneIsLoopback()
    {
        QStringList hosts(std::cbegin(BuiltInHosts::dispatcherHosts),
                          std::cend(BuiltInHosts::dispatcherHosts));
        hosts.append({BuiltInHosts::accountWebApiHost, BuiltInHosts::liveUpdateHost,
                      BuiltInHosts::errorReportHost, BuiltInHosts::websiteHost,
                      BuiltInHosts::webConsoleHost, BuiltInHosts::supportChatHost});
        // Five dispatcher hosts and the six named above; a change in the dispatcher list must be
        // matched here.
        QCOMPARE(hosts.size(), 11);
        for (const QString& host : std::as_const(hosts)) {
            const QHostAddress address(host);
            // Null means a name and not an address literal; no lookup is made. The leading dot
            // keeps out names that merely end in the same letters.
            if (address.isNull()) {
                QVERIFY2(host.endsWith(QLatin1String(".") + BuiltInHosts::organisationDomain),
                         qPrintable(host));
                continue;
            }
            QVERIFY2(!address.isLoopback(), qPrintable(host));
            QVERIFY2(address.isInSubnet(QHostAddress(QStringLiteral("192.0.2.0")), 24),
                     qPrintable(host));
        }
    }
};

QTEST_GUILESS_MAIN(BuiltInHostsTest)
#include "tst_built_in_hosts.moc"
