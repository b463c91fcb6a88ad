/*
 * Turns a room status name into its value by exact, case-sensitive match, so "Regular" is logged
 * as unexpected.
 */
#include "room_status.h"

#include <QDebug>

RoomStatus RoomStatus::fromName(const QString& name)
{
    if (name == QLatin1String("regular"))
        return Regular;
    if (name == QLatin1String("visitor-calling"))
        return VisitorCalling;
    if (name == QLatin1String("visitor-missed"))
        return VisitorMissed;
    qCritical() << "Unexpected name:" << name;
    return Regular;
}
