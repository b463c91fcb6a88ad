#pragma once

#include "impl/bot_matcher.h"
#include "impl/matcher_list.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// The crawlers, found by whole pieces of the header looked up in a hash keyed
// by the lower-case token: the cost does not grow with the number of bots.
class BotMatcherList : public MatcherList<BotMatcher>
{
public:
    BotMatcherList();

    // The bot of the leftmost piece that is a token, or nullMatcher().
    const Matcher& find(const QString& userAgent) const;

    static const BotMatcher& nullMatcher();
    static QStringList tokens();

private:
    PieceFilter m_tokenFilter;
};

} // namespace user_agent_http_header_parser
