#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Opera on a phone or tablet.
class OperaMobileMatcher : public BrowserMatcher
{
public:
    OperaMobileMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
