/*
 * Hands every caller the same rule lists, built on the first call to instance().
 */
#include "impl/matcher_lists.h"

#include "impl/icon_context.h"

namespace user_agent_http_header_parser {

const MatcherLists& MatcherLists::instance()
{
    static const MatcherLists lists;
    return lists;
}

MatcherLists::MatcherLists()
{
    IconContext::instance();
}

} // namespace user_agent_http_header_parser
