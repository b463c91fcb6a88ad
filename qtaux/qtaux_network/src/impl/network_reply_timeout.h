#pragma once

#include <QObject>

class ClockTimer;
class QNetworkReply;

namespace qtaux_network_impl {

// Emits `timeout` when the reply shows none of its progress signals for the
// whole interval; each one starts the interval again. The interval is measured
// on the process clock (time/clock.h).
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    NetworkReplyTimeout(QNetworkReply* reply, qint64 timeout, QObject* parent);

    // While suspended the quiet is the reader's own doing: it does not count,
    // and the interval starts again when the suspension ends.
    void setSuspended(bool suspended);

signals:
    void timeout();

private slots:
    void onNetworkReplyActivity();
    void onTimerTimeout();

private:
    ClockTimer* m_timer = nullptr;
    bool m_suspended = false;
};

} // namespace qtaux_network_impl
