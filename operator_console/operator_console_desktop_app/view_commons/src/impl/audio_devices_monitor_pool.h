#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

class AudioDevicesMonitor;
class MonitoredThread;
class QThread;

namespace view_commons_impl {

class LinuxAudioDevicesMonitor;

// Owns the thread of the shared system watcher and keeps the watcher alive
// while any client monitor is started. Any thread may add and remove clients.
class AudioDevicesMonitorPool : public QObject
{
    Q_OBJECT

public:
    static AudioDevicesMonitorPool* instance();

    void addMonitor(AudioDevicesMonitor* monitor);
    void removeMonitor(AudioDevicesMonitor* monitor);

    // For tests: the watcher (null while no client is started) and its thread.
    LinuxAudioDevicesMonitor* platformMonitor() const;
    QThread* workerThread() const;

private:
    AudioDevicesMonitorPool();
    ~AudioDevicesMonitorPool() override;

    // With m_mutex held.
    void updatePlatformMonitor();
    // Ends the thread once, at the application's end at the latest.
    void stopWorkerThread();

    mutable QMutex m_mutex;
    MonitoredThread* m_workerThread;
    LinuxAudioDevicesMonitor* m_platformMonitor = nullptr;
    QList<AudioDevicesMonitor*> m_monitors;
    bool m_stopped = false;
};

} // namespace view_commons_impl
