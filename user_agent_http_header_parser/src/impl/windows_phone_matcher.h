#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Windows Phone, found by its name, a device model or an ARM processor.
class WindowsPhoneMatcher : public OsMatcher
{
public:
    WindowsPhoneMatcher();

    QString version(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
