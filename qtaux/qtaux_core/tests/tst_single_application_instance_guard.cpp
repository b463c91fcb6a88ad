/*
 * Tests that one process per key becomes primary, through a lock file, and that secondaries send
 * it lines over a local socket. Most tests create guards directly on keys of their own; raw
 * sockets write what a guard would not. Where separate processes matter, the test starts this same
 * program again with an option that main() turns into one of three child roles. Exit codes, output
 * and received signals then show how the child fared.
 */
#include "impl/single_application_instance_guard_impl.h"
#include "single_instance_app_guard/single_application_instance_guard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

using qtaux_core_impl::SingleApplicationInstanceGuardImpl;

namespace {

// Generous bounds for child processes under the sanitizers; the waits end as soon as
// the awaited signal arrives.
constexpr int kProcessTimeoutMs = 10000;
constexpr int kSignalTimeoutMs = 500;

// Gives 40 lower-case hex digits, the same shape as a real instance key. Each test uses its own
// name, so locks and servers of different tests do not meet.
QString testKey(const char* name)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(name), QCryptographicHash::Sha1).toHex());
}

QList<QByteArray> messages(const QSignalSpy& spy)
{
    QList<QByteArray> result;
    for (const QList<QVariant>& arguments : spy)
        result << arguments.at(0).toByteArray();
    return result;
}

// Waits until the spy has seen `count` signals, then a little longer for any extra.
bool waitForCount(QSignalSpy& spy, int count)
{
    // The limit applies to each further signal, not to the whole wait. A false return means one
    // did not come in time.
    while (spy.count() < count) {
        if (!spy.wait(kSignalTimeoutMs))
            return false;
    }
    // qWait() runs the event loop, so a surplus message would arrive now and spoil the comparison
    // that follows in the caller.
    QTest::qWait(50);
    return true;
}

// A raw secondary, to write bytes the guard itself would not.
bool connectTo(QLocalSocket& socket, const QString& key)
{
    // The same path the primary listens on for this key, so the socket reaches its server
    // directly.
    socket.connectToServer(SingleApplicationInstanceGuardImpl::serverPath(key));
    return socket.waitForConnected(kSignalTimeoutMs);
}

// Modes of this program as a child process.
int runSecondaryChild(QCoreApplication& app)
{
    // The key comes from the organization names set in main(), the same as in the parent. Exit
    // code 3 reports the wrong role.
    SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::instance();
    if (!guard->isSecondaryInstance())
        return 3;
    guard->sendMessage("wake_up!");
    // A quit() before exec() would have no effect, so it is queued for the first turn of the loop.
    // The message sent just before must still reach the primary.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int runPrimaryChild(QCoreApplication& app, const QString& key)
{
    SingleApplicationInstanceGuardImpl guard(key, nullptr);
    if (!guard.isPrimaryInstance())
        return 3;
    // The parent waits for this line as proof that the lock is held. Output to a pipe is buffered,
    // so without the flush it would not arrive.
    std::fputs("primary\n", stdout);
    std::fflush(stdout);
    return app.exec(); // until killed
}

// A secondary that cannot reach the primary quits by itself.
int runUnreachableChild(QCoreApplication& app, const QString& key)
{
    SingleApplicationInstanceGuardImpl guard(key, nullptr);
    if (guard.isPrimaryInstance())
        return 3;
    // Nothing here asks to quit. The loop ends only if the guard does so after failing to connect;
    // otherwise the parent's wait runs out.
    guard.sendMessage("wake_up!");
    return app.exec();
}

} // namespace

class SingleApplicationInstanceGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void keyIsLowerCaseHexSha1()
    {
        const QString key = SingleApplicationInstanceGuardImpl::instanceKey();
        // SHA-1 has 20 bytes, hence 40 hex digits.
        QCOMPARE(key.size(), 40);
        QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(key).hasMatch(), qPrintable(key));
        QVERIFY(!SingleApplicationInstanceGuardImpl::userName().isEmpty());
    }

    void secondInstanceOnTheKeyIsSecondary()
    {
        const QString key = testKey("same process");
        // Both guards live in one process, so the lock must also keep out a second holder there.
        // The first one made wins.
        SingleApplicationInstanceGuardImpl primary(key, nullptr);
        SingleApplicationInstanceGuardImpl secondary(key, nullptr);
        QVERIFY(primary.isPrimaryInstance());
        QVERIFY(!secondary.isPrimaryInstance());
        QSignalSpy received(&primary, &SingleApplicationInstanceGuardImpl::messageFromSecondary);

        primary.sendMessage("ignored"); // the primary has nobody to write to
        secondary.sendMessage("wake_up!");
        // A line ending inside a message splits it, so this call arrives as two messages and the
        // three calls give four signals.
        secondary.sendMessage("one\r\ntwo");
        secondary.sendMessage("");
        QVERIFY(waitForCount(received, 4));
        QCOMPARE(messages(received), QList<QByteArray>({"wake_up!", "one", "two", QByteArray()}));

        // Another guard on another key is primary too.
        SingleApplicationInstanceGuardImpl other(testKey("other application"), nullptr);
        QVERIFY(other.isPrimaryInstance());
    }

    void linesEndAtCrLfOrLf_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("one message") << QByteArray("wake_up!\r\n") << QList<QByteArray>{"wake_up!"};
        QTest::newRow("two in one write")
            << QByteArray("first\r\nsecond\r\n") << QList<QByteArray>{"first", "second"};
        QTest::newRow("line feed alone") << QByteArray("a\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("carriage return inside is kept")
            << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
        QTest::newRow("only the ending is removed")
            << QByteArray("a\r\r\n") << QList<QByteArray>{"a\r"};
        QTest::newRow("empty message") << QByteArray("\r\n") << QList<QByteArray>{QByteArray()};
        QTest::newRow("partial line waits")
            << QByteArray("done\r\npending") << QList<QByteArray>{"done"};
        // maxLineLength - 2 characters plus the two bytes of the line ending make exactly
        // maxLineLength, which is still accepted.
        QTest::newRow("line at the bound")
            << QByteArray(SingleApplicationInstanceGuardImpl::maxLineLength - 2, 'x') + "\r\n"
            << QList<QByteArray>{
                   QByteArray(SingleApplicationInstanceGuardImpl::maxLineLength - 2, 'x')};
    }
    void linesEndAtCrLfOrLf()
    {
        QFETCH(QByteArray, written);
        QFETCH(QList<QByteArray>, expected);
        // The row's name makes the key, so each row gets a fresh lock and server.
        const QString key = testKey(QTest::currentDataTag());
        SingleApplicationInstanceGuardImpl primary(key, nullptr);
        QSignalSpy received(&primary, &SingleApplicationInstanceGuardImpl::messageFromSecondary);
        QLocalSocket socket;
        QVERIFY(connectTo(socket, key));
        socket.write(written);
        QVERIFY(waitForCount(received, int(expected.size())));
        QCOMPARE(messages(received), expected);
        // The signals alone would not show a dropped connection; the sender must still be
        // connected.
        QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
    }

    void overlongLineDropsTheConnection_data()
    {
        QTest::addColumn<QByteArray>("written");
        const qint64 bound = SingleApplicationInstanceGuardImpl::maxLineLength;
        // No line ending follows, so the waiting bytes alone reach the limit and the server need
        // not wait for more.
        QTest::newRow("pending line reaches the bound") << QByteArray(bound, 'x');
        // bound - 1 characters plus two bytes for the ending make bound + 1, one too many even
        // though the line is complete.
        QTest::newRow("complete line past the bound") << QByteArray(bound - 1, 'x') + "\r\n";
        QTest::newRow("after a good line") << "good\r\n" + QByteArray(bound + 10, 'x');
    }
    void overlongLineDropsTheConnection()
    {
        QFETCH(QByteArray, written);
        const QString key = testKey(QTest::currentDataTag());
        SingleApplicationInstanceGuardImpl primary(key, nullptr);
        QSignalSpy received(&primary, &SingleApplicationInstanceGuardImpl::messageFromSecondary);
        QLocalSocket socket;
        QVERIFY(connectTo(socket, key));
        QSignalSpy disconnected(&socket, &QLocalSocket::disconnected);
        // Announced before the write, since the message is logged while the wait below runs the
        // event loop.
        QTest::ignoreMessage(
            QtCriticalMsg,
            "Dropped a connection to QLocalServer: a line is longer than 65536 bytes");
        socket.write(written);
        QVERIFY(disconnected.wait(kSignalTimeoutMs));
        // In the last row "good" may arrive, but no piece of the overlong line may come through as
        // a message.
        for (const QByteArray& message : messages(received))
            QVERIFY(message.size() < 100);
        // The server still takes new connections.
        QLocalSocket next;
        QVERIFY(connectTo(next, key));
        next.write("again\n");
        QVERIFY(received.wait(kSignalTimeoutMs));
        QCOMPARE(received.last().at(0).toByteArray(), QByteArray("again"));
    }

    void secondProcessWakesThePrimary()
    {
        // The parent must take the lock before the child starts, or the child would become primary
        // and exit with 3.
        SingleApplicationInstanceGuard* guard = SingleApplicationInstanceGuard::instance();
        QVERIFY(!guard->isSecondaryInstance());
        QSignalSpy received(guard, &SingleApplicationInstanceGuard::messageFromSecondary);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QSignalSpy finished(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(), {"--secondary-child"});
        // Waiting on the spy keeps the event loop running, so this process can serve the child's
        // connection meanwhile. A blocking waitForFinished() would not process it.
        QVERIFY(finished.wait(kProcessTimeoutMs));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0); // it was secondary and quit

        QVERIFY(waitForCount(received, 1));
        QCOMPARE(messages(received), QList<QByteArray>{"wake_up!"});
    }

    // A lock that cannot be made (here a folder in its place) is taken as held
    // by another process: this one does not become a second primary, says why
    // and asks the application to quit.
    void lockThatCannotBeMadeMeansNoSecondPrimary()
    {
        const QString key = testKey("lock cannot be made");
        const QString lockPath = SingleApplicationInstanceGuardImpl::lockFilePath(key);
        // The folder occupies the path where the lock file would have to be created.
        QVERIFY(QDir().mkpath(lockPath));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Failed to connect to QLocalServer: "));
        SingleApplicationInstanceGuardImpl guard(key, nullptr);
        // The quit request runs now, while no event loop runs that it could end.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);

        QVERIFY(!guard.isPrimaryInstance());
        // A guard that is not primary must not start a server either, so no socket file may
        // appear.
        QVERIFY(!QFileInfo::exists(SingleApplicationInstanceGuardImpl::serverPath(key)));
    }

    void secondaryQuitsWhenThePrimaryDoesNotListen()
    {
        const QString key = testKey("primary without server");
        // The test holds the lock but starts no server. The child therefore finds itself secondary
        // and has nobody to connect to.
        QLockFile lock(SingleApplicationInstanceGuardImpl::lockFilePath(key));
        QVERIFY(lock.tryLock(0));

        QProcess child;
        QSignalSpy finished(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(), {"--unreachable-child", key});
        QVERIFY(finished.wait(kProcessTimeoutMs));
        // 0 means the child was secondary and its loop ended by a quit request; as primary it
        // would have returned 3.
        QCOMPARE(child.exitCode(), 0);
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains("Failed to connect to QLocalServer:"), errors.constData());
        // The failed connection is reported once, without a second complaint about the unsent
        // message.
        QVERIFY2(!errors.contains("Failed to send"), errors.constData());
    }

    void killedPrimaryLeavesNoBlockingLock()
    {
        const QString key = testKey("killed primary");
        QProcess child;
        // Only the error channel is forwarded; standard output stays readable for the line awaited
        // below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--primary-child", key});
        QVERIFY(child.waitForStarted(kProcessTimeoutMs));
        // Once the line is there, the child has its lock, so the guard made next cannot win by
        // being faster.
        while (!child.canReadLine())
            QVERIFY(child.waitForReadyRead(kProcessTimeoutMs));
        QCOMPARE(child.readLine(), QByteArray("primary\n"));
        {
            // The inner scope destroys this guard before the child is killed, so it takes no part
            // in what follows.
            SingleApplicationInstanceGuardImpl whileAlive(key, nullptr);
            QVERIFY(!whileAlive.isPrimaryInstance());
        }

        // A killed process runs no destructors, so its lock file and socket file stay behind, as
        // the two checks below confirm.
        child.kill();
        QVERIFY(child.waitForFinished(kProcessTimeoutMs));
        QVERIFY(QFileInfo::exists(SingleApplicationInstanceGuardImpl::lockFilePath(key)));
        QVERIFY(QFileInfo::exists(SingleApplicationInstanceGuardImpl::serverPath(key)));

        // The new guard has to take over the stale lock and also replace the old socket file; the
        // message sent below proves that its server really listens.
        SingleApplicationInstanceGuardImpl next(key, nullptr);
        QVERIFY(next.isPrimaryInstance());
        QSignalSpy received(&next, &SingleApplicationInstanceGuardImpl::messageFromSecondary);
        SingleApplicationInstanceGuardImpl secondary(key, nullptr);
        QVERIFY(!secondary.isPrimaryInstance());
        secondary.sendMessage("wake_up!");
        QVERIFY(waitForCount(received, 1));
        QCOMPARE(messages(received), QList<QByteArray>{"wake_up!"});
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Every process of this program computes the same key from these.
    QCoreApplication::setOrganizationName("Quillmere Test");
    // Set before anything calls instance(), in parent and child alike, so that both arrive at one
    // key.
    QCoreApplication::setOrganizationDomain("quillmere.example");
    // The child options are handled before QtTest sees the arguments, as it would reject options
    // it does not know.
    if (argc == 2 && std::strcmp(argv[1], "--secondary-child") == 0)
        return runSecondaryChild(app);
    if (argc == 3 && std::strcmp(argv[1], "--primary-child") == 0)
        return runPrimaryChild(app, QString::fromLatin1(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--unreachable-child") == 0)
        return runUnreachableChild(app, QString::fromLatin1(argv[2]));
    // Reached only without a child option, so a child never runs the tests and cannot start
    // further children.
    SingleApplicationInstanceGuardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_application_instance_guard.moc"
