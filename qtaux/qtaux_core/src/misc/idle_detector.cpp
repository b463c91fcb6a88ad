/*
 * A one-second timer asks the sources in a fixed order whether the user is away; a changed result
 * is stored, signalled and logged. The first enabled rule that holds decides, and the sources
 * after it are not asked.
 */
#include "misc/idle_detector.h"

#include "misc/screen_saver_observer.h"
#include "misc/user_input_observer.h"
#include "misc/user_session_observer.h"

#include <QDebug>
#include <QTimer>

IdleDetector::IdleDetector(QObject* parent)
    : IdleDetector(systemSources(), parent)
{}

IdleDetector::IdleDetector(const Sources& sources, QObject* parent)
    : QObject(parent)
    , m_sources(sources)
{
    // The state stays NotIdle until the first tick, which needs a running event loop.
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &IdleDetector::service);
    timer->start();
}

IdleDetector::Sources IdleDetector::systemSources()
{
    return {
        [] { return UserInputObserver::instance()->idleMilliseconds(); },
        [] { return ScreenSaverObserver::instance()->isScreenSaverRunning(); },
        [] { return UserSessionObserver::instance()->isLocked(); },
    };
}

QString IdleDetector::stateName() const
{
    switch (m_state) {
    case NotIdle:
        return QStringLiteral("NotIdle");
    case Inactivity:
        return QStringLiteral("Inactivity");
    case ScreenSaver:
        return QStringLiteral("ScreenSaver");
    case SystemLocked:
        return QStringLiteral("SystemLocked");
    }
    return {};
}

void IdleDetector::service()
{
    const qint64 idle = m_sources.idleMilliseconds();
    State state = NotIdle;
    // The comparison is strict: with 900 seconds, 900000 ms is not yet idle and 900001 is.
    // Widening before the multiplication keeps large thresholds from overflowing int.
    if (m_inactivityDetectionEnabled && qint64(m_inactivityThresholdSeconds) * 1000 < idle)
        state = Inactivity;
    else if (m_screenSaverDetectionEnabled && m_sources.isScreenSaverRunning())
        state = ScreenSaver;
    else if (m_systemLockDetectionEnabled && m_sources.isLocked())
        state = SystemLocked;

    if (state == m_state)
        return;
    // Stored before the signal, so that slots reading state() see the new value. A move from
    // Inactivity to SystemLocked signals true again.
    m_state = state;
    emit idleStateChanged(state != NotIdle);
    qDebug() << "IdleDetector state changed to: " << stateName();
}

#include "moc_idle_detector.cpp"
