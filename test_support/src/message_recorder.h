#pragma once

#include <QByteArray>
#include <QtGlobal>

// Counts the messages logged while it lives and passes each on to the handler
// it replaced, so QTest::ignoreMessage keeps working.
class MessageRecorder
{
public:
    // A nested recorder shares the outer one's handler: installing it twice would
    // make the handler pass every message on to itself.
    MessageRecorder()
    {
        s_count = 0;
        s_criticals = 0;
        s_lastCriticalFile.clear();
        if (s_depth++ == 0)
            s_previous = qInstallMessageHandler(&handle);
    }
    ~MessageRecorder()
    {
        if (--s_depth == 0)
            qInstallMessageHandler(s_previous);
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    int count() const { return s_count; }
    int criticals() const { return s_criticals; }
    // The source file of the last critical line.
    const QByteArray& lastCriticalFile() const { return s_lastCriticalFile; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        ++s_count;
        if (type == QtCriticalMsg) {
            ++s_criticals;
            s_lastCriticalFile = context.file;
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline int s_count = 0;
    static inline int s_criticals = 0;
    static inline QByteArray s_lastCriticalFile;
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_depth = 0;
};

// Drops every message logged while it lives: for setting a fixture up through
// calls that log on purpose, without a wall of expected lines.
class SilentMessages
{
public:
    SilentMessages()
        : m_previous(qInstallMessageHandler(&drop))
    {}
    ~SilentMessages() { qInstallMessageHandler(m_previous); }
    SilentMessages(const SilentMessages&) = delete;
    SilentMessages& operator=(const SilentMessages&) = delete;

private:
    static void drop(QtMsgType, const QMessageLogContext&, const QString&) {}

    QtMessageHandler m_previous;
};
