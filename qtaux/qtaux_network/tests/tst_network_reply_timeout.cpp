/*
 * Checks how NetworkReplyTimeout decides that a peer has gone silent, without any network traffic
 * or waiting. A scripted reply emits the signals a real one would, and the tests look at the timer
 * that the timeout object keeps as a child. One group stops that timer and sees which signals
 * start it again. The others move a manual clock and deliver the timer's tick by hand, to show
 * that the clock and not the tick decides.
 */
#include "impl/network_reply_timeout.h"

#include "manual_clock.h"
#include "time/clock_timer.h"

#include <QNetworkReply>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A reply whose signals the test emits itself.
class ScriptedReply : public QNetworkReply
{
public:
    // Opened like a real reply, so that it counts as a readable device.
    ScriptedReply() { open(QIODevice::ReadOnly); }
    // Pure virtual in QNetworkReply; there is no transfer to stop.
    void abort() override {}

    void emitRedirected() { emit redirected(QUrl(QStringLiteral("http://127.0.0.1/next"))); }
    void emitRedirectAllowed() { emit redirectAllowed(); }
    void emitSslErrors() { emit sslErrors({QSslError(QSslError::CertificateExpired)}); }
    void emitEncrypted() { emit encrypted(); }
    void emitPreSharedKey()
    {
        // Lives only for this call, which is enough because directly connected slots run before
        // emit returns.
        QSslPreSharedKeyAuthenticator authenticator;
        emit preSharedKeyAuthenticationRequired(&authenticator);
    }
    void emitMetaDataChanged() { emit metaDataChanged(); }
    void emitDownloadProgress() { emit downloadProgress(10, 100); }
    void emitUploadProgress() { emit uploadProgress(10, 100); }
    void emitErrorOccurred() { emit errorOccurred(QNetworkReply::ContentNotFoundError); }
    void emitFinished() { emit finished(); }
    void emitReadyRead() { emit readyRead(); }

protected:
    // Reports that there is nothing to read: the tests need the signals, not data.
    qint64 readData(char*, qint64) override { return -1; }
};

using Emit = std::function<void(ScriptedReply&)>;

} // namespace

// Needed to store the function in a test data column.
Q_DECLARE_METATYPE(Emit)

class NetworkReplyTimeoutTest : public QObject
{
    Q_OBJECT

private slots:
    void activityStartsTheIntervalAgain_data()
    {
        QTest::addColumn<Emit>("signal");
        QTest::addColumn<bool>("restarts");
        // The member function pointer becomes a function that takes the reply as its argument, so
        // each row can be called as signal(reply).
        QTest::newRow("redirected") << Emit(&ScriptedReply::emitRedirected) << true;
        QTest::newRow("redirect allowed") << Emit(&ScriptedReply::emitRedirectAllowed) << true;
        QTest::newRow("SSL errors") << Emit(&ScriptedReply::emitSslErrors) << true;
        QTest::newRow("encrypted") << Emit(&ScriptedReply::emitEncrypted) << true;
        QTest::newRow("pre-shared key") << Emit(&ScriptedReply::emitPreSharedKey) << true;
        QTest::newRow("meta data") << Emit(&ScriptedReply::emitMetaDataChanged) << true;
        QTest::newRow("download progress") << Emit(&ScriptedReply::emitDownloadProgress) << true;
        QTest::newRow("upload progress") << Emit(&ScriptedReply::emitUploadProgress) << true;
        QTest::newRow("error") << Emit(&ScriptedReply::emitErrorOccurred) << true;
        QTest::newRow("finished") << Emit(&ScriptedReply::emitFinished) << true;
        // Data arrive with download progress; readyRead alone is no answer of its own.
        QTest::newRow("ready read") << Emit(&ScriptedReply::emitReadyRead) << false;
    }
    // The interval is watched by a stopped timer: a signal that counts as the
    // peer's activity starts it again; no real time has to pass.
    void activityStartsTheIntervalAgain()
    {
        QFETCH(Emit, signal);
        QFETCH(bool, restarts);
        ScriptedReply reply;
        qtaux_network_impl::NetworkReplyTimeout timeout(&reply, 60000, nullptr);
        // The timer is not exposed, so it is looked up among the child objects.
        QTimer* timer = timeout.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // Once stopped, the timer can only be active again if the signal restarted it.
        timer->stop();

        signal(reply);

        QCOMPARE(timer->isActive(), restarts);
        // A full interval must be running again, not the rest of an old one; one second is allowed
        // for a slow machine.
        if (restarts)
            QVERIFY(timer->remainingTime() > 59000);
    }

