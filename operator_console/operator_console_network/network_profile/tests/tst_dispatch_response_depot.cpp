/*
 * Checks which dispatcher answer a DispatchResponseDepot holds and when it publishes it. The tests
 * feed answers to a fresh depot through onDispatchResponseXml, then look at the held response, at
 * the interval of the flush timer or at the signals sent by flush. Serial number and type decide
 * whether a new answer replaces the held one, while the count of answers since the last flush
 * decides the delay. Expected log messages must be registered before the call that writes them,
 * and QTest fails a test whose registered message never comes.
 */
#include "chat_web_fixtures.h"
#include "fake_dispatcher_documents.h"
#include "generous_wait.h"
#include "impl/dispatch_response_depot.h"
#include "impl/network_profile_config.h"
#include "impl/not_modified_config.h"
#include "impl/server_unavailable_error_config.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace network_profile_impl;
namespace documents = chat_service_sim::FakeDispatcherDocuments;

namespace {

// The profile carries a single chat web, whose id marks the answer it came from, so a test can
// tell which answer is held or published.
QString profileXml(int serial, const QString& chatWebId = "cw-a", int ttl = 300)
{
    return QString::fromUtf8(documents::networkProfile(serial, ttl, {loopbackChatWeb(chatWebId)}));
}

QString notModifiedXml(int serial)
{
    return QString::fromUtf8(documents::notModified(serial, 300));
}

QString unavailableXml(int serial)
{
    return QString::fromUtf8(documents::serverUnavailableError(serial, 300, "Closed", {}));
}

// The order matters: acceptance() compares these values as integers with the m_type of the held
// response, so Profile, NotModified and Unavailable must keep the numbers 0, 1 and 2 that the
// response types have.
enum Kind
{
    Profile,
    NotModified,
    Unavailable
};

QString xmlOf(Kind kind, int serial)
{
    switch (kind) {
    case Profile:
        return profileXml(serial, "cw-new");
    case NotModified:
        return notModifiedXml(serial);
    case Unavailable:
        return unavailableXml(serial);
    }
    // Reached only for a value outside the enumerators, since each case above returns.
    return QString();
}

// One step of the acceptance table: an answer of heldKind arrives first, then one of newKind. The
// messages are those expected from the second answer alone, and an empty list leaves its log
// output unchecked.
struct AcceptanceRow
{
    Kind heldKind;
    int heldSerial;
    Kind newKind;
    int newSerial;
    bool accepted;
    QList<std::pair<QtMsgType, QString>> messages;
};

} // namespace

// QTest keeps table cells as meta-type values, so addColumn and QFETCH need the row type declared.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(AcceptanceRow)

class DispatchResponseDepotTest : public QObject
{
    Q_OBJECT

private:
    DispatchResponseDepot* m_depot = nullptr;
    // Reaches the private timer through the QObject tree, which works because the depot is its
    // ancestor. A second QTimer below the depot would make this lookup ambiguous.
    QTimer* flushTimer() const { return m_depot->findChild<QTimer*>(); }

private slots:
    // QTest runs init and cleanup around each data row too, so neither a held answer nor a count
    // leaks from one row into the next.
    void init() { m_depot = new DispatchResponseDepot(this); }
    void cleanup() { delete m_depot; }

    void flushDelayFollowsTheAnswerCount()
    {
        QVERIFY(!flushTimer()->isActive());
        // Indexed by answer - 1: answers 1 and 2 wait 5000 ms, 3 and 4 wait 2000 ms, and 5 waits 0
        // ms. A burst of answers is thus gathered into one publication, but not held back for
        // long.
        const int expectedInterval[] = {5000, 5000, 2000, 2000, 0, 5000};
        for (int answer = 1; answer <= 6; ++answer) {
            m_depot->onDispatchResponseXml(profileXml(answer), "acme");
            QVERIFY2(flushTimer()->isActive(), qPrintable(QString::number(answer)));
            QCOMPARE(flushTimer()->interval(), expectedInterval[answer - 1]);
        }
        // The fifth answer published at once and started the count anew, so the
        // sixth waits 5000 ms as a first one does.
    }

