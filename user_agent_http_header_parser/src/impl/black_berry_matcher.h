#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// BlackBerry, versioned by the default rule or else by its four-digit model.
class BlackBerryMatcher : public OsMatcher
{
public:
    BlackBerryMatcher();

    QString version(const QString& userAgent) const override;

private:
    VersionTable m_osVersions;
};

} // namespace user_agent_http_header_parser
