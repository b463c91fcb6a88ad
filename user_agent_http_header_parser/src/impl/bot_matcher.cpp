/*
 * Fills the shared matcher base from one crawler token, leaving exclusion and version empty.
 */
#include "impl/bot_matcher.h"

namespace user_agent_http_header_parser {

BotMatcher::BotMatcher(const QString& token)
    : Matcher(token, QStringLiteral(":/browser-icons/bot.png"), token, QString(), QString())
{}

} // namespace user_agent_http_header_parser
