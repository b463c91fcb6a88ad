/*
 * Checks a presence number against the known values before converting it, falling back to Online.
 */
#include "visitor_presence_status.h"

#include <QDebug>

VisitorPresenceStatus VisitorPresenceStatus::fromInt(int value)
{
    if (value == Online || value == Offline)
        return VisitorPresenceStatus(value);
    qCritical() << "Unexpected intValue:" << value;
    return Online;
}
