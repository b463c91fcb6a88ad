#include "audio_devices_monitor.h"

#include "impl/audio_devices_monitor_pool.h"
#include "impl/linux_audio_devices_monitor.h"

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

QStringList AudioDevicesMonitor::outputDescriptions()
{
    return view_commons_impl::LinuxAudioDevicesMonitor::outputs().descriptions;
}

QString AudioDevicesMonitor::defaultOutputDescription()
{
    const auto outputs = view_commons_impl::LinuxAudioDevicesMonitor::outputs();
    const qsizetype index = outputs.ids.indexOf(outputs.defaultId);
    return outputs.defaultId.isEmpty() ? QString() : outputs.descriptions.value(index);
}
