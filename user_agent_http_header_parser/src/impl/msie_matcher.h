/*
 * Overrides the version lookup only; whether a header matches is left to the base class.
 */
#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Desktop Internet Explorer.
class MSIEMatcher : public BrowserMatcher
{
public:
    MSIEMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
