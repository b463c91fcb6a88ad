#pragma once

#include "user_agent_info.h"

class QString;

namespace user_agent_http_header_parser {

// The operating system and the browser or bot that a User-Agent header names.
// Never fails; builds the rule lists on first use (or waits for the warm-up).
UserAgentInfo parse(const QString& userAgent);

// Queues the build of the rule lists on the global thread pool. Call on the
// GUI thread: the screen's scale is read here, before the pool thread starts.
void startPreloading();

// "Name (version)", or the name alone when the version is empty.
QString displayText(const QString& name, const QString& version);

} // namespace user_agent_http_header_parser
