#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Opera Mini, the proxy browser.
class OperaMiniMatcher : public BrowserMatcher
{
public:
    OperaMiniMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
