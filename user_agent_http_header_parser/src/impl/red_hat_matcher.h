#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Red Hat, versioned by its package suffix ("el6_4").
class RedHatMatcher : public OsMatcher
{
public:
    RedHatMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
