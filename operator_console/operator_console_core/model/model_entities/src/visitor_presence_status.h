#pragma once

#include "model_enumeration.h"

// Whether a visitor is still on the site.
class VisitorPresenceStatus : public ModelEnumeration<VisitorPresenceStatus>
{
public:
    enum Value : int
    {
        Online = 1,
        Offline = 2,
    };

    constexpr VisitorPresenceStatus(Value value = Offline)
        : ModelEnumeration(value)
    {}
    constexpr explicit VisitorPresenceStatus(int value)
        : ModelEnumeration(value)
    {}

    // Numbers outside the table are logged and give Online.
    static VisitorPresenceStatus fromInt(int value);
};
