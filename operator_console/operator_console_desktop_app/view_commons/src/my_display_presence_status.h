#pragma once

#include "model_enumeration.h"

#include <QMetaType>
#include <QString>

// The operator's own state as the console shows it everywhere: the state of
// the connection merged with the own presence once logged in.
class MyDisplayPresenceStatus : public ModelEnumeration<MyDisplayPresenceStatus>
{
public:
    enum Value : int
    {
        Offline = 0,
        ChoosingServer = 1,
        Connecting = 2,
        Reconnecting = 3,
        Authenticating = 4,
        Online = 5,
        Away = 6,
    };

    constexpr MyDisplayPresenceStatus(Value value = Offline)
        : ModelEnumeration(value)
    {}
    constexpr explicit MyDisplayPresenceStatus(int value)
        : ModelEnumeration(value)
    {}

    // For logs: "Offline", "ChoosingServer" ...; other values are logged and
    // give their number.
    QString name() const;
    // In the current display language; other values are logged and give Offline's text.
    const QString& displayName() const;
};

Q_DECLARE_METATYPE(MyDisplayPresenceStatus)
