#pragma once

#include <QObject>

class QTimer;

namespace left_tool_bar_impl {

// The one blink clock of every window's login button: a single timer flips a
// single phase, so buttons of windows that connect at the same time blink in
// step, and no button's flip undoes another's. It runs only while a button
// follows flipped(). Made on first use as a child of the application.
class LoginButtonBlinkTimer : public QObject
{
    Q_OBJECT

public:
    static LoginButtonBlinkTimer* instance();

    bool phase() const { return m_phase; }
    bool isActive() const;

signals:
    void flipped();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private slots:
    void onTimeout();

private:
    explicit LoginButtonBlinkTimer(QObject* parent);

    QTimer* m_timer;
    bool m_phase = false;
};

} // namespace left_tool_bar_impl
