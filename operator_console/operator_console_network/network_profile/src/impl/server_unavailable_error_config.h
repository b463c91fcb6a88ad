#pragma once

#include "impl/dispatch_response.h"

namespace network_profile_impl {

// The dispatcher's refusal to serve the account. Explanation and link are plain
// text for the user; nothing turns them into markup.
class ServerUnavailableErrorConfig : public DispatchResponse
{
public:
    ServerUnavailableErrorConfig();
    ServerUnavailableErrorConfig(const QString& accountName, int serialVersionId, int timeToLiveSec,
                                 const QString& explanation, const QString& moreInfoUrl);

    QString toString() const override;

    QString m_explanation;
    // Empty when the dispatcher gave none.
    QString m_moreInfoUrl;
};

} // namespace network_profile_impl
