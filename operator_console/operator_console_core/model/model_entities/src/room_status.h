#pragma once

#include "model_enumeration.h"

#include <QString>

// Where a room stands in the visitor-call cycle.
class RoomStatus : public ModelEnumeration<RoomStatus>
{
public:
    enum Value : int
    {
        Regular = 1,
        VisitorCalling = 2,
        VisitorMissed = 3,
    };

    constexpr RoomStatus(Value value = Regular)
        : ModelEnumeration(value)
    {}
    constexpr explicit RoomStatus(int value)
        : ModelEnumeration(value)
    {}

    // The server's names ("regular", "visitor-calling", "visitor-missed");
    // anything else is logged and gives Regular.
    static RoomStatus fromName(const QString& name);
};
