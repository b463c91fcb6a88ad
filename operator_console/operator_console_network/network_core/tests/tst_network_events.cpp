/*
 * Checks two promises of the Network interface: a listener that takes a base-class reference gets
 * the very object that was emitted, and the signal and slots can be found by name through the
 * meta-object. A fake connection emits eight events, one after another, and the listener notes the
 * address of each and turns it into a line of text by casting on its type number. Addresses and
 * lines are then compared with the order of emission. No connection is opened, since the fake
 * merely sets a state, records a string or returns a plain value.
 */
#include "args.h"
#include "network.h"

#include "value_printers.h"

#include <QMetaObject>
#include <QNetworkRequest>
#include <QTest>

namespace {

// Just enough of a connection to emit events and answer the state getters.
class FakeNetwork : public Network
{
public:
    LoggedNetworkAccessManager* networkAccessManager() override { return nullptr; }
    NetworkState networkState() const override { return m_state; }
    HttpChannelState httpChannelState() const override { return HttpChannelState::Idle; }
    NetworkDiagnostics* networkDiagnostics() override { return nullptr; }
    const QString& connectionId() const override { return m_connectionId; }
    void sendCommandToServer(const QString& command, const Args& args) override
    {
        m_sent.append(command + QLatin1Char(' ') + args.toArgsString());
    }
    QNetworkRequest createFileTransferRequest() override { return QNetworkRequest(); }
    int httpChannelStateTimeoutRemainingMillis() const override { return -1; }

    // The connection slots set the state directly and emit nothing, so a listener sees just the
    // events a test emits itself.
    void connectToChatServer() override { m_state = NetworkState::GettingChatWebConfig; }
    void reconnectToChatServer() override { m_state = NetworkState::Reconnecting; }
    void disconnectFromChatServer() override { m_state = NetworkState::SteadyOffline; }
    void logout() override { m_sent.append(QStringLiteral("OPLOGOUT")); }
    void forceLogout() override { m_sent.append(QStringLiteral("FORCE_OPLOGOUT")); }

    NetworkState m_state;
    // Has to be a member, because connectionId() hands out a reference to it.
    QString m_connectionId;
    QStringList m_sent;
};

// What a listener keeps of an event: it casts to the kind's class and copies.
QString payloadOf(const NetworkEvent& event)
{
    // The type number leads the text, so even a kind without a payload is checked for its number.
    const QString kind = QString::number(event.type());
    switch (event.type()) {
    case NetworkEvent::TypeChatServerNetworkEvent: {
        // The static_cast has no run-time check: it relies on type() naming the real class of the
        // object.
        const auto& chat = static_cast<const ChatServerNetworkEvent&>(event);
        // The three-argument arg() fills all places in one pass, so a percent sign inside the
        // command's arguments is not taken for another place marker. Command 42 below gives "0:
        // MessageCreated 42 7 .11.hello world".
        return kind +
               QStringLiteral(": %1 %2 %3")
                   .arg(chat.name(), QString::number(chat.transactionId()), chat.argsString());
    }
    case NetworkEvent::TypeOperatorLoginErrorNetworkEvent:
        return kind + QStringLiteral(": ") +
               static_cast<const OperatorLoginErrorNetworkEvent&>(event).message();
    case NetworkEvent::TypeServerUnavailableErrorNetworkEvent: {
        const auto& unavailable = static_cast<const ServerUnavailableErrorNetworkEvent&>(event);
        return kind + QStringLiteral(": %1|%2|%3")
                          .arg(unavailable.accountName(), unavailable.explanation(),
                               unavailable.moreInfoUrl());
    }
    default:
        return kind;
    }
}

} // namespace

class NetworkEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void listenersGetTheDerivedEventItself()
    {
        FakeNetwork network;
        // Holds addresses, not copies; they stay valid because the events are locals of this
        // method.
        QList<const NetworkEvent*> received;
        QStringList payloads;
        // Sender and receiver live in the same thread, so the lambda runs inside the emit and sees
        // the emitted object. A queued delivery would pass a copy with another address.
        connect(&network, &Network::networkEvent, this, [&](const NetworkEvent& event) {
            received.append(&event);
            payloads.append(payloadOf(event));
        });

        const ChatServerNetworkEvent chat(QStringLiteral("MessageCreated"), 42,
                                          QStringLiteral("7 .11.hello world"));
        const NetworkStateChangedNetworkEvent stateChanged;
        const ControllerErrorNetworkEvent controllerError;
        const HttpChannelStateChangedNetworkEvent channelChanged;
        const NoValidAuthenticationInfoNetworkEvent noLoginData;
        const OperatorLoginErrorNetworkEvent loginError(QStringLiteral("Unknown Error"));
        const ServerUnavailableErrorNetworkEvent unavailable(
            QStringLiteral("acme"), QStringLiteral("Account locked"),
            QStringLiteral("https://www.quillmere.example/locked"));
        const AuthenticationRequiredNetworkEvent authenticationDue;
        // Listed in the order of their type numbers, 0 to 7, which is also the order of the
        // expected lines below.
        const QList<const NetworkEvent*> emitted{
            &chat,        &stateChanged, &controllerError, &channelChanged,
            &noLoginData, &loginError,   &unavailable,     &authenticationDue};
        for (const NetworkEvent* event : emitted)
            emit network.networkEvent(*event);

        // The same objects arrive, not copies cut down to the base class.
        QCOMPARE(received, emitted);
        // The leading digits pin the numeric value of each event type, so reordering the
        // enumeration fails here.
        QCOMPARE(payloads, (QStringList{
                               "0: MessageCreated 42 7 .11.hello world",
                               "1",
                               "2",
                               "3",
                               "4",
                               "5: Unknown Error",
                               "6: acme|Account locked|https://www.quillmere.example/locked",
                               "7",
                           }));
    }

    // The main window reaches the interface through queued calls by name.
    void publicFaceIsReachableThroughTheMetaObject()
    {
        const QMetaObject& meta = Network::staticMetaObject;
        // The lookup wants the normalized signature, in which "const NetworkEvent&" is written as
        // plain NetworkEvent. A name that is not found gives -1.
        QVERIFY(meta.indexOfSignal("networkEvent(NetworkEvent)") >= 0);
        // A call by name is resolved at run time, so the compiler would not notice a renamed slot.
        // The name is passed to QVERIFY2 to show which one is gone.
        for (const char* slot : {"connectToChatServer()", "reconnectToChatServer()",
                                 "disconnectFromChatServer()", "logout()", "forceLogout()"})
            QVERIFY2(meta.indexOfSlot(slot) >= 0, slot);
    }
};

QTEST_GUILESS_MAIN(NetworkEventsTest)
#include "tst_network_events.moc"
