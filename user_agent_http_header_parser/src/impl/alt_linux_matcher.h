#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// ALT Linux, with the number that follows ten characters after its name.
class ALTLinuxMatcher : public OsMatcher
{
public:
    ALTLinuxMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
