#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Windows Mobile, found by its name or a device model; never on Linux.
class WindowsMobileMatcher : public OsMatcher
{
public:
    WindowsMobileMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
