#pragma once

#include <QByteArray>
#include <QtGlobal>

// Counts critical lines while it lives, then hands each to the previous handler
// so that QTest::ignoreMessage still sees it.
class CriticalLogCounter
{
public:
    CriticalLogCounter()
    {
        s_criticals = 0;
        s_previous = qInstallMessageHandler(&count);
    }
    ~CriticalLogCounter() { qInstallMessageHandler(s_previous); }
    CriticalLogCounter(const CriticalLogCounter&) = delete;
    CriticalLogCounter& operator=(const CriticalLogCounter&) = delete;

    int criticals() const { return s_criticals; }
    // The source file of the last critical line.
    const QByteArray& lastFile() const { return s_lastFile; }

private:
    static void count(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtCriticalMsg) {
            ++s_criticals;
            s_lastFile = context.file;
        }
        s_previous(type, context, text);
    }

    static inline int s_criticals = 0;
    static inline QByteArray s_lastFile;
    static inline QtMessageHandler s_previous = nullptr;
};
