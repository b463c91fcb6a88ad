#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Fedora, with the release name of its release number.
class FedoraMatcher : public OsMatcher
{
public:
    FedoraMatcher();

    QString version(const QString& userAgent) const override;

private:
    VersionTable m_releaseNames;
};

} // namespace user_agent_http_header_parser
