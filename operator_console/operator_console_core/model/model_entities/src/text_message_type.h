#pragma once

#include "model_enumeration.h"

#include <QString>

// Who wrote a text message.
class TextMessageType : public ModelEnumeration<TextMessageType>
{
public:
    enum Value : int
    {
        System = 0,
        Visitor = 1,
        Operator = 2,
    };

    constexpr TextMessageType(Value value = System)
        : ModelEnumeration(value)
    {}
    constexpr explicit TextMessageType(int value)
        : ModelEnumeration(value)
    {}

    // "system", "visitor" or "operator"; anything else is logged and gives System.
    static TextMessageType fromName(const QString& name);
};
