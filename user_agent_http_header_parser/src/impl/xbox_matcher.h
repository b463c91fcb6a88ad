#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Xbox; the version is the model ("One"), "360" when none is named.
class XboxMatcher : public OsMatcher
{
public:
    XboxMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
