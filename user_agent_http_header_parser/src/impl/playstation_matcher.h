#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// PlayStation; the version is the model and its firmware ("4 v.5.55").
class PlaystationMatcher : public OsMatcher
{
public:
    PlaystationMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
