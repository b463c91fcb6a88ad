#pragma once

#include <QString>
#include <QtGlobal>

// What a connection tells its listeners. The base holds only the kind; each kind
// is a derived class with its payload. Listeners are connected directly, read
// type() and cast the reference they were given to the class of that kind.
class NetworkEvent
{
public:
    enum NetworkEventType : qint32
    {
        TypeChatServerNetworkEvent = 0,
        TypeNetworkStateChangedNetworkEvent = 1,
        TypeControllerErrorNetworkEvent = 2,
        TypeHttpChannelStateChangedNetworkEvent = 3,
        TypeNoValidAuthenticationInfoNetworkEvent = 4,
        TypeOperatorLoginErrorNetworkEvent = 5,
        TypeServerUnavailableErrorNetworkEvent = 6,
        TypeAuthenticationRequiredNetworkEvent = 7,
        TypeOversizedChatServerNetworkEvent = 8,
    };

    NetworkEventType type() const { return m_type; }

protected:
    explicit NetworkEvent(NetworkEventType type)
        : m_type(type)
    {}

private:
    NetworkEventType m_type;
};

// An event that the chat server sent in a data frame.
class ChatServerNetworkEvent : public NetworkEvent
{
public:
    ChatServerNetworkEvent(const QString& name, qint64 transactionId, const QString& argsString);

    const QString& name() const { return m_name; }
    qint64 transactionId() const { return m_transactionId; }
    const QString& argsString() const { return m_argsString; }

private:
    QString m_name;
    qint64 m_transactionId;
    QString m_argsString;
};

// Listeners read Network::networkState().
class NetworkStateChangedNetworkEvent : public NetworkEvent
{
public:
    NetworkStateChangedNetworkEvent()
        : NetworkEvent(TypeNetworkStateChangedNetworkEvent)
    {}
};

// The server sent "ControllerError" before the login completed.
class ControllerErrorNetworkEvent : public NetworkEvent
{
public:
    ControllerErrorNetworkEvent()
        : NetworkEvent(TypeControllerErrorNetworkEvent)
    {}
};

// Listeners read Network::httpChannelState().
class HttpChannelStateChangedNetworkEvent : public NetworkEvent
{
public:
    HttpChannelStateChangedNetworkEvent()
        : NetworkEvent(TypeHttpChannelStateChangedNetworkEvent)
    {}
};

class NoValidAuthenticationInfoNetworkEvent : public NetworkEvent
{
public:
    NoValidAuthenticationInfoNetworkEvent()
        : NetworkEvent(TypeNoValidAuthenticationInfoNetworkEvent)
    {}
};

class OperatorLoginErrorNetworkEvent : public NetworkEvent
{
public:
    explicit OperatorLoginErrorNetworkEvent(const QString& message)
        : NetworkEvent(TypeOperatorLoginErrorNetworkEvent)
        , m_message(message)
    {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A dispatcher answered that the account is unavailable.
class ServerUnavailableErrorNetworkEvent : public NetworkEvent
{
public:
    ServerUnavailableErrorNetworkEvent(const QString& accountName, const QString& explanation,
                                       const QString& moreInfoUrl);

    const QString& accountName() const { return m_accountName; }
    const QString& explanation() const { return m_explanation; }
    const QString& moreInfoUrl() const { return m_moreInfoUrl; }

private:
    QString m_accountName;
    QString m_explanation;
    QString m_moreInfoUrl;
};

// The channel is up in Authenticating: the owner sends the login command.
class AuthenticationRequiredNetworkEvent : public NetworkEvent
{
public:
    AuthenticationRequiredNetworkEvent()
        : NetworkEvent(TypeAuthenticationRequiredNetworkEvent)
    {}
};

// The server sent a frame too large to read: its event is dropped, all but its
// head, and the frame is acknowledged so that it does not come again.
class OversizedChatServerNetworkEvent : public NetworkEvent
{
public:
    OversizedChatServerNetworkEvent(const QString& name, qint64 transactionId,
                                    const QString& argsHead);

    const QString& name() const { return m_name; }
    qint64 transactionId() const { return m_transactionId; }
    // The start of the argument string, cut anywhere.
    const QString& argsHead() const { return m_argsHead; }

private:
    QString m_name;
    qint64 m_transactionId;
    QString m_argsHead;
};
