#pragma once

#include "impl/browser_matcher.h"
#include "impl/matcher_list.h"

namespace user_agent_http_header_parser {

// The browsers in matching order. Rules are asked with the header stripped of
// its "Mozilla/5.0" and "Mozilla/4.0" tokens, which nearly every browser sends.
class BrowserMatcherList : public MatcherList<BrowserMatcher>
{
public:
    BrowserMatcherList();

    const Matcher& find(const QString& userAgent) const;
    static const BrowserMatcher& nullMatcher();

private:
    void addRule(const QString& name, const QString& pattern, const QString& excludePattern,
                 const QString& version);
};

} // namespace user_agent_http_header_parser
