/*
 * Forwards every public call to a NetworkProfileImpl, which holds the session state, so the public
 * header needs only its forward declaration.
 */
#include "network_profile.h"

#include "impl/network_profile_impl.h"

NetworkProfile::NetworkProfile(NetworkProfileNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_impl(new network_profile_impl::NetworkProfileImpl(needs, this))
{}

// Nothing is deleted by hand: m_impl is a QObject child of this object and is destroyed with it.
NetworkProfile::~NetworkProfile() = default;

void NetworkProfile::start()
{
    m_impl->start();
}

void NetworkProfile::stop()
{
    m_impl->stop();
}

// The id is read at the moment of the call, so the server marked is the one selected now.
void NetworkProfile::discardSelectedChatWeb()
{
    m_impl->discardChatWeb(selectedChatWebConfig().m_chatWebId);
}

ChatWebConfig NetworkProfile::selectedChatWebConfig() const
{
    return m_impl->selectedChatWebConfig();
}

NetworkProfileDiagnostics* NetworkProfile::diagnostics() const
{
    return m_impl->diagnostics();
}

#include "moc_network_profile.cpp"
