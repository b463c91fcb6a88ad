#pragma once

#include <QtGlobal>

// Counts the messages logged while it lives and passes each on to the handler
// it replaced, so QTest::ignoreMessage keeps working.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&handle);
    }
    ~MessageRecorder() { qInstallMessageHandler(s_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        ++s_count;
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};
