#pragma once

#include "impl/matcher.h"

namespace user_agent_http_header_parser {

// A browser rule; its icon lies in ":/browser-icons/" under its name.
class BrowserMatcher : public Matcher
{
public:
    BrowserMatcher() = default;
    BrowserMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
                   const QString& version);
    BrowserMatcher(const QString& name, const QString& pattern);

    static QString iconPathForName(const QString& name);
};

} // namespace user_agent_http_header_parser
