#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Symbian and the Series 40/60 phones, versioned by the system word or the model.
class SymbianMatcher : public OsMatcher
{
public:
    SymbianMatcher();

    QString version(const QString& userAgent) const override;

    static const VersionTable& deviceVersions();
};

} // namespace user_agent_http_header_parser
