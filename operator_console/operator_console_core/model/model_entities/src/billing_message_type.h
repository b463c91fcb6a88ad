#pragma once

#include "model_enumeration.h"

#include <QString>

// The kind of a billing notice. 0 stands for a name the console does not know;
// such notices are ignored.
class BillingMessageType : public ModelEnumeration<BillingMessageType>
{
public:
    enum Value : int
    {
        Unknown = 0,
        Default = 1,
        Custom = 2,
    };

    constexpr BillingMessageType(Value value = Unknown)
        : ModelEnumeration(value)
    {}
    constexpr explicit BillingMessageType(int value)
        : ModelEnumeration(value)
    {}

    // "default" or "custom"; anything else is logged and gives 0.
    static BillingMessageType fromName(const QString& name);
};
