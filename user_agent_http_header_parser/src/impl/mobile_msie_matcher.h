#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Internet Explorer on Windows Phone and Windows Mobile.
class MobileMSIEMatcher : public BrowserMatcher
{
public:
    MobileMSIEMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
