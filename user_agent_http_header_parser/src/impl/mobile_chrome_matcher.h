#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Chrome on Android and iOS; an Android web view ("Version/4.0") is not Chrome.
class MobileChromeMatcher : public BrowserMatcher
{
public:
    MobileChromeMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
