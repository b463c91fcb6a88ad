#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Linux Mint, with the release name of its version.
class MintMatcher : public OsMatcher
{
public:
    MintMatcher();

    QString version(const QString& userAgent) const override;

private:
    VersionTable m_releaseNames;
};

} // namespace user_agent_http_header_parser
