/*
 * Builds the event kinds that carry several payload values. Each constructor hands the base its
 * own fixed type, so the class a listener casts to after reading type() is the class that was
 * built.
 */
#include "network_event.h"

ChatServerNetworkEvent::ChatServerNetworkEvent(const QString& name, qint64 transactionId,
                                               const QString& argsString)
    : NetworkEvent(TypeChatServerNetworkEvent)
    , m_name(name)
    , m_transactionId(transactionId)
    , m_argsString(argsString)
{}

ServerUnavailableErrorNetworkEvent::ServerUnavailableErrorNetworkEvent(const QString& accountName,
                                                                       const QString& explanation,
                                                                       const QString& moreInfoUrl)
    : NetworkEvent(TypeServerUnavailableErrorNetworkEvent)
    , m_accountName(accountName)
    , m_explanation(explanation)
    , m_moreInfoUrl(moreInfoUrl)
{}

// The fields mirror those of ChatServerNetworkEvent, but the type differs, so a listener does not
// take the cut head for complete arguments.
OversizedChatServerNetworkEvent::OversizedChatServerNetworkEvent(const QString& name,
                                                                 qint64 transactionId,
                                                                 const QString& argsHead)
    : NetworkEvent(TypeOversizedChatServerNetworkEvent)
    , m_name(name)
    , m_transactionId(transactionId)
    , m_argsHead(argsHead)
{}
