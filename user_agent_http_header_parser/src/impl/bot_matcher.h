#pragma once

#include "impl/matcher.h"

namespace user_agent_http_header_parser {

// A crawler, named and found by one token; every bot shares one icon. The
// token serves as the pattern only when the version is read.
class BotMatcher : public Matcher
{
public:
    BotMatcher() = default;
    explicit BotMatcher(const QString& token);
};

} // namespace user_agent_http_header_parser
