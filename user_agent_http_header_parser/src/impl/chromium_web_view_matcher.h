#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// The web view inside Android apps: Chrome with a "Version/" token; the
// version adds the app that follows the Safari token ("81.0, Instagram 142.0").
class ChromiumWebViewMatcher : public BrowserMatcher
{
public:
    ChromiumWebViewMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
