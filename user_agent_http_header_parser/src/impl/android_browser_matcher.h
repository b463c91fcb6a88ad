#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// The stock Android browser, before Chrome became the system browser.
class AndroidBrowserMatcher : public BrowserMatcher
{
public:
    AndroidBrowserMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
