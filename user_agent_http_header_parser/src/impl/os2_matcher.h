#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// OS/2 and Warp; a bare major ("Warp 4") is shown as "4.0".
class OS2Matcher : public OsMatcher
{
public:
    OS2Matcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
