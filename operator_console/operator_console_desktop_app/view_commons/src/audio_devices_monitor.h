#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Tells that the system's audio outputs or its default output changed, so
// that a list of outputs can be refreshed. Every started monitor shares one
// system watcher, which exists only while some monitor is started.
class AudioDevicesMonitor : public QObject
{
    Q_OBJECT

public:
    explicit AudioDevicesMonitor(QObject* parent = nullptr);
    // Stops it, so a started monitor may simply be deleted.
    ~AudioDevicesMonitor() override;

    // The outputs' descriptions in the system's order, and the default
    // output's ("" without one); a test's outputs when it set its own.
    static QStringList outputDescriptions();
    static QString defaultOutputDescription();

signals:
    void availableAudioDevicesChanged();
    void defaultAudioDeviceChanged();

public slots:
    virtual void start();
    virtual void stop();

private:
    bool m_started = false;
};
