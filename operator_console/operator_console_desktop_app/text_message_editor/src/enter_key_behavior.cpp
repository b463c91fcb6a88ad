/*
 * Turns a plain number into a valid behaviour, with 0 as the fallback.
 */
#include "enter_key_behavior.h"

#include <QDebug>

EnterKeyBehavior EnterKeyBehavior::fromInt(int value)
{
    const EnterKeyBehavior behavior(value);
    if (behavior.isValid())
        return behavior;
    qCritical() << "Unexpected value:" << value;
    return EnterKeyBehavior(0);
}
