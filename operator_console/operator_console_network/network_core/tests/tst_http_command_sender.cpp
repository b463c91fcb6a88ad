/*
 * Sends command batches with HttpCommandSender to a loopback chat server and checks how they
 * arrive: in the URL or as a form, with which items, and with the text unchanged. Each sender is
 * created with new, sends once and then deletes itself, so the tests watch it through a signal spy
 * or a QPointer. Two further tests cover a missing chat server and a request that times out, whose
 * log line must not reveal the commands.
 */
#include "impl/http_command_sender.h"
#include "loopback_network.h"

#include "manual_clock.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::FakeChatServerRequest;
using network_core_impl::HttpCommandSender;

namespace {

// Keeps the order of the items, so that a comparison checks their sequence as well as their names.
QStringList itemNames(const QList<std::pair<QString, QString>>& items)
{
    QStringList names;
    for (const auto& item : items)
        names.append(item.first);
    return names;
}

// Every text logged while it lives, passed on to the handler it replaced.
class LogCapture
{
public:
    // Qt takes a plain function as its handler, so the texts and the previous handler are static.
    // Two captures must therefore not overlap, and texts stay in the list after a capture ends.
    LogCapture() { s_previous = qInstallMessageHandler(&handle); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    QString all() const { return s_texts.join(QLatin1Char('\n')); }

private:
    // Passing the text on matters during a test: the handler replaced is the one that matches
    // messages against QTest::ignoreMessage().
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_texts.append(text);
        s_previous(type, context, text);
    }
    static inline QStringList s_texts;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class TestHttpCommandSender : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_loopback.open()); }

    void cleanup() { m_loopback.close(); }

    // The limit applies to the command text before it is encoded: up to 2047 UTF-16 units go in
    // the URL, 2048 or more as a form. A login batch goes as a form at any length.
    void carriage_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<bool>("holdsLogin");
        QTest::addColumn<bool>("post");

        QTest::newRow("2047 units go in the URL")
            << QString(2047, QLatin1Char('a')) << false << false;
        QTest::newRow("2048 units go as a form")
            << QString(2048, QLatin1Char('a')) << false << true;
        // The euro sign is one UTF-16 unit but three bytes in UTF-8. The text would be 6141 bytes
        // long and still goes in the URL.
        QTest::newRow("counted in UTF-16 units, not bytes")
            << QString(2047, QChar(0x20ac)) << false << false;
        QTest::newRow("a short login batch goes as a form")
            << QStringLiteral("1-OPLOGIN-3") << true << true;
        QTest::newRow("a long login batch goes as a form")
            << QString(3000, QLatin1Char('b')) << true << true;
        // Plus, percent, ampersand, equals, hash and line feed all have a meaning in a URL or a
        // form, so they must be encoded to arrive as they were.
        QTest::newRow("reserved characters survive")
            << QStringLiteral("a+b%20c&d=e\nf#g") << false << false;
        QTest::newRow("reserved characters survive in a form")
            << QStringLiteral("a+b%20c&d=e\nf#g") << true << true;
    }

    void carriage()
    {
        QFETCH(QString, commands);
        QFETCH(bool, holdsLogin);
        QFETCH(bool, post);
        // Holds the time still, so that the "time" item can be compared to the exact millisecond
        // further down.
        ManualClock clock;
        auto* sender = new HttpCommandSender(commands, m_loopback.network.get(),
                                             m_loopback.network.get(), holdsLogin);
        // The spy is attached before sending, since the sender deletes itself afterwards and must
        // not be touched once it has finished.
        QSignalSpy finished(sender, &NetworkReplyHandler::finished);
        sender->sendHttpRequestAndDeleteLater();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);

        const QList<FakeChatServerRequest> requests = m_loopback.server->requestsTo("command");
        QCOMPARE(requests.size(), 1);
        const FakeChatServerRequest& request = requests[0];
        QCOMPARE(request.isPost(), post);
        // The same three items are expected in the same order either way; only the place they are
        // carried in differs.
        const auto& items = post ? request.formItems : request.queryItems;
        QCOMPARE(itemNames(items), QStringList({"connection-id", "time", "commands"}));
        QCOMPARE(request.item("commands"), commands);
        QCOMPARE(request.item("time"),
                 QString::number(clock.currentDateTimeUtc().toMSecsSinceEpoch()));
        if (post) {
            // A form must leave nothing in the URL, where a login could end up in logs.
            QVERIFY(request.query.isEmpty());
            QCOMPARE(request.header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }

    void withoutChatServerNothingIsSentAndTheSenderGoes()
    {
        m_loopback.network->m_chatWebConfig = ChatWebConfig();
        // QPointer turns null when the sender is destroyed, which shows that it goes even though
        // no request was made and no reply will come.
        QPointer<HttpCommandSender> sender = new HttpCommandSender(
            QStringLiteral("ack(1)"), m_loopback.network.get(), m_loopback.network.get());
        QTest::ignoreMessage(QtCriticalMsg, "m_chatWebConfig.isEmpty()");
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready.");
        sender->sendHttpRequestAndDeleteLater();
        QTRY_VERIFY(sender.isNull());
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

    void timedOutRequestLogsTheCommandsMasked()
    {
        // The server takes the command but never answers, so the request is still pending when the
        // test triggers the timeout.
        m_loopback.server->setCommandsSilent(true);
        const QString secret = QStringLiteral("1-OPLOGIN-3-acme-ann-s3cret");
        // The login flag is left out, so this short batch travels in the URL. That is the case in
        // which the logged address would carry the commands.
        auto* sender =
            new HttpCommandSender(secret, m_loopback.network.get(), m_loopback.network.get());
        QSignalSpy finished(sender, &NetworkReplyHandler::finished);
        sender->sendHttpRequestAndDeleteLater();
        QTRY_COMPARE(m_loopback.server->requestsTo("command").size(), 1);

        LogCapture capture;
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Timed out: .*/command/acme/operator\\?.*"
                                                "commands=\\*\\*\\*\\*\\*\\*"));
        // Takes the first child object the sender has, which is expected to be its timeout.
        // Another child created before it would be picked instead.
        QObject* timeout = sender->findChild<QObject*>();
        QVERIFY(timeout);
        // Ends the request at once instead of waiting for the real limit. The finished signal
        // comes within this call, so its count is compared directly.
        QVERIFY(QMetaObject::invokeMethod(timeout, "timeout"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
        // Looks through all the captured text, not just the expected line, so that the password
        // cannot slip out in some other message.
        QVERIFY(!capture.all().contains(QLatin1String("s3cret")));
    }

private:
    LoopbackConnection m_loopback;
};

QTEST_GUILESS_MAIN(TestHttpCommandSender)
#include "tst_http_command_sender.moc"
