/*
 * Answers each diagnostic question by asking the NetworkProfileImpl for its present selector or
 * poller and passing the question on. Neither pointer is kept between calls, because a start, a
 * stop or a refusal by the dispatchers drops these objects and a stored pointer would dangle.
 * While stopped, lists come back empty and times as -1.
 */
#include "impl/network_profile_diagnostics_impl.h"

#include "impl/chat_web_selector.h"
#include "impl/dispatch_poller.h"
#include "impl/network_profile_impl.h"

namespace network_profile_impl {

NetworkProfileDiagnosticsImpl::NetworkProfileDiagnosticsImpl(NetworkProfileImpl* parent)
    : NetworkProfileDiagnostics(parent)
    , m_networkProfileImpl(parent)
{}

QStringList NetworkProfileDiagnosticsImpl::chatWebConfigs() const
{
    QStringList ids;
    if (const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector()) {
        // Only the ids are copied out, in the order in which the selector gives its good servers.
        for (const ChatWebConfig& config : selector->goodChatWebConfigs())
            ids.append(config.m_chatWebId);
    }
    return ids;
}

QStringList NetworkProfileDiagnosticsImpl::badChatWebIds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->badChatWebIds() : QStringList();
}

int NetworkProfileDiagnosticsImpl::dispatchPollRemainingSeconds() const
{
    const DispatchPoller* poller = m_networkProfileImpl->dispatchPoller();
    // The -1 covers a missing poller; with one present, its own value is passed through unchanged.
    return poller ? poller->pollRemainingSeconds() : -1;
}

int NetworkProfileDiagnosticsImpl::checkBadChatWebsRemainingSeconds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->checkBadChatWebsRemainingSeconds() : -1;
}

int NetworkProfileDiagnosticsImpl::selectChatWebRemainingSeconds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->selectChatWebRemainingSeconds() : -1;
}

} // namespace network_profile_impl

#include "moc_network_profile_diagnostics_impl.cpp"
