#pragma once

#include "impl/matcher_list.h"
#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

// The operating systems in matching order: the first that accepts wins, so
// special rules stand before generic ones and the catch-all Linux rule last.
class OsMatcherList : public MatcherList<OsMatcher>
{
public:
    OsMatcherList();

    const OsMatcher& find(const QString& userAgent) const;
    static const OsMatcher& nullMatcher();

private:
    void addRule(const QString& name, const QString& pattern, const QString& excludePattern,
                 const QString& version);
};

} // namespace user_agent_http_header_parser
