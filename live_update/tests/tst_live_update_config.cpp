/*
 * Checks the values that the live update passes around and the rule for which server addresses it
 * accepts. The configuration cases compare copies that differ in one field, the address rows set
 * the override in the test-case configuration before asking for a verdict, and the last case
 * checks an offer's text, its equality and its way through a variant. The override is state of the
 * whole process, so it is cleared after each case and each data row.
 */
#include "impl/live_update_info.h"
#include "impl/live_update_request.h"
#include "live_update_config.h"
#include "test_case/test_case_config.h"
#include "value_printers.h"

#include <QMetaType>
#include <QTest>

using live_update_impl::LiveUpdateInfo;

class LiveUpdateConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestCaseConfig::instance()->setData(QString()); }

    void nullUntilGivenValues()
    {
        const LiveUpdateConfig null;
        QVERIFY(null.isNull);
        // Being given values is what counts, not what they are: no query items and zero intervals
        // still make a configuration that is not null.
        const LiveUpdateConfig given("Quillmere Console", Version(7, 2, 3, 1), "linux-x64",
                                     LiveUpdateConfig::defaultLiveUpdateServerPath(), {}, 0, 0);
        QVERIFY(!given.isNull);
        QVERIFY(!(given == null));
        LiveUpdateConfig other = given;
        QVERIFY(other == given);
        other.extraQueryItems.insert("accounts", "north:ann");
        QVERIFY(other != given);
        // Back to an equal copy, so that the version alone makes the difference below.
        other = given;
        other.applicationVersion = Version(7, 2, 4, 1);
        QVERIFY(other != given);
    }

    void builtInServiceIsHttpsUnderTheReservedDomain()
    {
        const QString path = LiveUpdateConfig::defaultLiveUpdateServerPath();
        QCOMPARE(path, "https://update.quillmere.example/console-update");
        // No override is set here, so the address has to pass on its own.
        QVERIFY(live_update_impl::isAcceptedServerPath(path));
    }

    // An https address with a host passes by itself. Plain http passes when the override names the
    // same address, where the port counts too: 8081 does not cover 8080. An override does not help
    // ftp.
    void acceptedServerPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("override");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://update.quillmere.example/u"
                               << "" << true;
        QTest::newRow("https in capitals") << "HTTPS://update.quillmere.example/u"
                                           << "" << true;
        QTest::newRow("http") << "http://update.quillmere.example/u"
                              << "" << false;
        QTest::newRow("http set by the override") << "http://127.0.0.1:8080/u"
                                                  << "http://127.0.0.1:8080/u" << true;
        QTest::newRow("http, the override names another") << "http://127.0.0.1:8080/u"
                                                          << "http://127.0.0.1:8081/u" << false;
        QTest::newRow("ftp set by the override") << "ftp://127.0.0.1/u"
                                                 << "ftp://127.0.0.1/u" << false;
        QTest::newRow("file") << "file:///etc/u"
                              << "" << false;
        QTest::newRow("no host") << "https:///u"
                                 << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("not a URL") << "update.quillmere.example/u"
                                   << "" << false;
    }
    void acceptedServerPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, override);
        QFETCH(bool, accepted);
        // Set before the call, as the function is given the path alone.
        TestCaseConfig::instance()->setData("[live_update]\nliveUpdateServerPath = " + override);
        QCOMPARE(live_update_impl::isAcceptedServerPath(path), accepted);
    }

    void infoIsAMetaTypeWithEquality()
    {
        LiveUpdateInfo info;
        info.m_version = Version(7, 4, 0, 12);
        info.m_filename = "setup.bin";
        info.m_downloadLink = "https://a/b";
        info.m_size = 1000;
        info.m_checksum = -5;
        info.m_isNotify = true;
        // The text shows three parts of the version: 7.4.0 without the 12.
        QCOMPARE(info.toString(), "LiveUpdateInfo[m_version=7.4.0, m_filename=setup.bin, "
                                  "m_downloadLink=https://a/b, m_size=1000, m_checksum=-5, "
                                  "m_isCritical=false, m_isNotify=true]");
        const QVariant variant = QVariant::fromValue(info);
        // The two variants hold separate copies, so they are equal only if the type's own
        // comparison is used.
        QVERIFY(variant == QVariant::fromValue(info));
        LiveUpdateInfo critical = info;
        critical.m_isCritical = true;
        QVERIFY(variant != QVariant::fromValue(critical));
        QCOMPARE(variant.value<LiveUpdateInfo>(), info);
    }
};

// No widgets here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(LiveUpdateConfigTest)
#include "tst_live_update_config.moc"
