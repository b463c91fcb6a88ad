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

signals:
    void timeout();

private slots:
    void onNetworkReplyActivity();

private:
    ClockTimer* m_timer = nullptr;
};

} // namespace qtaux_network_impl
