#pragma once

#include <QtGlobal>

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
