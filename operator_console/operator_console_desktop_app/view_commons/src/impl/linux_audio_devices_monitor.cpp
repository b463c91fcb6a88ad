/*
 * Finds changes of the audio outputs by polling once a second and comparing with the last
 * snapshot. A changed list is signalled at once, while a changed default passes through a private
 * signal and a short timer first. The same snapshot function serves outputs(), so callers on other
 * threads see what the poll sees, a test's source included.
 */
#include "impl/linux_audio_devices_monitor.h"

#include "sound_system.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace view_commons_impl {

namespace {

// The source is read by the polling thread and by callers of outputs(). It runs with this lock
// held, so it must not call setOutputsSourceForTesting itself.
QMutex outputsSourceMutex;
LinuxAudioDevicesMonitor::OutputsSource outputsSource;

LinuxAudioDevicesMonitor::Outputs currentOutputs()
{
    {
        QMutexLocker locker(&outputsSourceMutex);
        if (outputsSource)
            return outputsSource();
    }
    LinuxAudioDevicesMonitor::Outputs outputs;
    SoundSystem* soundSystem = SoundSystem::instance();
    if (!soundSystem)
        return outputs;
    // Ids and descriptions are appended in pairs, so an index found in one list is valid in the
    // other.
    for (const AudioOutput& output : soundSystem->outputs()) {
        outputs.ids.append(output.id);
        outputs.descriptions.append(output.description);
    }
    outputs.defaultId = soundSystem->defaultOutput().id;
    return outputs;
}

} // namespace

LinuxAudioDevicesMonitor::LinuxAudioDevicesMonitor()
    : m_defaultDeviceChangedTimer(new QTimer(this))
    , m_pollTimer(new QTimer(this))
{
    // Each report restarts the 100 ms, so a burst gives one signal: reports at 0, 40 and 90 ms are
    // announced at about 190 ms.
    m_defaultDeviceChangedTimer->setSingleShot(true);
    m_defaultDeviceChangedTimer->setInterval(100);
    connect(m_defaultDeviceChangedTimer, &QTimer::timeout, this,
            &AudioDevicesMonitor::defaultAudioDeviceChanged);
    m_pollTimer->setInterval(1000);
    connect(m_pollTimer, &QTimer::timeout, this, &LinuxAudioDevicesMonitor::poll);
    connect(this, &LinuxAudioDevicesMonitor::defaultAudioDeviceChanged_private, this,
            &LinuxAudioDevicesMonitor::onDefaultAudioDeviceChanged);
}

LinuxAudioDevicesMonitor::~LinuxAudioDevicesMonitor() = default;

void LinuxAudioDevicesMonitor::reportDefaultAudioDeviceChanged()
{
    // A timer starts only on its own thread: the report travels there.
    emit defaultAudioDeviceChanged_private();
}

LinuxAudioDevicesMonitor::Outputs LinuxAudioDevicesMonitor::outputs()
{
    return currentOutputs();
}

void LinuxAudioDevicesMonitor::setOutputsSourceForTesting(OutputsSource source)
{
    QMutexLocker locker(&outputsSourceMutex);
    outputsSource = std::move(source);
}

void LinuxAudioDevicesMonitor::start()
{
    stop();
    // Taken before polling begins, so outputs already present are not reported as a change.
    m_lastOutputs = currentOutputs();
    m_pollTimer->start();
}

void LinuxAudioDevicesMonitor::stop()
{
    m_pollTimer->stop();
}

void LinuxAudioDevicesMonitor::poll()
{
    Outputs outputs = currentOutputs();
    // A renamed output keeps its id and needs no new list.
    const bool listChanged = outputs.ids != m_lastOutputs.ids;
    // Losing the default counts as well, as its id then becomes empty.
    const bool defaultChanged = outputs.defaultId != m_lastOutputs.defaultId;
    // Stored before the signals go out, so each difference is reported by one poll only.
    m_lastOutputs = std::move(outputs);
    if (listChanged)
        emit availableAudioDevicesChanged();
    if (defaultChanged)
        reportDefaultAudioDeviceChanged();
}

void LinuxAudioDevicesMonitor::onDefaultAudioDeviceChanged()
{
    m_defaultDeviceChangedTimer->start();
}

} // namespace view_commons_impl
