#include "impl/chat_server_network_event_factory.h"

#include "network_event.h"

#include <QDebug>
#include <QStringView>

namespace network_core_impl {

namespace {

// The next run of characters other than a space, from `pos` on; empty at the end.
QStringView nextToken(QStringView text, qsizetype& pos)
{
    while (pos < text.size() && text[pos] == QLatin1Char(' '))
        ++pos;
    const qsizetype begin = pos;
    while (pos < text.size() && text[pos] != QLatin1Char(' '))
        ++pos;
    return text.mid(begin, pos - begin);
}

} // namespace

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(const QString networkString,
                                                                 ChatServerNetworkEvent* event)
{
    const QStringView text(networkString);
    qsizetype pos = 0;
    const QStringView name = nextToken(text, pos);
    if (name.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + networkString + ". Event name expected.";
        return false;
    }
    const QStringView transactionIdStr = nextToken(text, pos);
    if (transactionIdStr.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + networkString +
                                     ". Transaction id expected.";
        return false;
    }
    bool ok = false;
    const qint64 transactionId = transactionIdStr.toLongLong(&ok, 10);
    if (!ok) {
        qCritical().noquote() << "Wrong networkString=" + networkString;
        return false;
    }
    *event =
        ChatServerNetworkEvent(name.toString(), transactionId, text.mid(pos).trimmed().toString());
    return true;
}

} // namespace network_core_impl
