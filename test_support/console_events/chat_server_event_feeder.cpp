/*
 * Passes a named server event straight to the handler in a plain call, so its effects are there
 * when feed() returns. The token overload goes through argsOf() and then the Args one.
 */
#include "chat_server_event_feeder.h"

#include "args.h"
#include "chat_server_event_handler.h"

void ChatServerEventFeeder::feed(const QString& name, const Args& args)
{
    m_handler->onChatServerEvent(name, args.toArgsString());
}

void ChatServerEventFeeder::feed(const QString& name, const QStringList& tokens)
{
    feed(name, argsOf(tokens));
}

Args ChatServerEventFeeder::argsOf(const QStringList& tokens)
{
    Args args;
    for (const QString& token : tokens)
        args.add(token);
    return args;
}
