#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// Obigo (formerly Teleca), the browser of many feature phones.
class ObigoMatcher : public BrowserMatcher
{
public:
    ObigoMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
