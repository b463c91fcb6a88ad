#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Windows CE, found by its name or a device model.
class WindowsCEMatcher : public OsMatcher
{
public:
    WindowsCEMatcher();

    QString version(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
