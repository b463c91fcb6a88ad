#pragma once

#include <QObject>

#include <functional>

// Whether the screen saver runs, polled once a second.
class ScreenSaverObserver : public QObject
{
    Q_OBJECT

public:
    using Source = std::function<bool()>;

    static ScreenSaverObserver* instance();

    explicit ScreenSaverObserver(Source source, QObject* parent = nullptr);

    // The state seen at the last poll, not a fresh query.
    bool isScreenSaverRunning() const { return m_screenSaverRunning; }

signals:
    void screenSaverStarted();
    void screenSaverStopped();

private slots:
    void checkScreenSaverRunning();

private:
    Source m_source;
    bool m_screenSaverRunning = false;
};
