#pragma once

#include <QObject>
#include <QStringList>

// What a network profile shows of itself in the network diagnostics. The
// remaining times are whole seconds, -1 when nothing is scheduled.
class NetworkProfileDiagnostics : public QObject
{
    Q_OBJECT

public:
    explicit NetworkProfileDiagnostics(QObject* parent = nullptr);

    // The ids of the current profile's chat servers not marked bad, in order.
    virtual QStringList chatWebConfigs() const = 0;
    // In the order of marking; an id marked twice is listed twice.
    virtual QStringList badChatWebIds() const = 0;
    virtual int dispatchPollRemainingSeconds() const = 0;
    virtual int checkBadChatWebsRemainingSeconds() const = 0;
    virtual int selectChatWebRemainingSeconds() const = 0;
};
