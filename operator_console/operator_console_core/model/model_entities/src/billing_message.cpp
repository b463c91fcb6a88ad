/*
 * Looks up billing messages by type with a linear scan.
 */
#include "billing_message.h"

bool BillingMessageList::contains(BillingMessageType type) const
{
    for (const BillingMessage& message : *this) {
        if (message.type() == type)
            return true;
    }
    return false;
}

const BillingMessage& BillingMessageList::find(BillingMessageType type) const
{
    for (const BillingMessage& message : *this) {
        if (message.type() == type)
            return message;
    }
    // Being static, the null message outlives the call, so the returned reference stays usable.
    static const BillingMessage null;
    return null;
}
