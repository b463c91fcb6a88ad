#pragma once

#include <QObject>

class QTimer;

namespace system_tray_icon_impl {

// The one blink clock of every tray icon: every 300 ms it flips the phase and
// says so. Made on first use as a child of the application.
class TwinkTimer : public QObject
{
    Q_OBJECT

public:
    static TwinkTimer* instance();

    bool phase() const { return m_phase; }

signals:
    void timeout();

private slots:
    void onService();

private:
    explicit TwinkTimer(QObject* parent);

    QTimer* m_timer;
    bool m_phase = false;
};

} // namespace system_tray_icon_impl
