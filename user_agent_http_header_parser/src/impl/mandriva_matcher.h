#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Mandriva, with the year release from its package suffix ("mdv2010.0").
class MandrivaMatcher : public OsMatcher
{
public:
    MandrivaMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
