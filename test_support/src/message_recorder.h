#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One message as it was logged.
struct RecordedMessage
{
    QtMsgType type;
    QString text;
    QString category;
    QByteArray file;
    QByteArray function;
};

// Records the messages logged while it lives, with their type and text, so a
// test can check what was logged and that nothing was. By default each message
// is passed on to the handler it replaced, so QTest::ignoreMessage keeps working;
// PassOn::No keeps expected noise out of the test's output.
class MessageRecorder
{
public:
    enum class PassOn
    {
        Yes,
        No
    };

    // A nested recorder shares the outer one's handler: installing it twice would
    // make the handler pass every message on to itself.
    explicit MessageRecorder(PassOn passOn = PassOn::Yes)
    {
        s_messages.clear();
        if (s_depth++ == 0) {
            s_passOn = passOn == PassOn::Yes;
            s_previous = qInstallMessageHandler(&handle);
        }
    }
    ~MessageRecorder()
    {
        if (--s_depth == 0)
            qInstallMessageHandler(s_previous);
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<RecordedMessage>& messages() const { return s_messages; }
    // The texts, of every type or of one.
    QStringList texts() const
    {
        QStringList texts;
        for (const RecordedMessage& message : s_messages)
            texts << message.text;
        return texts;
    }
    QStringList texts(QtMsgType type) const
    {
        QStringList texts;
        for (const RecordedMessage& message : s_messages) {
            if (message.type == type)
                texts << message.text;
        }
        return texts;
    }
    int count() const { return int(s_messages.size()); }
    int criticals() const { return int(texts(QtCriticalMsg).size()); }
    // The source file of the last critical line.
    QByteArray lastCriticalFile() const
    {
        for (auto it = s_messages.crbegin(); it != s_messages.crend(); ++it) {
            if (it->type == QtCriticalMsg)
                return it->file;
        }
        return QByteArray();
    }
    void clear() { s_messages.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_messages.append({type, text, QString::fromUtf8(context.category),
                           QByteArray(context.file), QByteArray(context.function)});
        if (s_passOn && s_previous)
            s_previous(type, context, text);
    }

    static inline QList<RecordedMessage> s_messages;
    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_passOn = true;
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
