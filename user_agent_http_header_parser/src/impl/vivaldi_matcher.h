/*
 * Declares a browser matcher that replaces the inherited version lookup with its own reading.
 */
#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Vivaldi.
class VivaldiMatcher : public BrowserMatcher
{
public:
    VivaldiMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
