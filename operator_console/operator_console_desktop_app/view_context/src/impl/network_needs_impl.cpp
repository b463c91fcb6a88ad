/*
 * Forwards each question to the profile's login section or to the one application-wide Config. No
 * answer is cached, so an edited login takes effect at the next call without any notification.
 */
#include "impl/network_needs_impl.h"

#include "config.h"
#include "login_config.h"

namespace view_context_impl {

// The profile is only pointed at and must outlive this object.
NetworkNeedsImpl::NetworkNeedsImpl(Profile* profile, QObject* parent)
    : NetworkNeeds(parent)
    , m_profile(profile)
{}

QString NetworkNeedsImpl::accountName() const
{
    return LoginConfig::getFrom(m_profile).m_szCompanyLogin;
}

bool NetworkNeedsImpl::isLoginInfoValid() const
{
    return LoginConfig::getFrom(m_profile).isValid();
}

Version NetworkNeedsImpl::applicationVersion() const
{
    return Config::instance()->applicationVersion();
}

QString NetworkNeedsImpl::applicationTargetPlatformId() const
{
    return Config::instance()->applicationTargetPlatformId();
}

} // namespace view_context_impl

#include "moc_network_needs_impl.cpp"
