#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Safari on the iPhone, iPad and iPod; the version is the Safari build.
class MobileSafariMatcher : public BrowserMatcher
{
public:
    MobileSafariMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
