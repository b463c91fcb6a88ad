#pragma once

#include "model_enumeration.h"

#include <QString>

// An operator's presence as the chat server numbers it.
class OperatorPresenceStatus : public ModelEnumeration<OperatorPresenceStatus>
{
public:
    enum Value : int
    {
        Online = 1,
        Offline = 2,
        Away = 3,
    };

    constexpr OperatorPresenceStatus(Value value = Offline)
        : ModelEnumeration(value)
    {}
    constexpr explicit OperatorPresenceStatus(int value)
        : ModelEnumeration(value)
    {}

    // Numbers outside the table are logged and give Online.
    static OperatorPresenceStatus fromInt(int value);

    // In the current display language.
    QString displayName() const;
};
