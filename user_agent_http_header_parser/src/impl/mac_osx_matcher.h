#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// macOS. Majors 11 and 12 are shown alone; later majors are dropped, since
// browsers no longer report the real system version.
class MacOSXMatcher : public OsMatcher
{
public:
    MacOSXMatcher();

    QString version(const QString& userAgent) const override;

private:
    VersionTable m_releaseNames;
};

} // namespace user_agent_http_header_parser
