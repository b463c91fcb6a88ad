#pragma once

#include "model_enumeration.h"

// The icon an event-list notice is shown with.
class DisplayEventType : public ModelEnumeration<DisplayEventType>
{
public:
    enum Value : int
    {
        Warning = 0,
        Info = 1,
    };

    constexpr DisplayEventType(Value value = Info)
        : ModelEnumeration(value)
    {}
    constexpr explicit DisplayEventType(int value)
        : ModelEnumeration(value)
    {}
};
