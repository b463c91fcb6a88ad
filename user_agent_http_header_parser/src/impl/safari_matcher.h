#pragma once

#include "impl/browser_matcher.h"

#include <QHash>

namespace user_agent_http_header_parser {

// Desktop Safari; other browsers that carry a Safari token are refused. Build
// numbers are not shown as versions, except a few old ones that map to one.
class SafariMatcher : public BrowserMatcher
{
public:
    SafariMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

private:
    QHash<QString, QString> m_webKitVersions;
};

} // namespace user_agent_http_header_parser
