/*
 * Checks an owner type's number; the range test relies on consecutive values 1 to 3.
 */
#include "canned_response_owner_type.h"

#include <QDebug>

CannedResponseOwnerType CannedResponseOwnerType::fromInt(int value)
{
    if (value >= Company && value <= Operator)
        return CannedResponseOwnerType(value);
    qCritical() << "Unexpected intValue:" << value;
    return Company;
}
