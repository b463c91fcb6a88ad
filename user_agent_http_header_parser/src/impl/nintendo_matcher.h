#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Nintendo consoles; the version is the model ("3DS", "WiiU").
class NintendoMatcher : public OsMatcher
{
public:
    NintendoMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
