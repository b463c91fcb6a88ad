#include "audio_devices_monitor.h"

#include "impl/audio_devices_monitor_pool.h"

using view_commons_impl::AudioDevicesMonitorPool;

AudioDevicesMonitor::AudioDevicesMonitor(QObject* parent)
    : QObject(parent)
{}

AudioDevicesMonitor::~AudioDevicesMonitor()
{
    // Only a started client touches the pool: the system watcher, a monitor
    // too, dies on the pool's thread, maybe while the pool itself goes.
    if (m_started)
        AudioDevicesMonitorPool::instance()->removeMonitor(this);
}

void AudioDevicesMonitor::start()
{
    m_started = true;
    AudioDevicesMonitorPool::instance()->addMonitor(this);
}

void AudioDevicesMonitor::stop()
{
    if (!m_started)
        return;
    m_started = false;
    AudioDevicesMonitorPool::instance()->removeMonitor(this);
}
