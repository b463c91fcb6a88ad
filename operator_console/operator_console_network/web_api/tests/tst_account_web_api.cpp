/*
 * Sends requests from both web API clients over TLS to a local fake server, then checks the
 * encoded path, the form fields and the outcome the job records. initTestCase() sets up the
 * certificates, the server and the host override once for all tests. The clock is new for each
 * test and moved by hand, so the 30 s timeout is reached without waiting. Tests that need a
 * certain reply register it under a path of their own before they send.
 */
#include "access_restrictions_web_api.h"
#include "canned_responses_web_api.h"
#include "fake_https_server.h"
#include "generous_wait.h"
#include "manual_clock.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"
#include "web_api_response_job.h"
#include "web_api_texts.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Fields = QList<std::pair<QString, QString>>;

// The posted form as the service decodes it, in order.
Fields decodeForm(const QByteArray& body)
{
    // Splits before decoding, so an encoded "&" or "=" inside a value does not cut it. A "+" is
    // not turned into a space here: spaces have to arrive as "%20" to pass.
    Fields fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.append({QUrl::fromPercentEncoding(pair.left(equals)),
                       QUrl::fromPercentEncoding(pair.mid(equals + 1))});
    }
    return fields;
}

// Keeps order and repetitions, so one comparison covers which fields were sent, how often and in
// which order.
QStringList names(const Fields& fields)
{
    QStringList result;
    for (const auto& field : fields)
        result.append(field.first);
    return result;
}

// The first match wins. A missing field gives a null string, which compares equal to an empty one;
// the check of the names is what tells them apart.
QString value(const Fields& fields, const QString& name)
{
    for (const auto& field : fields) {
        if (field.first == name)
            return field.second;
    }
    return QString();
}

// These values hold characters that a form, a path or JSON treats specially: "+", "/", "&", "%",
// spaces, quotes, a line break and non-ASCII letters.
const QString kTitle = "C++ / +1 555";
const QString kText = "Line 1\n\"quoted\" %2B \u00dcn\u00efc\u00f6de & more";
const QString kPassword = "p@ss word+%2B";

using Operation =
    std::function<WebApiResponseJob*(CannedResponsesWebApi&, AccessRestrictionsWebApi&)>;

} // namespace

// Lets QTest carry an Operation in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Operation)

class AccountWebApiTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    FakeHttpsServer* m_server = nullptr;
    std::unique_ptr<ManualClock> m_clock;
    // The expected start of each path for company "Acme Ltd/2" and operator "Jane.Doe": the first
    // encoded as a single segment, the second in lower case.
    QString m_base = "/api/account/v1/companies/Acme%20Ltd%2F2/operators/jane.doe";

    // Runs one operation against the fake and returns its finished job's request.
    FakeHttpRequest run(const Operation& operation, const QString& password = kPassword)
    {
        // Both clients live on this stack frame and take the job with them on return, so the
        // result is the server's record of the request and not the job.
        CannedResponsesWebApi canned("Acme Ltd/2", "Jane.Doe", password);
        AccessRestrictionsWebApi restrictions("Acme Ltd/2", "Jane.Doe", password);
        WebApiResponseJob* job = operation(canned, restrictions);
        // Attached before the event loop runs again, so the signal cannot be missed.
        QSignalSpy finished(job, &WebApiResponseJob::finished);
        // On a timeout the caller gets an empty request, and its comparisons fail.
        if (!finished.wait(generousWaitMs))
            return FakeHttpRequest();
        return m_server->requests().last();
    }

