#pragma once

#include "impl/matcher.h"

namespace user_agent_http_header_parser {

// An operating-system rule; its icon lies in ":/os-icons/" under its name.
class OsMatcher : public Matcher
{
public:
    OsMatcher() = default;
    OsMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
              const QString& version);
    OsMatcher(const QString& name, const QString& pattern);

    static QString iconPathForName(const QString& name);
};

// ":/folder/" + the name with " ", "." and "/" as "-", lower case, + ".png".
QString iconPathFor(const QString& folder, const QString& name);

} // namespace user_agent_http_header_parser
