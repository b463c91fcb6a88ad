#pragma once

#include "network_needs.h"

class Profile;

namespace view_context_impl {

// Answers the connection from the profile's login settings and the
// application's configuration, read anew at every call.
class NetworkNeedsImpl : public NetworkNeeds
{
    Q_OBJECT

public:
    NetworkNeedsImpl(Profile* profile, QObject* parent);

    QString accountName() const override;
    bool isLoginInfoValid() const override;
    Version applicationVersion() const override;
    QString applicationTargetPlatformId() const override;

private:
    Profile* m_profile;
};

} // namespace view_context_impl
