/*
 * Scripts the answers of one simulated dispatcher host and logs what it was asked. Replies are
 * queued or bound to an account beforehand; takeReply() then picks one for a request, while
 * record() stores the request and signals it. Nothing here waits or sends bytes: delay, silence
 * and status are data for the caller to act on.
 */
#include "fake_dispatcher.h"

#include <QUrl>

namespace chat_service_sim {

FakeDispatcherReply FakeDispatcherReply::document(const QByteArray& xml, int delayMs)
{
    FakeDispatcherReply reply;
    reply.body = xml;
    reply.delayMs = delayMs;
    return reply;
}

FakeDispatcherReply FakeDispatcherReply::httpError(int status)
{
    FakeDispatcherReply reply;
    reply.status = status;
    return reply;
}

FakeDispatcherReply FakeDispatcherReply::silence()
{
    FakeDispatcherReply reply;
    reply.silent = true;
    return reply;
}

QByteArray FakeDispatcherRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

FakeDispatcher::FakeDispatcher(const QString& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{}

void FakeDispatcher::addReply(const FakeDispatcherReply& reply)
{
    m_replies.append(reply);
}

FakeDispatcherReply FakeDispatcher::takeReply()
{
    // With replies A and B queued, calls return A, B, B and so on, as the last one is copied
    // instead of removed.
    if (m_replies.isEmpty())
        return FakeDispatcherReply::httpError(404);
    return m_replies.size() > 1 ? m_replies.takeFirst() : m_replies.first();
}

void FakeDispatcher::setAccountReply(const QString& accountName, const FakeDispatcherReply& reply)
{
    m_accountReplies.insert(accountName.toLower(), reply);
}

FakeDispatcherReply FakeDispatcher::takeReply(const QString& accountName)
{
    // Keys are lower-cased here and in setAccountReply(), and both must agree. An account's own
    // reply leaves the shared script unconsumed.
    const auto own = m_accountReplies.constFind(accountName.toLower());
    return own != m_accountReplies.cend() ? *own : takeReply();
}

void FakeDispatcher::record(const FakeDispatcherRequest& request)
{
    m_requests.append(request);
    emit requestReceived(request);
}

bool FakeDispatcher::parseDispatcherPath(const QByteArray& encodedPath, QString* accountName)
{
    static const QByteArray prefix = "/refer/";
    static const QByteArray suffix = "/operator/cweb.xml";
    // Equal length would mean an empty account name, hence "<=".
    if (encodedPath.size() <= prefix.size() + suffix.size() || !encodedPath.startsWith(prefix) ||
        !encodedPath.endsWith(suffix))
        return false;
    const QByteArray segment =
        encodedPath.mid(prefix.size(), encodedPath.size() - prefix.size() - suffix.size());
    // Checked before decoding, so an encoded slash (%2F) inside the account name is accepted.
    if (segment.contains('/'))
        return false;
    *accountName = QUrl::fromPercentEncoding(segment);
    return true;
}

} // namespace chat_service_sim

#include "moc_fake_dispatcher.cpp"
