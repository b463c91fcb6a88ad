/*
 * Shares one system watcher among all started clients. Adding the first client creates the watcher
 * and moves it to the worker thread; its two signals are then connected to the same signals of
 * each client, and removing the last client schedules its deletion. The mutex guards the client
 * list, the watcher pointer and the stopped flag, since clients may come from several threads.
 */
#include "impl/audio_devices_monitor_pool.h"

#include "audio_devices_monitor.h"
#include "impl/linux_audio_devices_monitor.h"
#include "monitored_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

namespace view_commons_impl {

namespace {

// Lets the post routine reach the pool without calling instance(), and is null once the pool is
// destroyed.
AudioDevicesMonitorPool* livePool = nullptr;

} // namespace

AudioDevicesMonitorPool* AudioDevicesMonitorPool::instance()
{
    static AudioDevicesMonitorPool pool;
    return &pool;
}

AudioDevicesMonitorPool::AudioDevicesMonitorPool()
    : m_workerThread(new MonitoredThread(this))
{
    m_workerThread->setObjectName(QStringLiteral("AudioDevicesMonitorPool::m_workerThread"));
    m_workerThread->start(QThread::LowPriority);
    livePool = this;
    // The thread must end while Qt still stands; the pool itself goes with the
    // statics, after the application. A test program quits without an event
    // loop, so the application's teardown stops it too.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // A direct connection finishes the stop before aboutToQuit returns, even if the pool was
        // first used on another thread.
        connect(app, &QCoreApplication::aboutToQuit, this,
                &AudioDevicesMonitorPool::stopWorkerThread, Qt::DirectConnection);
        qAddPostRoutine([] {
            if (livePool)
                livePool->stopWorkerThread();
        });
    }
}

AudioDevicesMonitorPool::~AudioDevicesMonitorPool()
{
    stopWorkerThread();
    livePool = nullptr;
}

void AudioDevicesMonitorPool::stopWorkerThread()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        // The thread's end deletes it.
        m_platformMonitor = nullptr;
    }
    // The lock is released by now, so clients can still be removed during the wait of up to 5
    // seconds.
    m_workerThread->quit();
    m_workerThread->wait(5000);
}

void AudioDevicesMonitorPool::addMonitor(AudioDevicesMonitor* monitor)
{
    QMutexLocker locker(&m_mutex);
    // A second start of the same client must not connect it twice, or it would pass on each change
    // twice.
    if (m_monitors.contains(monitor))
        return;
    m_monitors.append(monitor);
    updatePlatformMonitor();
    // Null here means the thread was already stopped; the client stays listed but gets no signals.
    if (!m_platformMonitor)
        return;
    connect(m_platformMonitor, &AudioDevicesMonitor::availableAudioDevicesChanged, monitor,
            &AudioDevicesMonitor::availableAudioDevicesChanged);
    connect(m_platformMonitor, &AudioDevicesMonitor::defaultAudioDeviceChanged, monitor,
            &AudioDevicesMonitor::defaultAudioDeviceChanged);
}

void AudioDevicesMonitorPool::removeMonitor(AudioDevicesMonitor* monitor)
{
    QMutexLocker locker(&m_mutex);
    m_monitors.removeAll(monitor);
    // Must come before the update below, which clears the pointer when this was the last client.
    if (m_platformMonitor) {
        disconnect(m_platformMonitor, &AudioDevicesMonitor::availableAudioDevicesChanged, monitor,
                   &AudioDevicesMonitor::availableAudioDevicesChanged);
        disconnect(m_platformMonitor, &AudioDevicesMonitor::defaultAudioDeviceChanged, monitor,
                   &AudioDevicesMonitor::defaultAudioDeviceChanged);
    }
    updatePlatformMonitor();
}

LinuxAudioDevicesMonitor* AudioDevicesMonitorPool::platformMonitor() const
{
    QMutexLocker locker(&m_mutex);
    return m_platformMonitor;
}

QThread* AudioDevicesMonitorPool::workerThread() const
{
    return m_workerThread;
}

void AudioDevicesMonitorPool::updatePlatformMonitor()
{
    if (m_monitors.isEmpty()) {
        if (m_platformMonitor) {
            // The watcher's timers belong to the worker thread, so it is deleted there by the
            // event loop and not here.
            m_platformMonitor->deleteLater();
            m_platformMonitor = nullptr;
        }
        return;
    }
    // After the thread's end nothing could run a new one.
    if (m_platformMonitor || m_stopped)
        return;
    m_platformMonitor = new LinuxAudioDevicesMonitor;
    // Covers a watcher that is still alive when the thread ends, as stopWorkerThread only clears
    // the pointer.
    connect(m_workerThread, &QThread::finished, m_platformMonitor, &QObject::deleteLater);
    m_platformMonitor->moveToThread(m_workerThread);
    // Queued to the worker thread because the watcher has moved there, so its poll timer starts on
    // the right thread.
    QMetaObject::invokeMethod(m_platformMonitor, &LinuxAudioDevicesMonitor::start);
}

} // namespace view_commons_impl
