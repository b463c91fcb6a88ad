#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Ubuntu and its flavours, with the code name of the release.
class UbuntuMatcher : public OsMatcher
{
public:
    UbuntuMatcher();

    QString version(const QString& userAgent) const override;

private:
    VersionTable m_releaseNames;
};

} // namespace user_agent_http_header_parser
