#pragma once

#include "chat_server_event.h"

namespace chat_server_event_handler_impl {

// The visitors on the company's sites: a bulk load, one visitor's state and
// the new pages a visitor opened.

class StartVisitorPoolLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorUpdateEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class EndVisitorPoolLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorNavigationsUpdateEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// How many times visitor updates have run each header parser in this
// process; tests read it to see that a header text is parsed once.
struct HeaderParserCallCounts
{
    int userAgent = 0;
    int referrer = 0;
};
HeaderParserCallCounts& headerParserCallCounts();

} // namespace chat_server_event_handler_impl
