#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace network_core_impl {

// Looks at the machine's network interfaces every five seconds and says when
// their addresses, flags or order changed, so that the connection can retry at
// once instead of waiting for its time-outs.
class NetworkInterfacesWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int checkIntervalMillis = 5000;

    using Describe = std::function<QString()>;

    // Takes the first description; the first change can be seen 5 s later.
    // Tests give their own description of the interfaces.
    explicit NetworkInterfacesWatcher(QObject* parent,
                                      Describe describe = &describeNetworkInterfaces);

    // The interfaces as one text: "[hardware address,flags in base 2,{address}...]"
    // per interface, in the system's order.
    static QString describeNetworkInterfaces();

signals:
    void networkInterfacesChanged();

private slots:
    void service();

private:
    Describe m_describe;
    QString m_lastDescription;
    QTimer* m_timer;
};

} // namespace network_core_impl
