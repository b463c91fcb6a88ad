#pragma once

#include "impl/bot_matcher_list.h"
#include "impl/browser_matcher_list.h"
#include "impl/os_matcher_list.h"

namespace user_agent_http_header_parser {

// The three rule lists, built once per process by the first thread that asks
// (normally the warm-up task); a second thread waits for the build.
class MatcherLists
{
public:
    static const MatcherLists& instance();

    const OsMatcherList& osMatchers() const { return m_osMatchers; }
    const BotMatcherList& botMatchers() const { return m_botMatchers; }
    const BrowserMatcherList& browserMatchers() const { return m_browserMatchers; }

private:
    MatcherLists();

    // Destroyed in reverse: browsers, bots, then operating systems.
    OsMatcherList m_osMatchers;
    BotMatcherList m_botMatchers;
    BrowserMatcherList m_browserMatchers;
};

} // namespace user_agent_http_header_parser
