/*
 * Splits a network string into event name, decimal transaction id and argument text, and fills the
 * caller's event once both leading tokens have passed their checks. The tokens are views into the
 * string, which is afterwards cut down in place to its arguments.
 */
#include "impl/chat_server_network_event_factory.h"

#include "prime/log_text.h"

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

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(QString networkString,
                                                                 ChatServerNetworkEvent* event)
{
    const QStringView text(networkString);
    qsizetype pos = 0;
    const QStringView name = nextToken(text, pos);
    if (name.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + LogText::cut(networkString) +
                                     ". Event name expected.";
        return false;
    }
    const QStringView transactionIdStr = nextToken(text, pos);
    if (transactionIdStr.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + LogText::cut(networkString) +
                                     ". Transaction id expected.";
        return false;
    }
    bool ok = false;
    const qint64 transactionId = transactionIdStr.toLongLong(&ok, 10);
    if (!ok) {
        qCritical().noquote() << "Wrong networkString=" + LogText::cut(networkString);
        return false;
    }
    // Copied out first, because name is a view into the string that is changed below.
    const QString eventName = name.toString();
    const QStringView arguments = text.mid(pos).trimmed();
    const qsizetype begin = arguments.data() - text.data();
    // The end goes before the front, as begin counts from the original start. In "EV 12 a b " the
    // arguments begin at 6 with size 3: truncating to 9 and removing 6 leaves "a b".
    networkString.truncate(begin + arguments.size());
    networkString.remove(0, begin);
    *event = ChatServerNetworkEvent(eventName, transactionId, networkString);
    return true;
}

} // namespace network_core_impl
