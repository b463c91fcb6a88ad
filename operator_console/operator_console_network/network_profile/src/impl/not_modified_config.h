#pragma once

#include "impl/dispatch_response.h"

namespace network_profile_impl {

// The dispatcher's answer that the profile of the sent serial version still holds.
class NotModifiedConfig : public DispatchResponse
{
public:
    NotModifiedConfig();
    NotModifiedConfig(const QString& accountName, int serialVersionId, int timeToLiveSec);

    QString toString() const override;
};

} // namespace network_profile_impl