    void fifthAnswerPublishesAtOnce()
    {
        QSignalSpy published(m_depot, &DispatchResponseDepot::networkProfileConfigUpdated);
        for (int answer = 1; answer <= 5; ++answer)
            m_depot->onDispatchResponseXml(profileXml(10 + answer), "acme");
        // Even a zero interval fires only from the event loop, so nothing has been published when
        // the fifth call returns. The QTRY macro below runs the loop until the signal comes.
        QCOMPARE(published.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(published.size(), 1, generousWaitMs);
        QCOMPARE(m_depot->dispatchResponse()->m_serialVersionId, 15);
    }

    void flushStartsTheCountAnew()
    {
        m_depot->onDispatchResponseXml(profileXml(1), "acme");
        m_depot->onDispatchResponseXml(profileXml(2), "acme");
        m_depot->flush();
        m_depot->onDispatchResponseXml(profileXml(3), "acme");
        // Without the reset in flush this would be the third answer and give 2000 ms. Counted anew
        // it is the first, which makes serial 5 the third one and brings 2000 ms below.
        QCOMPARE(flushTimer()->interval(), 5000);
        m_depot->onDispatchResponseXml(profileXml(4), "acme");
        m_depot->onDispatchResponseXml(profileXml(5), "acme");
        QCOMPARE(flushTimer()->interval(), 2000);
    }

    void failedAnswersDoNotCount()
    {
        QTest::ignoreMessage(QtCriticalMsg,
                             "DispatchResponseFactory::createDispatchResponse(..) failed; "
                             "dispatchResponseXmlStr=[pre]<html>busy</html>[/pre]");
        // Text that the factory cannot turn into a response leaves the depot as it was: no timer
        // is started and nothing is held.
        m_depot->onDispatchResponseXml("<html>busy</html>", "acme");
        QVERIFY(!flushTimer()->isActive());
        QVERIFY(!m_depot->dispatchResponse());
    }

    void olderSerialIsIgnoredButCounted()
    {
        m_depot->onDispatchResponseXml(profileXml(12, "cw-a"), "acme");
        QTest::ignoreMessage(QtDebugMsg, "serialVersionId=11");
        QTest::ignoreMessage(QtDebugMsg,
                             "DispatchResponse IGNORED because (old serial-version-id > new "
                             "serial-version-id): 12 > 11.");
        m_depot->onDispatchResponseXml(profileXml(11, "cw-b"), "acme");
        m_depot->onDispatchResponseXml(profileXml(11, "cw-b"), "acme");
        // Three answers came, serials 12, 11 and 11, and only the first was accepted. The interval
        // is that of a third answer, so ignored ones count as well.
        QCOMPARE(flushTimer()->interval(), 2000);
        // The cast is valid because the accepted answer was a profile. The id shows that the
        // content is still that of serial 12, not just the number.
        const auto* held = static_cast<const NetworkProfileConfig*>(m_depot->dispatchResponse());
        QCOMPARE(held->m_serialVersionId, 12);
        QCOMPARE(held->m_chatWebConfigs.first().m_chatWebId, "cw-a");
    }

    // A higher serial wins whatever its type and a lower one loses. With equal serials the type
    // decides: the same type, a not-modified answer or a refusal after a profile is ignored, while
    // a profile replaces a held refusal or not-modified answer.
    void acceptance_data()
    {
        QTest::addColumn<AcceptanceRow>("row");
        const QString differentType =
            "newDispatchResponse has a different type, but the same serial-version-id";
        QTest::newRow("higher serial accepted") << AcceptanceRow{
            Profile,
            12,
            Profile,
            13,
            true,
            {{QtDebugMsg, "DispatchResponse ACCEPTED because (old "
                          "serial-version-id < new serial-version-id): 12 < 13."}}};
        QTest::newRow("higher serial not modified accepted")
            << AcceptanceRow{Profile, 12, NotModified, 13, true, {}};
        QTest::newRow("lower serial ignored")
            << AcceptanceRow{NotModified, 12, Profile, 11, false, {}};
        QTest::newRow("same serial and type ignored")
            << AcceptanceRow{Profile,
                             12,
                             Profile,
                             12,
                             false,
                             {{QtDebugMsg, "DispatchResponse IGNORED because serial-version-id "
                                           "and type are the same as in previous "
                                           "DispatchResponse."}}};
        QTest::newRow("same serial, not modified ignored")
            << AcceptanceRow{Profile,
                             12,
                             NotModified,
                             12,
                             false,
                             {{QtDebugMsg, "DispatchResponse IGNORED because because it's type "
                                           "is TypeNotModifiedConfig."}}};
        QTest::newRow("same serial, refusal after profile ignored")
            << AcceptanceRow{Profile, 12, Unavailable, 12, false, {{QtCriticalMsg, differentType}}};
        // Two messages are expected here: the differing type is reported first as critical, and
        // the profile is accepted all the same.
        QTest::newRow("same serial, profile after refusal accepted")
            << AcceptanceRow{Unavailable,
                             12,
                             Profile,
                             12,
                             true,
                             {{QtCriticalMsg, differentType},
                              {QtDebugMsg, "DispatchResponse ACCEPTED because it's type is "
                                           "TypeNetworkProfileConfig."}}};
        QTest::newRow("same serial, profile after not modified accepted")
            << AcceptanceRow{NotModified, 12, Profile, 12, true, {{QtCriticalMsg, differentType}}};
    }
    void acceptance()
    {
        QFETCH(AcceptanceRow, row);
        m_depot->onDispatchResponseXml(xmlOf(row.heldKind, row.heldSerial), "acme");
        // Registered only after the first answer, so that a message written for that one cannot
        // use up an expectation meant for the second.
        for (const auto& [type, text] : row.messages)
            QTest::ignoreMessage(type, text.toUtf8().constData());
        m_depot->onDispatchResponseXml(xmlOf(row.newKind, row.newSerial), "acme");
        const DispatchResponse* held = m_depot->dispatchResponse();
        // In the rows with equal serials this comparison holds either way, so only the type check
        // below tells there which answer is held.
        QCOMPARE(held->m_serialVersionId, row.accepted ? row.newSerial : row.heldSerial);
        QCOMPARE(int(held->m_type), int(row.accepted ? row.newKind : row.heldKind));
    }

    void firstAnswerIsAccepted()
    {
        QTest::ignoreMessage(QtDebugMsg, "DispatchResponse ACCEPTED because current "
                                         "m_dispatchResponse == nullptr; serialVersionId=4.");
        m_depot->onDispatchResponseXml(notModifiedXml(4), "acme");
        QCOMPARE(m_depot->dispatchResponse()->m_serialVersionId, 4);
        QCOMPARE(m_depot->dispatchResponse()->m_accountName, "acme");
    }

    void flushPublishesByType()
    {
        QSignalSpy updated(m_depot, &DispatchResponseDepot::dispatchResponseUpdated);
        QSignalSpy profiles(m_depot, &DispatchResponseDepot::networkProfileConfigUpdated);
        QSignalSpy refusals(m_depot, &DispatchResponseDepot::serverUnavailableError);

        // A flush with nothing held logs this message and sends no signal.
        QTest::ignoreMessage(QtCriticalMsg, "m_dispatchResponse == nullptr");
        m_depot->flush();
        QCOMPARE(updated.size(), 0);

        QString publishedId;
        connect(m_depot, &DispatchResponseDepot::networkProfileConfigUpdated, this,
                [&](const NetworkProfileConfig* config) {
                    // The id is copied out inside the slot, so the test does not rely on how long
                    // the config pointer stays valid after the signal.
                    publishedId = config->m_chatWebConfigs.first().m_chatWebId;
                });
        m_depot->onDispatchResponseXml(profileXml(1, "cw-a"), "acme");
        m_depot->flush();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(publishedId, "cw-a");

        // The held answer is published again at every flush.
        m_depot->flush();
        QCOMPARE(profiles.size(), 2);

        m_depot->onDispatchResponseXml(notModifiedXml(2), "acme");
        // A held not-modified answer still sends dispatchResponseUpdated, the third in this test,
        // but has no signal of its own. The profile count therefore stays at 2.
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here");
        m_depot->flush();
        QCOMPARE(updated.size(), 3);
        QCOMPARE(profiles.size(), 2);

        QString explanation;
        connect(m_depot, &DispatchResponseDepot::serverUnavailableError, this,
                [&](const ServerUnavailableErrorConfig* config) {
                    explanation = config->m_explanation;
                });
        m_depot->onDispatchResponseXml(unavailableXml(3), "acme");
        m_depot->flush();
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(explanation, "Closed");
        QCOMPARE(profiles.size(), 2);
    }
};

// A QCoreApplication is enough here: the timers and QTRY need an event loop but no GUI. The test
// class is defined in this source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(DispatchResponseDepotTest)

#include "tst_dispatch_response_depot.moc"
