#pragma once

#include "model_enumeration.h"

#include <QString>

// How the operator takes part in a room. 0 names no relation: it stands for a
// name the server sent that the console does not know.
class RoomRelationType : public ModelEnumeration<RoomRelationType>
{
public:
    enum Value : int
    {
        Unknown = 0,
        Talker = 1,
        Monitor = 2,
    };

    constexpr RoomRelationType(Value value = Unknown)
        : ModelEnumeration(value)
    {}
    constexpr explicit RoomRelationType(int value)
        : ModelEnumeration(value)
    {}

    // "talker" or "monitor"; anything else is logged and gives 0.
    static RoomRelationType fromName(const QString& name);

    // The server's name; other values are logged and print as their number.
    QString name() const;
};
