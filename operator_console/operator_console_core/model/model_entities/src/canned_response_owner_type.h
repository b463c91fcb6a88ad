#pragma once

#include "model_enumeration.h"

// Whose canned response it is: the company's, a department's or the operator's own.
class CannedResponseOwnerType : public ModelEnumeration<CannedResponseOwnerType>
{
public:
    enum Value : int
    {
        Company = 1,
        Department = 2,
        Operator = 3,
    };

    constexpr CannedResponseOwnerType(Value value = Company)
        : ModelEnumeration(value)
    {}
    constexpr explicit CannedResponseOwnerType(int value)
        : ModelEnumeration(value)
    {}

    // Numbers outside the table are logged and give Company.
    static CannedResponseOwnerType fromInt(int value);
};
