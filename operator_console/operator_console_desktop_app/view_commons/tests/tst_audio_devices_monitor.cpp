#include "audio_devices_monitor.h"
#include "child_test_run.h"
#include "impl/audio_devices_monitor_pool.h"
#include "impl/linux_audio_devices_monitor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <thread>

using view_commons_impl::AudioDevicesMonitorPool;
using view_commons_impl::LinuxAudioDevicesMonitor;

namespace {

// The outputs the system watcher sees, in place of the system's.
class FakeAudioOutputs
{
public:
    FakeAudioOutputs()
    {
        m_outputs.ids = {"alsa_output.speakers", "alsa_output.headset"};
        m_outputs.descriptions = {"Speakers", "Headset"};
        m_outputs.defaultId = "alsa_output.speakers";
        LinuxAudioDevicesMonitor::setOutputsSourceForTesting([this] {
            QMutexLocker locker(&m_mutex);
            return m_outputs;
        });
    }
    ~FakeAudioOutputs() { LinuxAudioDevicesMonitor::setOutputsSourceForTesting({}); }

    void change(const std::function<void(LinuxAudioDevicesMonitor::Outputs&)>& change)
    {
        QMutexLocker locker(&m_mutex);
        change(m_outputs);
    }

private:
    QMutex m_mutex;
    LinuxAudioDevicesMonitor::Outputs m_outputs;
};

// A client and what it received.
struct MonitorClient
{
    MonitorClient()
        : available(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged)
        , defaults(&monitor, &AudioDevicesMonitor::defaultAudioDeviceChanged)
    {}

    AudioDevicesMonitor monitor;
    QSignalSpy available;
    QSignalSpy defaults;
};

LinuxAudioDevicesMonitor* platformMonitor()
{
    return AudioDevicesMonitorPool::instance()->platformMonitor();
}

// What the one-second timer does, now, on the watcher's thread.
void pollOutputs()
{
    QMetaObject::invokeMethod(platformMonitor(), &LinuxAudioDevicesMonitor::poll,
                              Qt::BlockingQueuedConnection);
}

} // namespace

class AudioDevicesMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_outputs = std::make_unique<FakeAudioOutputs>(); }
    void cleanup()
    {
        if (!isChildTestRun())
            QTRY_VERIFY(!platformMonitor());
        m_outputs.reset();
    }

    void clientsShareOneWatcher()
    {
        MonitorClient first;
        MonitorClient second;
        first.monitor.start();
        second.monitor.start();
        second.monitor.start();
        LinuxAudioDevicesMonitor* watcher = platformMonitor();
        QVERIFY(watcher);
        QCOMPARE(watcher->thread(), AudioDevicesMonitorPool::instance()->workerThread());
        QCOMPARE(watcher->thread()->objectName(),
                 QStringLiteral("AudioDevicesMonitorPool::m_workerThread"));
        QCOMPARE(watcher->thread()->priority(), QThread::LowPriority);
        // Its start, queued on its thread, has taken the outputs to compare with.
        pollOutputs();

        addOutput("usb.1");
        QTRY_COMPARE(first.available.count(), 1);
        QTRY_COMPARE(second.available.count(), 1);

        // Started twice, it was registered once: one stop ends it.
        second.monitor.stop();
        QCOMPARE(platformMonitor(), watcher);
        addOutput("usb.2");
        QTRY_COMPARE(first.available.count(), 2);
        QCOMPARE(second.available.count(), 1);
        QCOMPARE(first.defaults.count(), 0);
    }

    void renamedOrUnchangedOutputsGiveNoSignal()
    {
        MonitorClient client;
        client.monitor.start();
        pollOutputs();
        m_outputs->change([](auto& outputs) { outputs.descriptions[0] = "Desk Speakers"; });
        pollOutputs();
        addOutput("usb.1");
        // Signals arrive in order: the first one is the added output's.
        QTRY_COMPARE(client.available.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(client.available.count(), 1);
        QCOMPARE(client.defaults.count(), 0);
    }

    void lastStopDeletesTheWatcher()
    {
        QPointer<LinuxAudioDevicesMonitor> watcher;
        {
            MonitorClient first;
            auto second = std::make_unique<MonitorClient>();
            first.monitor.start();
            second->monitor.start();
            watcher = platformMonitor();
            // A deleted client is stopped.
            second.reset();
            QCOMPARE(platformMonitor(), watcher.data());
            first.monitor.stop();
            QCOMPARE(platformMonitor(), nullptr);
            QTRY_VERIFY(watcher.isNull());
        }
        // A client stopped or deleted without a start changes nothing.
        MonitorClient idle;
        idle.monitor.stop();

        MonitorClient later;
        later.monitor.start();
        QVERIFY(platformMonitor());
        pollOutputs();
        addOutput("usb.1");
        QTRY_COMPARE(later.available.count(), 1);
        later.monitor.stop();
    }

    void defaultChangesAreDebounced()
    {
        MonitorClient first;
        MonitorClient second;
        first.monitor.start();
        second.monitor.start();
        LinuxAudioDevicesMonitor* watcher = platformMonitor();
        QTimer* debounce = watcher->defaultDeviceChangedTimer();
        QCOMPARE(debounce->interval(), 100);
        QVERIFY(debounce->isSingleShot());

        // As the system reports one switch: several times, from a thread of its own.
        std::thread reporter([watcher] {
            for (int i = 0; i < 5; ++i)
                watcher->reportDefaultAudioDeviceChanged();
        });
        reporter.join();
        fireDebounce(watcher);
        QTRY_COMPARE(first.defaults.count(), 1);
        QTRY_COMPARE(second.defaults.count(), 1);

        // A new default found by the poll goes the same way.
        m_outputs->change([](auto& outputs) { outputs.defaultId = "alsa_output.headset"; });
        pollOutputs();
        fireDebounce(watcher);
        QTRY_COMPARE(first.defaults.count(), 2);
        addOutput("usb.1");
        QTRY_COMPARE(first.available.count(), 1);
        QCOMPARE(first.defaults.count(), 2);
        QCOMPARE(second.defaults.count(), 2);
    }

    void exitWithAClientStartedIsClean()
    {
        if (isChildTestRun()) {
            // Deleted with the application, after the pool's thread ended.
            auto* client = new AudioDevicesMonitor(QCoreApplication::instance());
            client->start();
            QVERIFY(platformMonitor());
            return;
        }
        const ChildTestRun run = runTestFunctionInChild(QTest::currentTestFunction(), {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(!run.output.contains(QLatin1String("Sanitizer")), qPrintable(run.output));
    }

private:
    void addOutput(const QByteArray& id)
    {
        m_outputs->change([id](auto& outputs) {
            outputs.ids.append(id);
            outputs.descriptions.append(QString::fromLatin1(id));
        });
        pollOutputs();
    }
    // The debounce's time-out, on its own thread, once the reports before it
    // have started it; the timer itself is stopped so it cannot fire again.
    static void fireDebounce(LinuxAudioDevicesMonitor* watcher)
    {
        bool wasActive = false;
        QMetaObject::invokeMethod(
            watcher,
            [watcher, &wasActive] {
                QTimer* timer = watcher->defaultDeviceChangedTimer();
                wasActive = timer->isActive();
                timer->stop();
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(wasActive);
    }

    std::unique_ptr<FakeAudioOutputs> m_outputs;
};

QTEST_MAIN(AudioDevicesMonitorTest)
#include "tst_audio_devices_monitor.moc"
