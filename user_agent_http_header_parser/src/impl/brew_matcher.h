#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Brew, found by its name or by one of its handsets.
class BrewMatcher : public OsMatcher
{
public:
    BrewMatcher();

    QString version(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
