#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace chat_service_sim {

// Counts the data frames a server sent and the console acknowledged, and how
// long each acknowledgement took, window by window (a load test's report).
class AcknowledgementMeter
{
public:
    struct Window
    {
        qint64 sent = 0;
        qint64 acknowledged = 0;
        // Sent, in this window or before, and not acknowledged yet.
        qint64 waiting = 0;
        qint64 medianMillis = 0;
        qint64 p99Millis = 0;
        qint64 maxMillis = 0;
    };

    void onSent(qint64 dataFrameId, qint64 nowMillis);
    // Acknowledgements of frames not counted as sent, and repeated ones, are ignored.
    void onAcknowledged(qint64 dataFrameId, qint64 nowMillis);
    // The window since the last call; the next one starts empty.
    Window takeWindow();

    // One report line, rates per second over a window of `windowMillis`.
    static QString describe(const Window& window, qint64 windowMillis);

private:
    QHash<qint64, qint64> m_sentAt;
    qint64 m_sent = 0;
    QList<qint64> m_delays;
};

} // namespace chat_service_sim
