#pragma once

#include <QString>
#include <QStringList>

class Args;
class ChatServerEventHandler;

// Hands server events to a handler as the connection would: a name and the
// arguments in their wire form.
class ChatServerEventFeeder
{
public:
    explicit ChatServerEventFeeder(ChatServerEventHandler* handler)
        : m_handler(handler)
    {}

    void feed(const QString& name, const Args& args);
    // Each text is one argument, written with a length prefix where it needs one.
    void feed(const QString& name, const QStringList& tokens = {});

    static Args argsOf(const QStringList& tokens);

private:
    ChatServerEventHandler* m_handler;
};
