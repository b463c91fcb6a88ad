/*
 * Checks the ids built for a connection: version, network instance part, random part and platform,
 * joined by underscores. A fake supplies the version and platform, so those parts can be compared
 * exactly, while the two letter parts are checked by pattern and by whether they repeat. The
 * instance part is made once and passed into each id, whereas the random part must be new for each
 * call. The letter source behind both is tested on its own for length, character range and
 * coverage.
 */
#include "impl/connection_id_generator.h"
#include "network_needs.h"

#include "message_recorder.h"

#include <QRegularExpression>
#include <QTest>

using network_core_impl::ConnectionIdGenerator;

namespace {

// Fixed answers for the generator. The version carries a fourth number, 25040414, which must not
// show up in the id: the tests expect just "7.2.3".
class FakeNeeds : public NetworkNeeds
{
public:
    explicit FakeNeeds(const QString& platformId)
        : m_platformId(platformId)
    {}
    QString accountName() const override { return QStringLiteral("acme"); }
    bool isLoginInfoValid() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 3, 25040414); }
    QString applicationTargetPlatformId() const override { return m_platformId; }

private:
    QString m_platformId;
};

// Anchored at both ends, so a part with seven or nine letters, or with an underscore in it, does
// not match.
const QRegularExpression kLetters(QStringLiteral("^[A-Z]{8}$"));

} // namespace

class ConnectionIdGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void idHasFourParts_data()
    {
        QTest::addColumn<QString>("platformId");
        QTest::addColumn<QString>("platformPart");
        QTest::newRow("linux-x64") << "linux-x64"
                                   << "LINUX_X64";
        QTest::newRow("win32") << "win32"
                               << "WIN32";
        // Each hyphen has to be replaced, not just the first one.
        QTest::newRow("several hyphens") << "a-b-c"
                                         << "A_B_C";
    }
    void idHasFourParts()
    {
        QFETCH(QString, platformId);
        QFETCH(QString, platformPart);
        FakeNeeds needs(platformId);
        MessageRecorder messages;
        const QString id = ConnectionIdGenerator::generateConnectionId(&needs, "KQWHZPLA");
        const QString prefix = QStringLiteral("7.2.3_KQWHZPLA_");
        const QString suffix = QLatin1Char('_') + platformPart;
        QVERIFY2(id.startsWith(prefix), qPrintable(id));
        QVERIFY2(id.endsWith(suffix), qPrintable(id));
        // Cuts out what lies between the known ends. For win32 the prefix has 15 characters and
        // the suffix "_WIN32" has 6, so an id of 29 characters leaves the 8 random letters.
        const QString randomPart = id.mid(prefix.size(), id.size() - prefix.size() - suffix.size());
        QVERIFY2(kLetters.match(randomPart).hasMatch(), qPrintable(id));
        QCOMPARE(messages.count(), 0);
    }

    void instancePartStaysAndRandomPartIsFresh()
    {
        FakeNeeds needs(QStringLiteral("linux-x64"));
        const QString instanceId = ConnectionIdGenerator::generateNetworkInstanceId();
        QVERIFY2(kLetters.match(instanceId).hasMatch(), qPrintable(instanceId));

        const QStringList first =
            ConnectionIdGenerator::generateConnectionId(&needs, instanceId).split(QLatin1Char('_'));
        const QStringList second =
            ConnectionIdGenerator::generateConnectionId(&needs, instanceId).split(QLatin1Char('_'));
        QCOMPARE(first.size(), 5); // the platform part holds one "_" itself
        QCOMPARE(second.size(), 5);
        QCOMPARE(first.at(1), instanceId);
        QCOMPARE(second.at(1), instanceId);
        // Eight letters give 26^8, about 209 billion, values, so two equal parts by chance are not
        // a practical concern.
        QVERIFY(first.at(2) != second.at(2));
        QCOMPARE(first.mid(3), second.mid(3));
    }

    void emptyInstanceIdIsReplacedAndLogged()
    {
        FakeNeeds needs(QStringLiteral("win32"));
        // Must be registered before the call. The test also fails if this message does not arrive,
        // so the line checks the logging too.
        QTest::ignoreMessage(QtCriticalMsg, "BUG: Empty networkInstanceId");
        const QStringList parts =
            ConnectionIdGenerator::generateConnectionId(&needs, QString()).split(QLatin1Char('_'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("7.2.3"));
        QVERIFY(kLetters.match(parts.at(1)).hasMatch());
        QVERIFY(kLetters.match(parts.at(2)).hasMatch());
        // The replacement for the missing instance id is drawn separately, not copied from the
        // random part.
        QVERIFY(parts.at(1) != parts.at(2));
        QCOMPARE(parts.at(3), QStringLiteral("WIN32"));
    }

    void randomLetters_data()
    {
        QTest::addColumn<int>("count");
        // A negative count is treated like zero and gives an empty string.
        QTest::newRow("negative") << -1;
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        // 16 and 17 stand on both sides of a block boundary, where a generator that works in
        // blocks could return too few or too many letters.
        QTest::newRow("one digest") << 16;
        QTest::newRow("past one digest") << 17;
        QTest::newRow("many digests") << 1000;
    }
    void randomLetters()
    {
        QFETCH(int, count);
        const QString letters = ConnectionIdGenerator::randomLetters(count);
        QCOMPARE(letters.size(), qMax(count, 0));
        // The star lets the empty results of the counts -1 and 0 match as well.
        static const QRegularExpression onlyLetters(QStringLiteral("^[A-Z]*$"));
        QVERIFY2(onlyLetters.match(letters).hasMatch(), qPrintable(letters));
    }

    void lettersCoverTheAlphabet()
    {
        // Catches a mapping that leaves letters out (or a constant source).
        const QString letters = ConnectionIdGenerator::randomLetters(5000);
        // With evenly spread letters, the chance that one given letter is absent from 5000 draws
        // is (25/26)^5000, far below anything a test run would meet.
        for (char c = 'A'; c <= 'Z'; ++c)
            QVERIFY2(letters.contains(QLatin1Char(c)), QByteArray(1, c).constData());
    }
};

QTEST_GUILESS_MAIN(ConnectionIdGeneratorTest)
#include "tst_connection_id_generator.moc"
