#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Desktop Chrome.
// The version when it reads as a number above 0, else empty.
QString positiveVersion(const QString& version);

class ChromeMatcher : public BrowserMatcher
{
public:
    ChromeMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
