#pragma once

#include "impl/browser_matcher.h"

namespace user_agent_http_header_parser {

// QQBrowser; a two-digit version without a dot ("26") means 2.6.
class QQBrowserMatcher : public BrowserMatcher
{
public:
    QQBrowserMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
