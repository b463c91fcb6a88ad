#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Any Windows NT that the named Windows rules before it did not take; only
// versions up to 4.5 are shown, later ones would be misleading.
class WindowsNTMatcher : public OsMatcher
{
public:
    WindowsNTMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
