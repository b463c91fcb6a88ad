#pragma once

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// Android on a television set; versioned as Android without the "tv" words.
class AndroidTVMatcher : public OsMatcher
{
public:
    AndroidTVMatcher();

    QString version(const QString& userAgent) const override;
};

} // namespace user_agent_http_header_parser