private slots:
    void initTestCase()
    {
        // The order matters: the server and the client configuration need the certificates, and
        // the port for the host override is known only after listen().
        QVERIFY(m_certificates.generate());
        // Trust in the test's own authority, given the way the program's loader gives it.
        QSslConfiguration::setDefaultConfiguration(m_certificates.clientConfiguration());
        m_server = new FakeHttpsServer(m_certificates, this);
        QVERIFY(m_server->listen());
        TestCaseConfig::instance()->setData("[account_web_api]\nhost = 127.0.0.1:" +
                                            QString::number(m_server->port()));
    }
    // A new clock for each test, so time advanced in one does not carry over into the next.
    void init() { m_clock = std::make_unique<ManualClock>(); }
    void cleanup() { m_clock.reset(); }

    void hostFallsBackToTheSettingAndTheBuiltInHost()
    {
        // Kept so that the end of the test can restore it: initTestCase() sets the override once,
        // and later tests would otherwise send to the built-in host.
        const QString overridden = AccountWebApi::host();
        QCOMPARE(overridden, "127.0.0.1:" + QString::number(m_server->port()));
        TestCaseConfig::instance()->setData(QString());
        QCOMPARE(AccountWebApi::host(), "webapi.quillmere.example");
        // With the override gone, the application's setting wins over the built-in host.
        AccountWebApi::setConfiguredHost("api.eu.quillmere.example");
        QCOMPARE(AccountWebApi::host(), "api.eu.quillmere.example");
        // The setting is static and would outlast this test.
        AccountWebApi::setConfiguredHost(QString());
        TestCaseConfig::instance()->setData("[account_web_api]\nhost = " + overridden);
    }

    void formPosts_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fieldNames");
        QTest::addColumn<QString>("method");

        // post() writes these three before the client's own fields, so each row's list starts with
        // them.
        const QStringList login{"companyLogin", "operatorLogin", "operatorPasswordMd5Hash"};
        const QString canned = m_base + "/operator-canned-responses";
        const QString ips = m_base + "/access-restrictions/messenger/ip-addresses";
        QTest::newRow("add canned response")
            << Operation([](CannedResponsesWebApi& api, AccessRestrictionsWebApi&) {
                   return api.addCannedResponse(kTitle, kText);
               })
            << canned << login + QStringList{"params", "human-readable-json", "method"} << "post";
        // In the path, "/" becomes "%2F", "?" becomes "%3F", "#" becomes "%23" and "%" becomes
        // "%25", so "a/b?c#d%2" ends as "a%2Fb%3Fc%23d%252". The trailing "%2" also looks like the
        // operator's placeholder and must not be filled in.
        QTest::newRow("update canned response, id with / ? #")
            << Operation([](CannedResponsesWebApi& api, AccessRestrictionsWebApi&) {
                   return api.updateCannedResponse("a/b?c#d%2", kTitle, kText);
               })
            << canned + "/a%2Fb%3Fc%23d%252"
            << login + QStringList{"companyCannedResponseIdHash", "method", "params"} << "put";
        QTest::newRow("delete canned response")
            << Operation([](CannedResponsesWebApi& api, AccessRestrictionsWebApi&) {
                   return api.deleteCannedResponse("f00d");
               })
            << canned + "/f00d" << login + QStringList{"companyCannedResponseIdHash", "method"}
            << "delete";
        QTest::newRow("add blocked address")
            << Operation([](CannedResponsesWebApi&, AccessRestrictionsWebApi& api) {
                   return api.addIpAddress("203.0.113.7", kTitle);
               })
            << ips << login + QStringList{"params", "human-readable-json", "method"} << "post";
        QTest::newRow("delete blocked address")
            << Operation([](CannedResponsesWebApi&, AccessRestrictionsWebApi& api) {
                   return api.deleteIpAddress("203.0.113.7");
               })
            << ips << login + QStringList{"params", "method"} << "delete";
    }
    void formPosts()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, path);
        QFETCH(QStringList, fieldNames);
        QFETCH(QString, method);
        // Looks at the request alone; how the job ended is left to outcome().
        const FakeHttpRequest request = run(operation);
        QCOMPARE(request.method, "POST");
        // Compared as sent, still percent-encoded, because decoding would hide a "/" that had
        // split a segment.
        QCOMPARE(QString::fromLatin1(request.path), path);
        QCOMPARE(request.header("Content-Type"), "application/x-www-form-urlencoded");
        const Fields fields = decodeForm(request.body);
        QCOMPARE(names(fields), fieldNames);
        QCOMPARE(value(fields, "companyLogin"), "Acme Ltd/2");
        QCOMPARE(value(fields, "operatorLogin"), "jane.doe");
        QCOMPARE(
            value(fields, "operatorPasswordMd5Hash"),
            QString::fromLatin1(
                QCryptographicHash::hash(kPassword.toUtf8(), QCryptographicHash::Md5).toHex()));
        QCOMPARE(value(fields, "method"), method);
        if (fieldNames.contains("human-readable-json"))
            QCOMPARE(value(fields, "human-readable-json"), "false");
        // The password itself travels nowhere.
        QVERIFY(!request.body.contains("ss+word") && !request.body.contains("ss%20word"));
    }

    void paramsAreIndentedJsonWithTextIntact()
    {
        const FakeHttpRequest request =
            run([](CannedResponsesWebApi& api, AccessRestrictionsWebApi&) {
                return api.updateCannedResponse("f00d", kTitle, kText);
            });
        // "+" and a typed "%2B" reach the service unchanged.
        QVERIFY(request.body.contains("%2B1%20555"));
        // The "%" of the typed "%2B" is itself encoded as "%25", giving "%252B"; decoding once
        // brings back "%2B".
        QVERIFY(request.body.contains("%252B"));
        const QString params = value(decodeForm(request.body), "params");
        // The line break and the four spaces show the indented form; compact JSON would have
        // neither.
        QVERIFY2(params.contains("\n    \"cannedResponseText\": "), qPrintable(params));
        // Parsed again instead of compared as text, so the order of the members and the way
        // characters are escaped do not matter.
        const QJsonObject object = QJsonDocument::fromJson(params.toUtf8()).object();
        QCOMPARE(object.size(), 2);
        QCOMPARE(object.value("cannedResponseTitle").toString(), kTitle);
        QCOMPARE(object.value("cannedResponseText").toString(), kText);
        QCOMPARE(value(decodeForm(request.body), "companyCannedResponseIdHash"), "f00d");
    }

    void emptyPasswordHashesZeroBytes()
    {
        const FakeHttpRequest request =
            run([](CannedResponsesWebApi& api,
                   AccessRestrictionsWebApi&) { return api.deleteCannedResponse("f00d"); },
                QString());
        QCOMPARE(value(decodeForm(request.body), "operatorPasswordMd5Hash"),
                 "d41d8cd98f00b204e9800998ecf8427e");
    }

    void outcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("failure with errorDescription")
            << 400 << QByteArray(R"({"errorDescription": "This title is taken."})") << true
            << "This title is taken.";
        // The page contains the word errorDescription, which shows that the body is parsed as JSON
        // and not searched for the word.
        QTest::newRow("failure with an HTML page")
            << 500 << QByteArray("<html><body>errorDescription</body></html>") << true
            << "Internal Server Error";
        QTest::newRow("failure with a JSON object without errorDescription")
            << 503 << QByteArray(R"({"error": 1})") << true << "Service Unavailable";
        // A description in a successful reply must not turn up as an error text.
        QTest::newRow("success with errorDescription")
            << 200 << QByteArray(R"({"errorDescription": "ignored"})") << false << QString();
    }
    void outcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        QFETCH(QString, errorText);
        // One path per row: the fake repeats a path's replies.
        const QString id = QTest::currentDataTag();
        // The row's name serves as the id and contains spaces, so the path is encoded here the way
        // post() encodes it; otherwise the fake would not find the reply.
        const QByteArray path =
            (m_base + "/operator-canned-responses/" + QUrl::toPercentEncoding(id)).toLatin1();
        m_server->addReply(path, FakeHttpReply().withStatus(status).withBody(body));

        // Held by pointer so that the test can destroy the client before the job.
        auto api = std::make_unique<CannedResponsesWebApi>("Acme Ltd/2", "Jane.Doe", kPassword);
        QPointer<WebApiResponseJob> job = api->deleteCannedResponse(id);
        QCOMPARE(job->parent(), api.get());
        // The outcome arrives through the event loop, which leaves the caller time to connect
        // after the call returns.
        QVERIFY(!job->isFinished());
        QSignalSpy finished(job.data(), &WebApiResponseJob::finished);
        QVERIFY(finished.wait(generousWaitMs));
        QVERIFY(job->isFinished());
        QCOMPARE(job->error() != QNetworkReply::NoError, failed);
        // The service's own description has to match exactly. Qt's error text wraps the reason
        // phrase in further words, so for the other failures it is enough that the phrase occurs
        // and no HTML does.
        if (status == 400)
            QCOMPARE(job->errorText(), errorText);
        else if (failed)
            QVERIFY2(job->errorText().contains(errorText) && !job->errorText().contains("<html"),
                     qPrintable(job->errorText()));
        else
            QVERIFY(job->errorText().isEmpty());

        // The outcome stays readable once the reply is gone with the API object.
        job->setParent(nullptr);
        // Takes the access manager and the reply with it. The job was detached just before, so it
        // survives and answers from what it has stored.
        api.reset();
        QVERIFY(job->isFinished());
        QCOMPARE(job->error() != QNetworkReply::NoError, failed);
        delete job;
        // Neither the end of the reply nor that of the client made the job report a second time.
        QCOMPARE(finished.size(), 1);
    }

    void oversizedReplyIsAbandoned()
    {
        const QByteArray path = (m_base + "/operator-canned-responses/big").toLatin1();
        // One byte over AccountWebApi::maxReplyBodyBytes: 1048577 against a limit of 1048576.
        m_server->addReply(path, FakeHttpReply().withBody(QByteArray(1024 * 1024 + 1, ' ')));
        CannedResponsesWebApi api("Acme Ltd/2", "Jane.Doe", kPassword);
        WebApiResponseJob* job = api.deleteCannedResponse("big");
        QSignalSpy finished(job, &WebApiResponseJob::finished);
        // Announced before the wait, because the message is logged while the reply comes in.
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression("^Reply body larger than 1048576 bytes abandoned: .*/big"));
        QVERIFY(finished.wait(generousWaitMs));
        // The operator reads why, not that the request was cancelled.
        QCOMPARE(job->error(), QNetworkReply::UnknownContentError);
        QCOMPARE(job->errorText(), WebApiTexts::replyTooLarge());
        // onFinished() returns before it reads the body of an abandoned reply.
        QVERIFY(job->data().isEmpty());
    }

    void hangingRequestFailsAfterThirtySeconds()
    {
        const QByteArray path = (m_base + "/operator-canned-responses/slow").toLatin1();
        // The server takes the request but never answers, so the deadline is what ends the job.
        m_server->addReply(path, FakeHttpReply().withSilence());
        CannedResponsesWebApi api("Acme Ltd/2", "Jane.Doe", kPassword);
        WebApiResponseJob* job = api.deleteCannedResponse("slow");
        QSignalSpy finished(job, &WebApiResponseJob::finished);
        // Makes sure that the request has reached the server, so the timeout hits one that is
        // really in flight.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->requests().isEmpty() &&
                                     m_server->requests().last().path == path,
                                 generousWaitMs);

        // One millisecond short of the limit: the slot finds 1 ms remaining, starts the timer
        // again and leaves the job running.
        m_clock->advance(29999);
        // The slot is private, so it is called by name through the meta-object. The job's QTimer
        // runs in real time and would not fire for 30 s.
        QVERIFY(QMetaObject::invokeMethod(job, "onTimeoutTimer"));
        QVERIFY(!job->isFinished());
        // Now exactly 30000 ms have passed and nothing remains, which counts as expired.
        m_clock->advance(1);
        QVERIFY(QMetaObject::invokeMethod(job, "onTimeoutTimer"));
        QVERIFY(job->isFinished());
        QCOMPARE(job->error(), QNetworkReply::TimeoutError);
        QCOMPARE(job->errorText(), WebApiTexts::requestTimedOut());
        // Already there without the event loop: finish() emits the signal within the call.
        QCOMPARE(finished.size(), 1);
        // The aborted reply's own end reaches nobody.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }
};

// Provides a QCoreApplication with an event loop but no GUI, which is enough for networking and
// timers.
QTEST_GUILESS_MAIN(AccountWebApiTest)

#include "tst_account_web_api.moc"
