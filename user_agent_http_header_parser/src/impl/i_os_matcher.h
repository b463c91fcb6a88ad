#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// iOS and the iPhone, iPad and iPod that run it.
class IOsMatcher : public OsMatcher
{
public:
    IOsMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