    void silenceEmitsTimeout()
    {
        // Declared before the timeout object, whose interval already starts in its constructor,
        // and so destroyed after it.
        ManualClock clock;
        ScriptedReply reply;
        qtaux_network_impl::NetworkReplyTimeout timeout(&reply, 60000, nullptr);
        int timeouts = 0;
        connect(&timeout, &qtaux_network_impl::NetworkReplyTimeout::timeout, this,
                [&] { ++timeouts; });
        QTimer* timer = timeout.findChild<QTimer*>();
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 60000);
        // Time has to move before the tick: a tick without elapsed silence emits nothing, as the
        // rows of the next test show.
        clock.advance(60000);
        deliverSystemTick(timer);
        QCOMPARE(timeouts, 1);
    }

    // The system's timer only says when to look: the silence is measured on
    // the process clock, which in a test is the test's. A busy machine that
    // lets the timer run out before the reply came does not time it out.
    void theSilenceIsMeasuredOnTheProcessClock_data()
    {
        QTest::addColumn<qint64>("activityAt");
        QTest::addColumn<qint64>("timerRunsOutAt");
        QTest::addColumn<int>("timeouts");
        QTest::addColumn<int>("left");
        // An activityAt of -1 means that no signal comes, and a remaining time of -1 means that
        // the timer no longer runs. In this row the tick comes too early, so the whole interval is
        // still left.
        QTest::newRow("no time passed") << qint64(-1) << qint64(0) << 0 << 60000;
        // The boundary: at 59999 ms one millisecond is left, while at 60000 ms the time-out is
        // due.
        QTest::newRow("nearly all") << qint64(-1) << qint64(59999) << 0 << 1;
        QTest::newRow("all") << qint64(-1) << qint64(60000) << 1 << -1;
        QTest::newRow("long past") << qint64(-1) << qint64(600000) << 1 << -1;
        // Activity at 30000 and a tick at 60000 make 30000 ms of silence, so 30000 ms remain. In
        // the next row the tick at 90000 completes the 60000 ms.
        QTest::newRow("activity since") << qint64(30000) << qint64(60000) << 0 << 30000;
        QTest::newRow("silent since the activity") << qint64(30000) << qint64(90000) << 1 << -1;
    }

    void theSilenceIsMeasuredOnTheProcessClock()
    {
        QFETCH(qint64, activityAt);
        QFETCH(qint64, timerRunsOutAt);
        QFETCH(int, timeouts);
        QFETCH(int, left);
        ManualClock clock;
        ScriptedReply reply;
        qtaux_network_impl::NetworkReplyTimeout timeout(&reply, 60000, nullptr);
        int emitted = 0;
        connect(&timeout, &qtaux_network_impl::NetworkReplyTimeout::timeout, this,
                [&] { ++emitted; });
        auto* timer = timeout.findChild<ClockTimer*>();
        if (activityAt >= 0) {
            clock.advance(activityAt);
            reply.emitDownloadProgress();
        }
        // Both columns count from the start, so the time already advanced is subtracted: 60000 -
        // 30000 moves the clock by another 30000. Without activity, qMax turns the -1 into 0.
        clock.advance(timerRunsOutAt - qMax<qint64>(activityAt, 0));
        deliverSystemTick(timer);
        QCOMPARE(emitted, timeouts);
        // After an early tick the timer must be set to the remaining time, not to a full interval.
        QCOMPARE(timer->remainingMillis(), left);
    }
};

QTEST_GUILESS_MAIN(NetworkReplyTimeoutTest)
#include "tst_network_reply_timeout.moc"
