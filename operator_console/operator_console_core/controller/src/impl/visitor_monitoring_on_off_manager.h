#pragma once

#include <QObject>

class ControllerNeeds;
class ModelEvent;
class NetworkEvent;
class Timeout;

namespace controller_impl {

// Keeps the server's visitor stream switched as the visitor pool wants it:
// "VISMON" on each change, after each login while on, and again at most once a
// minute while on and no visitor update has come for a minute.
class VisitorMonitoringOnOffManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int servicePeriodMillis = 5000;
    static constexpr qint64 silenceMillis = 60000;

    VisitorMonitoringOnOffManager(ControllerNeeds* needs, QObject* parent);

private slots:
    void onService();
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);

private:
    bool isLoggedIn() const;
    bool isMonitoringOn() const;
    void send();

    ControllerNeeds* m_needs;
    Timeout* m_resendTimeout;
};

} // namespace controller_impl
