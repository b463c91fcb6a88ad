#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// LiMo, found by its name or by one of its handsets.
class LimoMatcher : public OsMatcher
{
public:
    LimoMatcher();

    QString version(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
