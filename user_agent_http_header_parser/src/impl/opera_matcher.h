#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Desktop Opera, Presto and Chromium based.
// The inherited version, else the number of the "Version/" token.
QString operaVersion(const QString& ownVersion, const QString& userAgent);

class OperaMatcher : public BrowserMatcher
{
public:
    OperaMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
