#pragma once

#include "audio_devices_monitor.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class QTimer;

namespace view_commons_impl {

// The system watcher over the sound system (Qt Multimedia, in its module).
// Qt 6.4 never signals a change of the outputs and misses a new default
// output, so the list is polled each second on the pool's thread. A new list
// of ids is reported at once; a new default goes through a 100 ms debounce,
// as one switch may come as several reports in a row. Never calls the pool.
class LinuxAudioDevicesMonitor : public AudioDevicesMonitor
{
    Q_OBJECT

public:
    struct Outputs
    {
        QList<QByteArray> ids;
        QStringList descriptions;
        QByteArray defaultId;
    };
    using OutputsSource = std::function<Outputs()>;

    LinuxAudioDevicesMonitor();
    ~LinuxAudioDevicesMonitor() override;

    // Any thread: the default output changed.
    void reportDefaultAudioDeviceChanged();

    // The system's outputs, or the test's.
    static Outputs outputs();
    // Tests list their own outputs; empty for the system's.
    static void setOutputsSourceForTesting(OutputsSource source);
    QTimer* defaultDeviceChangedTimer() const { return m_defaultDeviceChangedTimer; }

signals:
    void defaultAudioDeviceChanged_private();

public slots:
    void start() override;
    void stop() override;
    void poll();

private slots:
    void onDefaultAudioDeviceChanged();

private:
    QTimer* m_defaultDeviceChangedTimer;
    QTimer* m_pollTimer;
    Outputs m_lastOutputs;
};

} // namespace view_commons_impl
