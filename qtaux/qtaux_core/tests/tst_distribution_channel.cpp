/*
 * Checks that this build reports the web as its distribution channel, and that the type, the two
 * yes-or-no questions and the name agree on it.
 */
#include "misc/distribution_channel.h"

#include <QTest>

class DistributionChannelTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopBuildIsWeb()
    {
        QCOMPARE(DistributionChannel::channelType(), DistributionChannel::Web);
        QVERIFY(DistributionChannel::isWeb());
        QVERIFY(!DistributionChannel::isAppStore());
        QCOMPARE(DistributionChannel::channelName(), QStringLiteral("Web"));
    }
};

QTEST_GUILESS_MAIN(DistributionChannelTest)
#include "tst_distribution_channel.moc"
